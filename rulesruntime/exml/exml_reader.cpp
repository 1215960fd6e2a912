/*
 * Runs one payload through the parser, whose callbacks fill the caller's targets, and reports any
 * failure of that step as a single exception type. A read rejects empty text, sets up the
 * transcoder and the handler, parses, and finally logs a dump of the targets if debugging is on.
 */
#include "rulesruntime/exml/exml_reader.h"

#include <stdexcept>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/XMLException.hpp>

#include "rulesruntime/exceptions.h"
#include "rulesruntime/exml/debug_dump.h"
#include "rulesruntime/exml/exml_nutzdaten_handler.h"
#include "rulesruntime/exml/mem_buf_sequence_input_source.h"
#include "rulesruntime/logger.h"

namespace vestrarules_54_0 {
namespace {

namespace xml = tesk::util::xml;

[[noreturn]] void failParsing(const std::string& reason) {
    throw XMLException("Fehler beim Parsen des eXMLs: " + reason);
}

void parse(std::string_view text, bool wrapInNutzdaten, EXMLNutzdatenHandler& handler) {
    MemBufSequenceInputSource source;
    // Without wrapping, the outer buffers are empty and add no bytes, so one sequence serves both
    // cases.
    source.addBuffer(wrapInNutzdaten ? "<Nutzdaten>" : "");
    source.addBuffer(text);
    source.addBuffer(wrapInNutzdaten ? "</Nutzdaten>" : "");

    // No payload has a document type; one with an external identifier would be passed on to the tax office.
    xml::refuseDocumentType(text);
    const auto parser = xml::makeGuardedParser(text);
    // The handler must be attached before parse, which makes all its callbacks before it returns.
    handler.listenTo(*parser);
    parser->parse(source);
}

// A std::exception from the dump becomes the logged text, so that debug output does not make a
// successful read fail.
std::string tryDebugDump(const XMLReaderKontext& kontext) {
    try {
        return makeDebugDump(kontext.steuerungsInformation, kontext.daten);
    } catch (const std::exception& failure) {
        return std::string("Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ") + failure.what();
    }
}

}  // namespace

void EXMLReader::read(std::string_view text, const XMLReaderKontext& kontext, ILogger& logger,
                      std::vector<ReadingError>& errors) const {
    if (text.empty()) {
        throw std::runtime_error("Die uebergebenen Nutzdaten duerfen nicht leer sein");
    }
    // Stands outside the try block because the catch clauses need it to turn the parser's UTF-16
    // messages into UTF-8.
    UniversalStringTranscoder transcoder;
    EXMLNutzdatenHandler handler(options_, kontext, logger, errors, transcoder);
    try {
        parse(text, options_.wrapInNutzdaten, handler);
    } catch (const xercesc::XMLException& failure) {
        failParsing(transcoder.toUtf8(failure.getMessage()));
    } catch (const xercesc::SAXParseException& failure) {
        failParsing(transcoder.toUtf8(failure.getMessage()));
    } catch (const xml::XmlReaderHandlerException& refusal) {
        failParsing(refusal.what());
    } catch (...) {
        // A std::exception from a target ends up here too and loses its own text.
        failParsing("Unexpected Exception\n");
    }
    if (logger.isDebugEnabled()) {
        logger.debug(tryDebugDump(kontext));
    }
}

}  // namespace vestrarules_54_0
