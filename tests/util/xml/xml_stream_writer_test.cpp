/*
 * Pins the exact text that the stream writer appends to a caller's string, with and without
 * indentation, and the calls it refuses. The writer keeps track of open elements, so the result
 * depends on the order of calls.
 */
#include "util/xml/xml_stream_writer.h"

#include <string>

#include <gmock/gmock.h>

namespace tesk::util::xml {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

std::string sampleDocument(bool indent) {
    std::string output;
    XmlStreamWriter writer(output, "UTF-8", indent);
    writer.setDefaultNamespace("urn:a&b");
    writer.setPrefix("p", "urn:p");
    writer.writeStartDocument();
    writer.writeStartElement("urn:a&b", "a");
    writer.writeElement("urn:p", "b", "<\"ä\" & 'o'>");
    // An empty element is left open for attributes, so the next call still adds x to c.
    writer.writeElement("c", "");
    // In an attribute the double quote is escaped and the apostrophe is not. In element content
    // both stay as they are.
    writer.writeAttribute("x", "<\"&'>");
    // A separate start and end give <d></d>, unlike the short form that writeElement gives for
    // empty content.
    writer.writeStartElement("d");
    writer.writeEndElement();
    writer.writeStartElement("e");
    // Raw text is written without escaping, so &amp; does not become &amp;amp;.
    writer.writeRaw("<f/>&amp;");
    // Both e and a are still open here, and ending the document closes them.
    writer.writeEndDocument();
    return output;
}

TEST(XmlStreamWriter, LaysOutAndEscapesADocument) {
    EXPECT_EQ(sampleDocument(true),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<a xmlns=\"urn:a&amp;b\">\r\n"
              "\t<p:b>&lt;\"ä\" &amp; 'o'&gt;</p:b>\r\n"
              "\t<c x=\"&lt;&quot;&amp;'&gt;\"/>\r\n"
              "\t<d></d>\r\n"
              "\t<e><f/>&amp;</e>\r\n"
              "</a>");
    EXPECT_EQ(sampleDocument(false).find_first_of("\r\n\t"), std::string::npos);
}

TEST(XmlStreamWriter, AppendsAFragmentWithoutLineBreakOrDeclaredNamespace) {
    std::string output = "<a/>";
    XmlStreamWriter writer(output, "UTF-8", true);
    writer.setDefaultNamespace("urn:a");
    // The surrounding text is taken to declare the namespace already, so b gets no xmlns
    // attribute.
    writer.setDefaultNamespaceDeclared(true);
    writer.writeElement("urn:a", "b", "");
    writer.writeEndDocument();
    EXPECT_EQ(output, "<a/><b/>");
}

TEST(XmlStreamWriter, RefusesWhatWouldNotBeWellFormed) {
    std::string output;
    XmlStreamWriter writer(output, "UTF-8", true);
    // Neither a prefix nor a default namespace is set for this URI.
    EXPECT_THAT([&] { writer.writeStartElement("urn:unknown", "a"); },
                ThrowsMessage<XmlStreamWriterException>(StrEq("Namensraum nicht gefunden")));
    writer.writeElement("a", "");
    EXPECT_THAT([&] { writer.writeEndElement(); },
                ThrowsMessage<XmlStreamWriterException>(
                    StrEq("Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.")));
    // This attribute follows a refused writeEndElement. The one on c in sampleDocument follows
    // writeElement directly and is accepted.
    EXPECT_THAT([&] { writer.writeAttribute("x", "1"); },
                ThrowsMessage<XmlStreamWriterException>(
                    StrEq("Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist")));
    // The refused calls have left no partial text behind.
    EXPECT_EQ(output, "<a/>");
}

}  // namespace
}  // namespace tesk::util::xml
