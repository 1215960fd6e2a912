/*
 * Creates Xerces-C transcoders and runs text through them in both directions. The encoding given
 * to makeTranscoder decides which bytes the conversions produce and expect, so they deal in UTF-8
 * only with a transcoder made for it. XMLPlatformUtils::Initialize must have run first, because it
 * sets up the service used here.
 */
#include "util/xml/xml_transcoder.h"

#include <stdexcept>
#include <vector>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

namespace tesk::util::xml {
namespace {

constexpr XMLSize_t kBlockSize = 4096;

std::string replaceNonAscii(XmlChStringView text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (const XMLCh unit : text) {
        ascii += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    return ascii;
}

}  // namespace

std::unique_ptr<xercesc::XMLTranscoder> makeTranscoder(const std::string& encoding) {
    try {
        auto outcome = xercesc::XMLTransService::Ok;
        std::unique_ptr<xercesc::XMLTranscoder> transcoder(
            xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(encoding.c_str(), outcome, kBlockSize));
        if (outcome != xercesc::XMLTransService::Ok) {
            return nullptr;
        }
        return transcoder;
    } catch (const xercesc::OutOfMemoryException&) {
        return nullptr;
    }
}

std::string noTranscoderMessage(const std::string& encoding) {
    return "Konnte Transcoder fuer \"" + encoding + "\" nicht initialisieren";
}

std::string transcodeToUtf8(XmlChStringView text, xercesc::XMLTranscoder& transcoder, TranscodeFailure onFailure) {
    if (text.empty()) {
        return {};
    }
    try {
        const xercesc::TranscodeToStr converted(text.data(), text.size(), &transcoder);
        // The copy ends at the first zero byte, so a U+0000 inside the text cuts off what follows
        // it.
        return reinterpret_cast<const char*>(converted.str());
    } catch (const xercesc::XMLException& error) {
        if (onFailure == TranscodeFailure::Raise) {
            // The message goes through the same transcoder, with Empty so that a second failure
            // cannot throw or recurse again.
            throw std::runtime_error("Fehler beim Transkodieren von Unicode: \""
                                     + transcodeToUtf8(error.getMessage(), transcoder, TranscodeFailure::Empty)
                                     + "\" Fehlercode: " + std::to_string(error.getCode()));
        }
        return onFailure == TranscodeFailure::Replace ? replaceNonAscii(text) : std::string();
    } catch (const xercesc::OutOfMemoryException&) {
        // OutOfMemoryException does not derive from XMLException; it gives an empty text even
        // under Raise.
        return {};
    }
}

std::string transcodeToUtf8(const XMLCh* text, xercesc::XMLTranscoder& transcoder, TranscodeFailure onFailure) {
    return text != nullptr ? transcodeToUtf8(XmlChStringView(text), transcoder, onFailure) : std::string();
}

XmlChString transcodeFromUtf8(std::string_view text, xercesc::XMLTranscoder& transcoder) {
    // UTF-8 never needs more UTF-16 units than it has bytes: three bytes give one unit, four give
    // two.
    XmlChString converted(text.size() + 1, XMLCh{});
    std::vector<unsigned char> characterSizes(converted.size() + 1);
    XMLSize_t bytesEaten = 0;
    converted.resize(transcoder.transcodeFrom(reinterpret_cast<const XMLByte*>(text.data()), text.size(),
                                              converted.data(), converted.size(), bytesEaten, characterSizes.data()));
    return converted;
}

}  // namespace tesk::util::xml
