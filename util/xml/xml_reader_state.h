// One progressive parse of a document: the parser, its place in the buffer, and the elements that are open there.
// Owned by a read, or by the caller's handle between reads; one thread at a time. The buffer must outlive it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

#include "util/xml/guarded_parser.h"
#include "util/xml/xml_encoding_handler.h"
#include "util/xml/xml_result_set.h"
#include "util/xml/xml_transcoder.h"

namespace tesk::util::xml {

struct OpenElement {
    XmlChString localName;
    /// Its number among the siblings of the same local name, from 1.
    std::int32_t position = 0;
    /// The offsets of the start tag's '<' and of the byte after its '>'.
    std::size_t tagStart = 0;
    std::size_t contentStart = 0;
    std::shared_ptr<const NamespaceDeclarations> namespaces;
    std::map<XmlChString, std::int32_t, std::less<>> childCounts;
};

class XmlReaderState {
public:
    /// `transcoder` converts to and from UTF-8.
    XmlReaderState(std::string_view document, std::string_view expectedEncoding,
                   std::unique_ptr<xercesc::XMLTranscoder> transcoder);

    /// Sends the parser's events to `handler` from now on, and reads the prolog unless an earlier read has done so.
    void begin(GuardedHandler& handler);
    [[nodiscard]] bool hasMoreToParse() const { return moreToParse_; }
    /// Reports one piece of markup or character data.
    void parseNext() { moreToParse_ = parser_->parseNext(token_); }
    /// How many bytes of the document the parser has consumed.
    [[nodiscard]] std::size_t offset() const;

    [[nodiscard]] std::string_view document() const { return document_; }
    [[nodiscard]] xercesc::XMLTranscoder& transcoder() { return *transcoder_; }
    [[nodiscard]] const XmlEncodingHandler& encoding() const { return encodingHandler_; }

    /// From the root element inwards.
    [[nodiscard]] std::vector<OpenElement>& openElements() { return openElements_; }
    /// The number of namespace declarations on the open elements.
    [[nodiscard]] std::size_t& namespacesInScope() { return namespacesInScope_; }

private:
    void parseProlog();

    std::string_view document_;
    std::size_t byteOrderMarkSize_;
    std::string expectedEncoding_;
    std::unique_ptr<xercesc::XMLTranscoder> transcoder_;
    XmlEncodingHandler encodingHandler_;
    std::vector<OpenElement> openElements_;
    std::size_t namespacesInScope_ = 0;
    xercesc::XMLPScanToken token_;
    bool moreToParse_ = false;
    /// Last, so that it is released before all that it refers to.
    std::unique_ptr<xercesc::SAX2XMLReader> parser_;
};

}  // namespace tesk::util::xml
