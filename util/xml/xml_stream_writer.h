// Appends an XML document to the caller's string, element by element, in the layout of the plug-in's outgoing XML.
// The string must outlive the writer. A writer belongs to one thread.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tesk::util::xml {

class XmlStreamWriterException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class XmlStreamWriter {
public:
    /// `encoding` is only named in the XML declaration; nothing is transcoded. With `indent`, every element begins a
    /// line ("\r\n") and is indented by tabs.
    XmlStreamWriter(std::string& output, std::string encoding, bool indent);

    /// Elements of this namespace carry no prefix. It is declared on the first element and nowhere else.
    void setDefaultNamespace(std::string uri);
    /// True suppresses the declaration, for a fragment that goes into a document which has it already.
    void setDefaultNamespaceDeclared(bool declared);
    void setPrefix(std::string prefix, std::string uri);

    void writeStartDocument();
    /// Ends every element that is still open.
    void writeEndDocument();

    void writeStartElement(std::string_view name);
    /// Throws XmlStreamWriterException if `uri` is not the default namespace and has no prefix.
    void writeStartElement(std::string_view uri, std::string_view name);
    /// Throws XmlStreamWriterException if no element is open.
    void writeEndElement();

    /// A whole element. An empty text gives an empty-element tag, which can still take attributes.
    void writeElement(std::string_view name, std::string_view text);
    void writeElement(std::string_view uri, std::string_view name, std::string_view text);

    /// Throws XmlStreamWriterException unless the last thing written is a start or empty-element tag.
    void writeAttribute(std::string_view name, std::string_view value);
    void writeCharacters(std::string_view text);
    /// Appends `text` without escaping it.
    void writeRaw(std::string_view text);

private:
    enum class PendingTag { None = 0, EmptyElement = 1, Start = 2 };

    [[nodiscard]] std::string qualifiedName(std::string_view uri, std::string_view name) const;
    void writeProcessingInstruction(std::string_view target, std::string_view data);
    void openTag(std::string_view name, PendingTag kind);
    void closePendingTag();
    void beginLine();
    void append(std::string_view text);

    std::string& output_;
    std::string encoding_;
    bool indent_;
    std::vector<std::string> openElements_;
    std::map<std::string, std::string, std::less<>> prefixByUri_;
    std::string defaultNamespace_;
    bool defaultNamespaceDeclared_ = false;
    PendingTag pendingTag_ = PendingTag::None;
    bool written_ = false;
    bool hasChildElements_ = false;
};

}  // namespace tesk::util::xml
