/*
 * Writes XML text straight into the caller's string. A tag stays open after its name, so that
 * attributes can follow, and the next write of any other kind closes it. The stack of open
 * elements supplies the names for end tags and the depth for indentation. The prefixes are only
 * used to build names; declaring them is up to the caller, except for the default namespace.
 */
#include "util/xml/xml_stream_writer.h"

#include <utility>

#include "util/concat.h"
#include "util/text.h"
#include "util/xml/xml_escaping.h"

namespace tesk::util::xml {
namespace {

constexpr std::string_view kContentSpecials = "&<>";
// Values are written between double quotes, so these must be escaped too.
constexpr std::string_view kAttributeSpecials = "&<>\"";

}  // namespace

XmlStreamWriter::XmlStreamWriter(std::string& output, std::string encoding, bool indent)
    : output_(output), encoding_(std::move(encoding)), indent_(indent) {}

void XmlStreamWriter::setDefaultNamespace(std::string uri) {
    defaultNamespace_ = std::move(uri);
}

void XmlStreamWriter::setDefaultNamespaceDeclared(bool declared) {
    defaultNamespaceDeclared_ = declared;
}

void XmlStreamWriter::setPrefix(std::string prefix, std::string uri) {
    // Keyed by URI: a second prefix for the same URI replaces the first.
    prefixByUri_.insert_or_assign(std::move(uri), std::move(prefix));
}

void XmlStreamWriter::writeStartDocument() {
    writeProcessingInstruction("xml", R"(version="1.0" encoding=")" + encoding_ + '"');
}

void XmlStreamWriter::writeEndDocument() {
    // Needed even with no open elements, since a last empty element may still lack its "/>".
    closePendingTag();
    while (!openElements_.empty()) {
        writeEndElement();
    }
}

void XmlStreamWriter::writeStartElement(std::string_view name) {
    openTag(name, PendingTag::Start);
    // Pushed after the tag is written, so that the tag is indented by the number of its ancestors:
    // none for the root, one tab for its child.
    openElements_.emplace_back(name);
    hasChildElements_ = false;
}

void XmlStreamWriter::writeStartElement(std::string_view uri, std::string_view name) {
    writeStartElement(qualifiedName(uri, name));
}

void XmlStreamWriter::writeEndElement() {
    closePendingTag();
    if (openElements_.empty()) {
        throw XmlStreamWriterException("Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
    }
    const std::string name = std::move(openElements_.back());
    // Popped before the line begins, so that the end tag is indented like its start tag.
    openElements_.pop_back();
    // After text alone the end tag stays on the same line, as a line break would add to the
    // content.
    if (hasChildElements_) {
        beginLine();
    }
    append("</");
    append(name);
    append(">");
    // The parent now has at least this child, so one flag serves for all levels.
    hasChildElements_ = true;
}

void XmlStreamWriter::writeElement(std::string_view name, std::string_view text) {
    if (text.empty()) {
        // The tag is left pending, so attributes can still be added. It is not on the stack and
        // must not be ended with writeEndElement.
        openTag(name, PendingTag::EmptyElement);
        hasChildElements_ = true;
        return;
    }
    writeStartElement(name);
    writeCharacters(text);
    writeEndElement();
}

void XmlStreamWriter::writeElement(std::string_view uri, std::string_view name, std::string_view text) {
    writeElement(qualifiedName(uri, name), text);
}

void XmlStreamWriter::writeAttribute(std::string_view name, std::string_view value) {
    if (pendingTag_ == PendingTag::None) {
        throw XmlStreamWriterException("Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist");
    }
    append(" ");
    append(name);
    append("=\"");
    appendEscaped(output_, value, kAttributeSpecials);
    append("\"");
}

void XmlStreamWriter::writeCharacters(std::string_view text) {
    closePendingTag();
    appendEscaped(output_, text, kContentSpecials);
    // Set here because the escaped text does not go through append.
    written_ = true;
}

void XmlStreamWriter::writeRaw(std::string_view text) {
    closePendingTag();
    append(text);
}

std::string XmlStreamWriter::qualifiedName(std::string_view uri, std::string_view name) const {
    // Tested before the prefixes, so the default namespace gives a bare name even if it also has a
    // prefix. With prefix p for another URI, the name x becomes p:x.
    if (uri == defaultNamespace_) {
        return std::string(name);
    }
    const auto entry = prefixByUri_.find(uri);
    if (entry == prefixByUri_.end() || entry->second.empty()) {
        throw XmlStreamWriterException("Namensraum nicht gefunden");
    }
    return concat(entry->second, ":", name);
}

void XmlStreamWriter::writeProcessingInstruction(std::string_view target, std::string_view data) {
    closePendingTag();
    beginLine();
    append("<?");
    append(target);
    append(" ");
    // An unescaped "?>" in the data would end the instruction early.
    append(utf8str::replaceAll(data, "?>", "?&gt;"));
    append("?>");
}

void XmlStreamWriter::openTag(std::string_view name, PendingTag kind) {
    closePendingTag();
    beginLine();
    append("<");
    append(name);
    pendingTag_ = kind;
    // The first tag written while the flag is false uses it up, even if the default namespace is
    // empty. pendingTag_ must be set by then, or writeAttribute would throw.
    if (!std::exchange(defaultNamespaceDeclared_, true) && !defaultNamespace_.empty()) {
        writeAttribute("xmlns", defaultNamespace_);
    }
}

void XmlStreamWriter::closePendingTag() {
    if (pendingTag_ != PendingTag::None) {
        append(pendingTag_ == PendingTag::Start ? ">" : "/>");
        pendingTag_ = PendingTag::None;
    }
}

void XmlStreamWriter::beginLine() {
    // The check of written_ keeps the output from starting with a line break.
    if (indent_ && written_) {
        output_.append("\r\n").append(openElements_.size(), '\t');
    }
}

void XmlStreamWriter::append(std::string_view text) {
    output_.append(text);
    written_ = true;
}

}  // namespace tesk::util::xml
