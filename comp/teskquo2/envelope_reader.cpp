/*
 * Parses the envelope once with a tree of XPath queries and turns each data block of the first
 * `DatenTeil` into a record. `readNutzdaten` checks the envelope as a whole and then calls
 * `readBlock` for one block after the other, which takes the header from the query results and
 * gives the raw payload to the rules' reader. The first failure ends the work, and its code goes
 * up unchanged. The host's data object receives the list only when all blocks have been read.
 */
#include "comp/teskquo2/envelope_reader.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "comp/teskquo2/block_progress.h"
#include "comp/teskquo2/failure.h"
#include "comp/teskquo2/host_logger.h"
#include "comp/teskquo2/quo_erkl_daten.h"
#include "comp/teskquo2/quo_logger_adapter.h"
#include "comp/teskquo2/quo_nutzdaten_liste.h"
#include "comp/teskquo2/quo_steuerungs_information.h"
#include "rulesruntime/exceptions.h"
#include "util/xml/xml_reader.h"

namespace tesk::quo2 {

using namespace plugin2::iface;
using util::xml::XmlResultSet;
using util::xml::XPathQuery;
using vestrarules_54_0::IXMLReader;
using vestrarules_54_0::ReadingError;

namespace {

constexpr std::string_view kDatenTeilPath = "/Vestra[1]/DatenTeil[1]";
// Queried only to detect a second `DatenTeil`, which is refused.
constexpr std::string_view kSecondDatenTeilPath = "/Vestra[1]/DatenTeil[2]";
constexpr std::string_view kBlockPath = "/Vestra[1]/DatenTeil[1]/Nutzdatenblock";
// This path and the next are relative to a block, and the one for `Zusatz/Info` is relative to the
// header.
constexpr std::string_view kHeaderPath = "NutzdatenHeader";
constexpr std::string_view kPayloadPath = "Nutzdaten";
constexpr std::string_view kZusatzInfoPath = "Zusatz/Info";

// Ties a header value to its setter. The path serves twice, as a query in `envelopeQuery` and as
// the key in `readHeader`, so a new value needs just one more entry in the table.
struct HeaderItem {
    std::string_view path;
    void (QUODaten::*set)(std::string_view);
};

constexpr auto kHeaderItems = std::to_array<HeaderItem>({
    {"NutzdatenTicket[1]", &QUODaten::setNutzdatenTicket},
    {"@version", &QUODaten::setHeaderVersion},
    {"Empfaenger[1]", &QUODaten::setEmpfaenger},
    {"Empfaenger[1]/@id", &QUODaten::setEmpfaengerId},
    {"Hersteller[1]/ProduktName[1]", &QUODaten::setProduktName},
    {"Hersteller[1]/ProduktVersion[1]", &QUODaten::setProduktVersion},
    {"DatenLieferant[1]", &QUODaten::setDatenLieferant},
});

// No limit on matches, because `readBlock` must be able to count a second `Nutzdaten` element in
// order to refuse it.
XPathQuery queryAll(std::string_view path) {
    return {std::string(path), XPathQuery::kUnlimited};
}

// The nesting matches the way the results are fetched: header values below the header, header and
// payload below the block. A path that is looked up later has to be registered here at the same
// level.
XPathQuery envelopeQuery() {
    XPathQuery header = queryAll(kHeaderPath);
    for (const HeaderItem& item : kHeaderItems) {
        header.addChild(queryAll(item.path));
    }
    header.addChild(queryAll(kZusatzInfoPath));

    XPathQuery block = queryAll(kBlockPath);
    block.addChild(std::move(header));
    block.addChild(queryAll(kPayloadPath));

    XPathQuery root;
    root.add(std::move(block));
    root.add(queryAll(kDatenTeilPath));
    root.add(queryAll(kSecondDatenTeilPath));
    return root;
}

// A value that cannot be parsed becomes an error code, with its key in the message. Exceptions of
// other types pass through to the caller.
TeskErrorCode readHeader(const XmlResultSet& header, QUODaten& block) {
    try {
        for (const HeaderItem& item : kHeaderItems) {
            (block.*item.set)(header.getValue(item.path));
        }
        for (const std::string& info : header.getValues(kZusatzInfoPath)) {
            block.addZusatzInfo(info);
        }
        return TESK_OK;
    } catch (const XmlResultSet::ParseException& error) {
        return fail(TESK_IO_PARSE_FEHLER, "Fehler beim Einlesen des XML-Daten: ", error.what(), error.getKey());
    }
}

// Fills the record from the payload in a single pass of the reader. Fields and the Rabe data go
// straight into `block`, while the rest lands in local objects and is carried over afterwards.
// Errors that the reader collects are returned, not thrown, and do not stop the carrying over.
std::vector<ReadingError> readPayload(IPluginContext& context, std::string_view payload, const IXMLReader& reader,
                                      QUOErklDaten& block) {
    QuoSteuerungsInformation steuerung;
    QUODaten::ZusatzDaten zusatzDaten;
    QUODaten kennnummern;
    QuoLoggerAdapter logger(context);
    std::vector<ReadingError> errors;

    logLine(LogLevel::Debug, "Beginne einlesen XML...");
    reader.read(payload, {steuerung, block, &zusatzDaten, &kennnummern, &block.getRabeDaten()}, logger, errors);
    // The local object is not used again, so it does not matter what the swap leaves in it.
    block.swapZusatzDaten(zusatzDaten);
    // `kennnummern` is a whole record used as a mere container; its entries move into the block
    // one by one, by identifier and value.
    for (const auto entry = kennnummern.createIterator(); entry->isValid(); entry->next()) {
        block.setPrivateKennnummer(entry->getIdentifier(), entry->getWert());
    }
    // The reader fills `steuerung`, so these three values can be taken only after `read`.
    block.setAnhaengeVersion(steuerung.getAnhaengeVersion());
    block.setNutzdatenVersion(steuerung.getVersion());
    block.setNutzdatenArt(steuerung.getArt());
    logLine(LogLevel::Debug, "Ende einlesen XML.");
    return errors;
}

// The reader can fail in two ways, by an exception or by a list of errors, and both end in an
// error code here. The block may then be partly filled, which does no harm because `readBlock`
// drops it.
TeskErrorCode readXml(IPluginContext& context, std::string_view payload, std::uint32_t blockNumber,
                      const IXMLReader& reader, QUOErklDaten& block) {
    const ScopedTrace trace(LogLevel::Debug, "tesk::quo2::readXml");
    logLine(LogLevel::Debug, "nutzdatenIdx=", blockNumber);
    std::vector<ReadingError> errors;
    try {
        errors = readPayload(context, payload, reader, block);
    } catch (const vestrarules_54_0::XMLException& error) {
        return fail(TESK_IO_PARSE_FEHLER, "XMLException aufgetreten, Nachricht: ", error.what());
    } catch (const std::runtime_error& error) {
        return fail(TESK_GLOBAL_UNKNOWN, "Laufzeitfehler aufgetreten, Nachricht: ", error.what());
    }
    if (errors.empty()) {
        return TESK_OK;
    }
    logLine(LogLevel::Error, "Das Einlesen durch den QUO-Reader hat ", errors.size(), " Fehler geliefert: ");
    // Every error gets its own log line, as the one code returned cannot tell them apart.
    for (const ReadingError& error : errors) {
        logLine(LogLevel::Error, "Einlesefehler: Code ", error.code, "; Text \"", error.text, "\"");
    }
    return TESK_IO_PARSE_FEHLER;
}

/// Appends the block to the list, whose size therefore is the block's index.
TeskErrorCode readBlock(IPluginContext& context, const XmlResultSet& source, const IXMLReader* reader,
                        BlockProgress& progress, QUONutzdatenListe& list) {
    // Messages count blocks from 1: with two blocks in the list, the next one is number 3.
    const std::uint32_t number = list.size() + 1;
    if (source.getCount(kPayloadPath) > 1) {
        return fail(TESK_IO_READER_MEHRFACHE_NUTZDATEN_ELEMENTE, "Mehrere Nutzdaten-Elemente innerhalb des ", number,
                    ". Nutzdatenblocks gefunden");
    }
    auto block = std::make_unique<QUOEErklDaten>();
    if (const TeskErrorCode code = readHeader(source.getSubResults(kHeaderPath), *block); code != TESK_OK) {
        return code;
    }
    // The result is empty if the block has no payload element. Two or more have been refused
    // above, so the value is unambiguous.
    const auto payload = source.getRawValue(kPayloadPath);
    if (!payload) {
        return fail(TESK_IO_PARSE_FEHLER, "Kein Nutzdaten-Element innerhalb des ", number, ". Nutzdatenblock gefunden");
    }
    // Counts the blocks finished before this one, so the third block reports 2.
    progress.report(list.size());
    // A missing reader is noticed only here, so faults in the header or payload element of the
    // first block are reported ahead of it.
    if (reader == nullptr) {
        return fail(TESK_IO_FEHLER, "Kein QUO-Reader vorhanden");
    }
    logLine(LogLevel::Info, "Lese mit QUO-XML Reader");
    if (const TeskErrorCode code = readXml(context, *payload, number, *reader, *block); code != TESK_OK) {
        return code;
    }
    // Only a block that was read in full gets into the list, which keeps the numbering of the next
    // one right.
    list.add(std::move(block));
    return TESK_OK;
}

}  // namespace

TeskErrorCode readNutzdaten(IPluginContext& context, IProcessingData& data, const IXMLReader* reader) {
    const ScopedTrace trace(LogLevel::Info, "tesk::quo2::readNutzdaten");
    logLine(LogLevel::Info, "Lese DatenTeil...");
    // No submission has a document type; one with an external identifier would be passed on to the tax office.
    const XmlResultSet envelope =
        util::xml::readXmlResultSet(data.getInputXml(), envelopeQuery(),
                                    {.expectedEncoding = "UTF-8", .documentType = util::xml::DocumentType::Refused});
    // Has to precede every lookup: after a failed parse, a missing `DatenTeil` would be reported
    // in place of the real cause.
    if (envelope.hasError()) {
        return fail(TESK_IO_PARSE_FEHLER, "Fehler beim Lesen der XML-Daten: ", envelope.getErrorMessage());
    }
    const auto datenTeil = envelope.getRawValue(kDatenTeilPath);
    if (!datenTeil) {
        return fail(TESK_IO_DATENTEILNOTFOUND, "Keinen DatenTeil in den XML-Daten gefunden");
    }
    // Its blocks would go unchecked, and yet stay in the envelope that the host sends.
    if (envelope.getCount(kSecondDatenTeilPath) != 0) {
        return fail(TESK_IO_PARSE_FEHLER, "Mehrere DatenTeil-Elemente in den XML-Daten gefunden");
    }
    // Happens before the blocks are read, so the range stays set even if one of them fails later.
    data.setDatenTeilRange(*datenTeil);

    const std::vector<XmlResultSet> blocks = envelope.getAllSubResults(kBlockPath);
    if (blocks.empty()) {
        return fail(TESK_IO_PARSE_FEHLER, "Kein Nutzdatenblock in den XML-Daten gefunden");
    }
    BlockProgress progress(context, ProgressPhase::Reading, static_cast<std::uint32_t>(blocks.size()));
    auto list = std::make_unique<QUONutzdatenListe>();
    for (const XmlResultSet& block : blocks) {
        // On a failure the local list is destroyed with the blocks read so far, and `data` is not
        // given a partial one.
        if (const TeskErrorCode code = readBlock(context, block, reader, progress, *list); code != TESK_OK) {
            return code;
        }
    }
    data.setNutzdaten(std::move(list));
    // The full count is reported only on success. A failed read of three blocks gets no further
    // than 2 of 3.
    progress.finish();
    return TESK_OK;
}

}  // namespace tesk::quo2
