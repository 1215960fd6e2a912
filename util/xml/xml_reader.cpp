/*
 * Runs one read from the buffer to a result set, with an optional rewrite on the way. Each public
 * function ends in read(), which resumes the state in the caller's handle or builds a new one, and
 * hands it to parse(). There the parser's exceptions become error codes. The functions that return
 * a plain string turn such codes into std::runtime_error.
 */
#include "util/xml/xml_reader.h"

#include <new>
#include <optional>
#include <stdexcept>
#include <utility>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>

#include "util/concat.h"
#include "util/xml/transformation_registry.h"
#include "util/xml/utf8_input.h"
#include "util/xml/xml_reader_handler.h"
#include "util/xml/xml_reader_state.h"
#include "util/xml/xml_rewriter.h"

namespace tesk::util::xml {
namespace {

// Holds both parts of a rewrite, so that one null pointer means a read without output.
struct RewriteTarget {
    TransformationRegistry& registry;
    std::string& output;
};

std::string describe(const xercesc::SAXParseException& error, xercesc::XMLTranscoder& transcoder) {
    return "Fehler beim Einlesen der XML-Daten in Zeile " + std::to_string(error.getLineNumber()) + " Spalte "
           + std::to_string(error.getColumnNumber()) + ". Nachricht: \""
           + transcodeToUtf8(error.getMessage(), transcoder) + '"';
}

// Unlike a SAXParseException, this one carries no place in the document, so its code is given
// instead.
std::string describe(const xercesc::XMLException& error, xercesc::XMLTranscoder& transcoder) {
    return "Fehler beim Einlesen der XML-Daten. Code: " + std::to_string(error.getCode()) + " Nachricht: \""
           + transcodeToUtf8(error.getMessage(), transcoder) + '"';
}

XmlResultSet parse(XmlReaderState& state, const XPathQuery& root, const XmlReadOptions& options,
                   const RewriteTarget* target) {
    const XmlEncodingHandler& encoding = state.encoding();
    // Both stand outside the try block so that the handler's rows can still be fetched after a
    // parse error. The rewriter comes first because the handler is given a pointer to it and must
    // be destroyed before it.
    std::optional<XmlRewriter> rewriter;
    std::optional<XmlReaderHandler> handler;
    try {
        if (options.documentType == DocumentType::Refused) {
            refuseDocumentType(state.document());
        }
        if (target != nullptr) {
            rewriter.emplace(state.document(), target->registry, target->output, state.transcoder());
        }
        // emplace() finishes before parse() starts, so a failure inside the parse finds the
        // handler set.
        handler.emplace(state, root, options.stopPath, rewriter ? &*rewriter : nullptr).parse();
        if (rewriter) {
            rewriter->finish();
        }
        return {handler->rows(), encoding.getDeclaredEncoding(), encoding.isEncodingDeclared()};
    } catch (const WrongEncodingException& error) {
        return {XmlReadError::WrongEncoding, error.what(), encoding.isEncodingDeclared()};
    } catch (const xercesc::XMLException& error) {
        return {XmlReadError::Parser, describe(error, state.transcoder()), encoding.isEncodingDeclared()};
    } catch (const xercesc::SAXParseException& error) {
        // Rows read before the error are kept, which lets readFirstMatch() use a match from a
        // document that is broken further on. The handler is still empty if the error came before
        // it was built.
        return {XmlReadError::NotWellFormed, describe(error, state.transcoder()), encoding.isEncodingDeclared(),
                handler ? handler->rows() : nullptr};
    } catch (const XmlReaderHandlerException& error) {
        return {XmlReadError::Handler, error.what(), encoding.isEncodingDeclared()};
    } catch (const xercesc::OutOfMemoryException&) {
        // This Xerces-C class does not derive from XMLException, so it needs its own clause;
        // callers get the standard exception.
        throw std::bad_alloc();
    }
}

bool isSameBuffer(std::string_view left, std::string_view right) {
    // Address and length decide, not content: an equal copy elsewhere is parsed from its start,
    // and a buffer must stay unchanged between the reads that share a state.
    return left.data() == right.data() && left.size() == right.size();
}

XmlResultSet read(std::string_view document, const XPathQuery& root, const XmlReadOptions& options,
                  const RewriteTarget* target) {
    // The handle gets the state back only after a success: a parser that has failed cannot go on.
    XmlReaderStateHandle state = options.state != nullptr ? std::exchange(*options.state, nullptr) : nullptr;
    if (!state || !isSameBuffer(state->document(), document)) {
        if (isUtf8(options.expectedEncoding)) {
            if (auto refusal = refuseUnlessUtf8(document)) {
                return std::move(*refusal);
            }
        }
        auto transcoder = makeTranscoder("UTF-8");
        if (!transcoder) {
            return {XmlReadError::WrongEncoding, noTranscoderMessage("UTF-8"), false};
        }
        state = std::make_shared<XmlReaderState>(document, options.expectedEncoding, std::move(transcoder));
    }
    XmlResultSet results = parse(*state, root, options, target);
    // A refusal or an exception also leaves the handle empty, because the exchange above has
    // already cleared it.
    if (options.state != nullptr && !results.hasError()) {
        *options.state = std::move(state);
    }
    return results;
}

// Because this never returns, readXmlValue() needs no return after its catch block.
[[noreturn]] void fail(std::string_view activity, std::string_view xpath, std::string_view reason) {
    throw std::runtime_error(concat("Fehler beim ", activity, " der XML-Daten (XPath: ", xpath, "): ", reason));
}

XmlResultSet readFirstMatch(std::string_view document, std::string_view xpath) {
    XmlResultSet results = readXmlResultSet(document, XPathQuery::rootOf({std::string(xpath), 1}));
    // An error counts only if no match came first. The sole query has index 0.
    if (results.hasError() && !results.hasMatches(0)) {
        fail("Lesen", xpath, results.getErrorMessage());
    }
    return results;
}

}  // namespace

XmlResultSet readXmlResultSet(std::string_view document, const XPathQuery& root, const XmlReadOptions& options) {
    return read(document, root, options, nullptr);
}

XmlResultSet readXmlResultSet(std::string_view document, const XPathQuery& root, const XmlReadOptions& options,
                              TransformationRegistry& registry, std::string& output) {
    const RewriteTarget target{registry, output};
    return read(document, root, options, &target);
}

std::string readXmlValue(std::string_view document, std::string_view xpath) {
    try {
        return readFirstMatch(document, xpath).getValue(0);
    } catch (const XmlResultSet::ParseException& error) {
        fail("Lesen", xpath, error.what());
    }
}

std::string readXmlRawValue(std::string_view document, std::string_view xpath) {
    return std::string(readFirstMatch(document, xpath).getRawValue(0).value_or(""));
}

std::string transformXml(std::string_view document, std::string_view path, std::string replacement) {
    TransformationRegistry registry;
    registry.addStaticTransformation(std::string(path), std::move(replacement));
    std::string output;
    // The empty query selects no values; the read is made for its output alone, which is dropped
    // if the read fails.
    const XmlResultSet results = readXmlResultSet(document, XPathQuery(), {}, registry, output);
    if (results.hasError()) {
        fail("Transformieren", path, results.getErrorMessage());
    }
    return output;
}

}  // namespace tesk::util::xml
