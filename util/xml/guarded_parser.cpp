#include "util/xml/guarded_parser.h"

#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/text.h"
#include "util/utf8.h"
#include "util/xml/xml_transcoder.h"

namespace tesk::util::xml {
namespace {

using xercesc::XMLString;
using xercesc::XMLUni;

// For every element, the parser walks through the open elements, their namespaces and the attributes of the DTD.
// Without these limits its cost would grow with the square of the document's size.
constexpr std::size_t kMaxDepth = 256;
constexpr std::size_t kMaxNamespacesInScope = 1024;
constexpr std::size_t kMaxDeclaredAttributes = 8;
constexpr std::size_t kMaxDeclaredAttributeLength = 256;

bool mayHaveDocumentType(std::string_view text) {
    text = utf8str::trimLeft(text);
    // In UTF-16, UCS-4 or EBCDIC the keyword is spelt in other bytes.
    const bool hasAsciiMarkup = text.size() > 1 && text[0] == '<' && text[1] != '\0';
    // The search leaves out the '<', at which it would halt in every tag.
    return !hasAsciiMarkup || text.find("!DOCTYPE") != std::string_view::npos;
}

bool mayHaveManyAttributes(std::string_view text) {
    constexpr int kMany = 4096;
    std::size_t position = text.find('=');
    for (int count = 1; count < kMany && position != std::string_view::npos; ++count) {
        position = text.find('=', position + 1);
    }
    return position != std::string_view::npos;
}

/// What follows the comments, processing instructions and white space at the start of the text.
std::string_view skipMiscellany(std::string_view text) {
    text = utf8str::trimLeft(text.substr(text.starts_with(utf8::kByteOrderMark) ? utf8::kByteOrderMark.size() : 0));
    for (;;) {
        std::size_t end = std::string_view::npos;
        if (text.starts_with("<!--")) {
            end = text.find("-->", 4);
            end += end != std::string_view::npos ? 3 : 0;
        } else if (text.starts_with("<?")) {
            end = text.find("?>", 2);
            end += end != std::string_view::npos ? 2 : 0;
        } else {
            return text;
        }
        if (end == std::string_view::npos) {
            return {};
        }
        text = utf8str::trimLeft(text.substr(end));
    }
}

[[noreturn]] void throwRefusal(const std::string& reason) {
    throw XmlReaderHandlerException("Fehler beim Einlesen der XML-Daten: " + reason);
}

}  // namespace

// A declaration can stand only in the prolog, after the XML declaration, comments and processing instructions.
void refuseDocumentType(std::string_view text) {
    constexpr std::string_view kKeyword = "<!DOCTYPE";
    text = skipMiscellany(text);
    if (text.starts_with(kKeyword)) {
        text = utf8str::trimLeft(text.substr(kKeyword.size()));
        throwRefusal("Deklaration des Dokumenttyps \"" + std::string(text.substr(0, text.find_first_of(" \t\r\n[>")))
                     + "\" nicht zulaessig");
    }
}

std::unique_ptr<xercesc::SAX2XMLReader> makeGuardedParser(std::string_view text) {
    std::unique_ptr<xercesc::SAX2XMLReader> parser(xercesc::XMLReaderFactory::createXMLReader());
    // The scanner that checks nothing but well-formedness is the fastest. But it passes over a DTD without reading it,
    // and it compares every attribute of a tag with every other.
    if (!mayHaveDocumentType(text) && !mayHaveManyAttributes(text)) {
        XmlChString scannerName = XMLUni::fgWFXMLScanner;
        parser->setProperty(XMLUni::fgXercesScannerName, scannerName.data());
    }
    parser->setFeature(XMLUni::fgXercesSchema, false);
    parser->setFeature(XMLUni::fgSAX2CoreValidation, false);
    parser->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    parser->setFeature(XMLUni::fgXercesLoadSchema, false);
    parser->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    parser->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    return parser;
}

void GuardedHandler::listenTo(xercesc::SAX2XMLReader& parser) {
    parser.setContentHandler(this);
    parser.setErrorHandler(this);
    parser.setDeclarationHandler(this);
    parser.setDTDHandler(this);
}

void GuardedHandler::attributeDecl(const XMLCh* /*element*/, const XMLCh* name, const XMLCh* /*type*/,
                                   const XMLCh* /*mode*/, const XMLCh* value) {
    // A default is copied into every element that lacks the attribute.
    if (XMLString::stringLen(name) + XMLString::stringLen(value) > kMaxDeclaredAttributeLength) {
        refuse("Die DTD deklariert ein Attribut mit mehr als " + std::to_string(kMaxDeclaredAttributeLength)
               + " Zeichen");
    }
    if (++declaredAttributes_ > kMaxDeclaredAttributes) {
        refuse("Die DTD deklariert mehr als " + std::to_string(kMaxDeclaredAttributes) + " Attribute");
    }
}

void GuardedHandler::internalEntityDecl(const XMLCh* name, const XMLCh* /*value*/) {
    refuseEntity(name);
}

void GuardedHandler::externalEntityDecl(const XMLCh* name, const XMLCh* /*publicId*/, const XMLCh* /*systemId*/) {
    refuseEntity(name);
}

void GuardedHandler::unparsedEntityDecl(const XMLCh* name, const XMLCh* /*publicId*/, const XMLCh* /*systemId*/,
                                        const XMLCh* /*notation*/) {
    refuseEntity(name);
}

void GuardedHandler::checkDepth(std::size_t openElements) {
    if (openElements > kMaxDepth) {
        refuse("Elemente sind tiefer als " + std::to_string(kMaxDepth) + " Ebenen verschachtelt");
    }
}

void GuardedHandler::checkNamespaces(std::size_t namespacesInScope) {
    if (namespacesInScope > kMaxNamespacesInScope) {
        refuse("Mehr als " + std::to_string(kMaxNamespacesInScope) + " Namensraeume sind zugleich deklariert");
    }
}

void GuardedHandler::refuse(const std::string& reason) {
    throwRefusal(reason);
}

// An entity can name a local file, or expand to gigabytes.
void GuardedHandler::refuseEntity(const XMLCh* name) {
    const auto transcoder = makeTranscoder("UTF-8");
    refuse("Deklaration der Entitaet \"" + (transcoder ? transcodeToUtf8(name, *transcoder) : "")
           + "\" nicht zulaessig");
}

}  // namespace tesk::util::xml
