// The parser and the base of its callbacks for documents from outside: nothing is fetched, no entity is expanded, and
// what would make the parser's cost explode is refused. One parser and one handler serve one thread.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

namespace tesk::util::xml {

/// A callback refuses the document.
class XmlReaderHandlerException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The fastest namespace-aware, non-validating parser that is safe for `text`. It does not begin to parse.
[[nodiscard]] std::unique_ptr<xercesc::SAX2XMLReader> makeGuardedParser(std::string_view text);

/// Whether a document may have a document type declaration, whose entities and defaults are then guarded.
enum class DocumentType { Guarded = 0, Refused = 1 };

/// Throws XmlReaderHandlerException if the prolog of `text` has a document type declaration. It is found in the text,
/// because the parser reports one only if it has a subset or an external identifier.
void refuseDocumentType(std::string_view text);

/// Guards the DTD by itself. A subclass counts the open elements and namespaces and has their numbers checked.
class GuardedHandler : public xercesc::DefaultHandler {
public:
    /// Makes this the parser's handler of content, errors and declarations.
    void listenTo(xercesc::SAX2XMLReader& parser);

    void attributeDecl(const XMLCh* element, const XMLCh* name, const XMLCh* type, const XMLCh* mode,
                       const XMLCh* value) final;
    void internalEntityDecl(const XMLCh* name, const XMLCh* value) final;
    void externalEntityDecl(const XMLCh* name, const XMLCh* publicId, const XMLCh* systemId) final;
    void unparsedEntityDecl(const XMLCh* name, const XMLCh* publicId, const XMLCh* systemId,
                            const XMLCh* notation) final;

protected:
    static void checkDepth(std::size_t openElements);
    static void checkNamespaces(std::size_t namespacesInScope);
    [[noreturn]] static void refuse(const std::string& reason);

private:
    [[noreturn]] static void refuseEntity(const XMLCh* name);

    std::size_t declaredAttributes_ = 0;
};

}  // namespace tesk::util::xml
