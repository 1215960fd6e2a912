/*
 * Runs one Xerces parser over a buffer in memory and keeps it from one read to the next. The first
 * begin creates the parser and reads the prolog; later ones only attach another handler, and
 * parsing goes on with the same token. Offsets refer to the whole buffer, including a byte-order
 * mark.
 */
#include "util/xml/xml_reader_state.h"

#include <array>
#include <utility>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/utf8.h"

namespace tesk::util::xml {
namespace {

// The parser skips a byte-order mark without counting it in its offsets.
std::size_t byteOrderMarkSize(std::string_view document) {
    constexpr std::array<std::string_view, 3> kMarks{utf8::kByteOrderMark, "\xFE\xFF", "\xFF\xFE"};
    for (const std::string_view mark : kMarks) {
        if (document.starts_with(mark)) {
            return mark.size();
        }
    }
    return 0;
}

}  // namespace

XmlReaderState::XmlReaderState(std::string_view document, std::string_view expectedEncoding,
                               std::unique_ptr<xercesc::XMLTranscoder> transcoder)
    : document_(document),
      byteOrderMarkSize_(byteOrderMarkSize(document)),
      expectedEncoding_(expectedEncoding),
      transcoder_(std::move(transcoder)),
      encodingHandler_(expectedEncoding_, *transcoder_) {}

void XmlReaderState::begin(GuardedHandler& handler) {
    const bool isFirstRead = !parser_;
    if (isFirstRead) {
        parser_ = makeGuardedParser(document_.substr(byteOrderMarkSize_));
        parser_->setFeature(xercesc::XMLUni::fgXercesCalculateSrcOfs, true);
        // Makes the parser list xmlns attributes too, so that XmlReaderHandler can pair the list
        // with the quoted values of a tag.
        parser_->setFeature(xercesc::XMLUni::fgSAX2CoreNameSpacePrefixes, true);
    }
    // Attached before the prolog is parsed, so that the handler gets its events as well.
    handler.listenTo(*parser_);
    if (isFirstRead) {
        parseProlog();
    }
}

std::size_t XmlReaderState::offset() const {
    // With a 3-byte mark and 10 bytes counted by the parser, this gives 13.
    return byteOrderMarkSize_ + parser_->getSrcOffset();
}

void XmlReaderState::parseProlog() {
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(document_.data()), document_.size(),
                                      u"XML Document");
    // Lets the parser read the caller's buffer directly instead of a copy.
    source.setCopyBufToStream(false);
    if (!expectedEncoding_.empty()) {
        source.setEncoding(transcodeFromUtf8(expectedEncoding_, *transcoder_).c_str());
    }
    parser_->installAdvDocHandler(&encodingHandler_);
    moreToParse_ = parser_->parseFirst(source, token_);
    parser_->removeAdvDocHandler(&encodingHandler_);
}

}  // namespace tesk::util::xml
