/*
 * Compares the encoding that the parser reports from the XML declaration with the expected one. A
 * mismatch leaves the parse as an exception, and the flag and name set before it can still be read
 * afterwards.
 */
#include "util/xml/xml_encoding_handler.h"

#include <string_view>
#include <utility>

#include "util/letter_case.h"
#include "util/text.h"

namespace tesk::util::xml {
namespace {

std::string comparableName(std::string_view encoding) {
    return std::string(utf8str::trim(utf8str::toLower(encoding)));
}

}  // namespace

std::string wrongEncodingMessage(std::string_view declared, std::string_view expected) {
    return "Falsches Encoding der XML-Daten: \"" + std::string(declared) + "\". Erwartetes Encoding ist \""
           + std::string(expected) + '"';
}

XmlEncodingHandler::XmlEncodingHandler(std::string expectedEncoding, xercesc::XMLTranscoder& transcoder)
    : transcoder_(transcoder), expectedEncoding_(std::move(expectedEncoding)) {}

void XmlEncodingHandler::XMLDecl(const XMLCh* /*version*/, const XMLCh* encoding, const XMLCh* /*standalone*/,
                                 const XMLCh* /*actualEncoding*/) {
    // Set before anything here can throw, so that a refused document is still reported as one that
    // declares its encoding. A declaration without an encoding counts as none and passes.
    encodingDeclared_ = encoding != nullptr && *encoding != 0;
    if (!encodingDeclared_ || expectedEncoding_.empty()) {
        return;
    }
    declaredEncoding_ = transcodeToUtf8(encoding, transcoder_);
    if (comparableName(declaredEncoding_) != comparableName(expectedEncoding_)) {
        throw WrongEncodingException(wrongEncodingMessage(declaredEncoding_, expectedEncoding_));
    }
}

}  // namespace tesk::util::xml
