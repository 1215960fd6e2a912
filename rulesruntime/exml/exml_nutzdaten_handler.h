// The parser's callbacks for one payload: they hand every leaf, and the attributes that the layout allows, to the
// targets. It lives for one read, on one thread, and borrows all that it is given.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "rulesruntime/exml/element_path.h"
#include "rulesruntime/exml/exml_reader.h"
#include "util/xml/guarded_parser.h"

namespace vestrarules_54_0 {

class EXMLNutzdatenHandler final : public tesk::util::xml::GuardedHandler {
public:
    EXMLNutzdatenHandler(const EXMLReaderOptions& options, const XMLReaderKontext& kontext, ILogger& logger,
                         std::vector<ReadingError>& errors, UniversalStringTranscoder& transcoder);

    void startPrefixMapping(const XMLCh* /*prefix*/, const XMLCh* /*uri*/) override { checkNamespaces(++namespaces_); }
    void endPrefixMapping(const XMLCh* /*prefix*/) override { --namespaces_; }
    void startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName,
                      const xercesc::Attributes& attributes) override;
    void characters(const XMLCh* text, XMLSize_t length) override;
    void endElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName) override;

    void warning(const xercesc::SAXParseException& problem) override;
    void error(const xercesc::SAXParseException& problem) override;
    void fatalError(const xercesc::SAXParseException& problem) override;

private:
    void startRoot(XmlChStringView name, const xercesc::Attributes& attributes);
    void readRootAttributes(XmlChStringView name, const xercesc::Attributes& attributes);
    void readAnhaengeAttributes(const xercesc::Attributes& attributes);
    void readFieldAttributes(const xercesc::Attributes& attributes);
    std::optional<std::string> attribute(const xercesc::Attributes& attributes, const XMLCh* name);
    void checkPathLimits();
    void endLeaf();
    void addValue(const IIdentifier& identifier);

    const EXMLReaderOptions& options_;
    const XMLReaderKontext& kontext_;
    ILogger& logger_;
    std::vector<ReadingError>& errors_;
    UniversalStringTranscoder& transcoder_;
    /// Null if the RABE attributes are not wanted.
    IRabeDaten* rabeDaten_;
    bool debugEnabled_;

    ElementPath path_;
    /// Counts the elements that take no part in the path, too.
    std::size_t depth_ = 0;
    std::size_t namespaces_ = 0;
    std::size_t longPathBytes_ = 0;
    bool rootPending_ = true;
    /// The last tag was a start tag, so its element may turn out to be a leaf. The next three belong to that element.
    bool elementOpen_ = false;
    XmlChString text_;
    std::string alias_;
    std::string referenzId_;
};

}  // namespace vestrarules_54_0
