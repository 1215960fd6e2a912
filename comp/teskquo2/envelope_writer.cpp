/*
 * Writes every record of a list as a `Nutzdatenblock` element, one after the other into a single
 * string. `writeNutzdaten` checks the list and goes through it in index order;
 * `writeNutzdatenblock` builds the frame and header of a block and inserts the payload that the
 * rules' writer produces. An exception from that writer becomes an error code, except when memory
 * runs out.
 */
#include "comp/teskquo2/envelope_writer.h"

#include <new>

#include "comp/teskquo2/block_progress.h"
#include "comp/teskquo2/failure.h"
#include "comp/teskquo2/quo_logger_adapter.h"
#include "comp/teskquo2/quo_nutzdaten_liste.h"
#include "rulesruntime/exml/xml_writer.h"
#include "util/xml/xml_stream_writer.h"

namespace tesk::quo2 {

using namespace plugin2::iface;
using util::xml::XmlStreamWriter;
using vestrarules_54_0::IXMLWriter;

namespace {

constexpr std::string_view kNamespace = getVestraNamespace();

// For optional elements, which are left out when there is no text. The ticket and the recipient do
// not use it and appear even when empty.
void writeUnlessEmpty(XmlStreamWriter& xml, std::string_view name, std::string_view text) {
    if (!text.empty()) {
        xml.writeElement(kNamespace, name, text);
    }
}

void writeNutzdatenHeader(const QUODaten& block, XmlStreamWriter& xml) {
    xml.writeStartElement(kNamespace, "NutzdatenHeader");
    xml.writeAttribute("version", block.getHeaderVersion());
    xml.writeElement(kNamespace, "NutzdatenTicket", block.getNutzdatenTicket());

    xml.writeStartElement(kNamespace, "Empfaenger");
    xml.writeAttribute("id", block.getEmpfaengerId());
    xml.writeCharacters(block.getEmpfaenger());
    xml.writeEndElement();

    // One of the two values is enough for the parent element. With only a version, `Hersteller`
    // holds just `ProduktVersion`; with neither, no empty parent is left behind.
    if (!block.getProduktName().empty() || !block.getProduktVersion().empty()) {
        xml.writeStartElement(kNamespace, "Hersteller");
        writeUnlessEmpty(xml, "ProduktName", block.getProduktName());
        writeUnlessEmpty(xml, "ProduktVersion", block.getProduktVersion());
        xml.writeEndElement();
    }
    writeUnlessEmpty(xml, "DatenLieferant", block.getDatenLieferant());
    if (!block.getZusatzInfos().empty()) {
        xml.writeStartElement(kNamespace, "Zusatz");
        for (const std::string& info : block.getZusatzInfos()) {
            xml.writeElement(kNamespace, "Info", info);
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

TeskErrorCode writeNutzdatenblock(IPluginContext& context, const IXMLWriter& writer, const QUODaten& block,
                                  std::string& output) {
    // Each block has its own stream writer, but all of them append to the same `output`.
    XmlStreamWriter xml(output, "UTF-8", true);
    xml.setDefaultNamespace(std::string(kNamespace));
    // The blocks go back into the envelope, whose root declares the namespace.
    xml.setDefaultNamespaceDeclared(true);
    xml.writeStartElement(kNamespace, "Nutzdatenblock");
    writeNutzdatenHeader(block, xml);
    xml.writeStartElement("Nutzdaten");
    try {
        QuoLoggerAdapter logger(context);
        // The payload is finished markup, so it goes in raw; escaping would turn its tags into
        // text.
        xml.writeRaw(writer.write(block, &block.getZusatzDaten(), &block.getRabeDaten(), {}, logger));
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& error) {
        return fail(TESK_GLOBAL_INTERNER_FEHLER, "Fehler beim Erstellen der Nutzdaten: ", error.what());
    }
    // Closes `Nutzdaten` and `Nutzdatenblock`, which are both still open. The early return above
    // skips this and leaves an unfinished element in `output`.
    xml.writeEndDocument();
    return TESK_OK;
}

}  // namespace

TeskErrorCode writeNutzdaten(IPluginContext& context, const IXMLWriter* writer, const INutzdaten* nutzdaten,
                             std::string& output) {
    // The blocks are appended, so text from an earlier call would otherwise end up in front of
    // them.
    output.clear();
    // The cast of a null pointer gives null, so missing records, records of another type and an
    // empty list all take the same error path.
    const auto* const list = dynamic_cast<const QUONutzdatenListe*>(nutzdaten);
    if (list == nullptr || list->size() == 0) {
        return fail(TESK_GLOBAL_ILLEGAL_STATE,
                    "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
    }
    BlockProgress progress(context, ProgressPhase::Writing, list->size());
    if (writer == nullptr) {
        return fail(TESK_GLOBAL_INTERNER_FEHLER, "XML-Writer konnte nicht gefunden werden");
    }
    for (std::uint32_t index = 0; index < list->size(); ++index) {
        // The index equals the number of blocks already written: 0 before the first. The full
        // count follows from `finish`.
        progress.report(index);
        if (const TeskErrorCode code = writeNutzdatenblock(context, *writer, list->at(index), output);
            code != TESK_OK) {
            return code;
        }
    }
    progress.finish();
    return TESK_OK;
}

}  // namespace tesk::quo2
