// The parser's callbacks for one read. An element to which no path leads is only counted, with all that it contains.
// Lives for one read, on one thread, and borrows the state and the rewriter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "util/xml/guarded_parser.h"
#include "util/xml/match_recorder.h"
#include "util/xml/path_matcher.h"
#include "util/xml/xml_reader_state.h"
#include "util/xml/xml_rewriter.h"

namespace tesk::util::xml {

class XmlReaderHandler final : public GuardedHandler {
public:
    /// `rewriter` may be null.
    XmlReaderHandler(XmlReaderState& state, const XPathQuery& root, std::string_view stopPath, XmlRewriter* rewriter);

    /// Parses until the document ends, the stop path is reached or every query has reached its maximum.
    void parse();
    [[nodiscard]] std::shared_ptr<const ResultRows> rows() const { return recorder_.rows(); }

    void startPrefixMapping(const XMLCh* prefix, const XMLCh* uri) override;
    void endPrefixMapping(const XMLCh* prefix) override;
    void startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName,
                      const xercesc::Attributes& attributes) override;
    void endElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName) override;
    void endDocument() override;
    void fatalError(const xercesc::SAXParseException& error) override;

private:
    void openElement(XmlChStringView localName, const xercesc::Attributes& attributes);
    void closeElement(const XMLCh* qualifiedName);
    void enter(XmlChStringView localName, std::int32_t position);
    void leave(const XmlMatch& element, const XMLCh* qualifiedName);
    void matchAttributes(const OpenElement& element, const xercesc::Attributes& attributes);
    void record(const XmlMatch& match);

    XmlReaderState& state_;
    XmlRewriter* rewriter_;
    PathMatcher queries_;
    PathMatcher stopPath_;
    MatchRecorder recorder_;
    /// The declarations of the start tag that is about to be reported.
    NamespaceDeclarations pendingNamespaces_;
    /// The offset at which the markup being reported begins; not kept up inside a skipped element.
    std::size_t markupStart_ = 0;
    /// The number of open elements that are only counted.
    std::size_t skippedDepth_ = 0;
    bool stopRequested_ = false;
};

}  // namespace tesk::util::xml
