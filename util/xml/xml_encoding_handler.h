// Checks, before any element is reported, that a document's XML declaration names the encoding the caller expects.
// One handler serves one parse, on that parse's thread; the transcoder must outlive it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "util/xml/abstract_xml_document_handler.h"
#include "util/xml/xml_transcoder.h"

namespace tesk::util::xml {

class WrongEncodingException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Why a document that declares `declared` is not read.
[[nodiscard]] std::string wrongEncodingMessage(std::string_view declared, std::string_view expected);

class XmlEncodingHandler final : public AbstractXmlDocumentHandler {
public:
    /// Nothing is checked if `expectedEncoding` is empty.
    XmlEncodingHandler(std::string expectedEncoding, xercesc::XMLTranscoder& transcoder);

    /// Throws WrongEncodingException if another encoding is declared; case and surrounding white space do not count.
    void XMLDecl(const XMLCh* version, const XMLCh* encoding, const XMLCh* standalone,
                 const XMLCh* actualEncoding) override;

    /// "UTF-8" unless a declared encoding has been checked.
    [[nodiscard]] const std::string& getDeclaredEncoding() const { return declaredEncoding_; }
    [[nodiscard]] bool isEncodingDeclared() const { return encodingDeclared_; }

private:
    xercesc::XMLTranscoder& transcoder_;
    std::string expectedEncoding_;
    std::string declaredEncoding_ = "UTF-8";
    bool encodingDeclared_ = false;
};

}  // namespace tesk::util::xml
