// An advanced document handler of Xerces-C that ignores every event, so that a subclass overrides only what it needs.
// It has no state. The parser does not own the handlers that are installed in it.
#pragma once

#include <xercesc/framework/XMLDocumentHandler.hpp>

namespace tesk::util::xml {

class AbstractXmlDocumentHandler : public xercesc::XMLDocumentHandler {
public:
    void docCharacters(const XMLCh* /*text*/, XMLSize_t /*length*/, bool /*isCdata*/) override {}
    void docComment(const XMLCh* /*comment*/) override {}
    void docPI(const XMLCh* /*target*/, const XMLCh* /*data*/) override {}
    void endDocument() override {}
    void endElement(const xercesc::XMLElementDecl& /*element*/, unsigned /*uriId*/, bool /*isRoot*/,
                    const XMLCh* /*prefix*/) override {}
    void endEntityReference(const xercesc::XMLEntityDecl& /*entity*/) override {}
    void ignorableWhitespace(const XMLCh* /*text*/, XMLSize_t /*length*/, bool /*isCdata*/) override {}
    void resetDocument() override {}
    void startDocument() override {}
    void startElement(const xercesc::XMLElementDecl& /*element*/, unsigned /*uriId*/, const XMLCh* /*prefix*/,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& /*attributes*/, XMLSize_t /*attributeCount*/,
                      bool /*isEmpty*/, bool /*isRoot*/) override {}
    void startEntityReference(const xercesc::XMLEntityDecl& /*entity*/) override {}
    void XMLDecl(const XMLCh* /*version*/, const XMLCh* /*encoding*/, const XMLCh* /*standalone*/,
                 const XMLCh* /*actualEncoding*/) override {}
};

}  // namespace tesk::util::xml
