/*
 * Feeds small payloads to the reader and compares what lands in a fresh PayloadTargets: values
 * with their indices, aliases, attributes of the root, layout errors and log lines. Layout
 * violations are collected as error codes and reading goes on, while malformed, empty, too deeply
 * nested or DOCTYPE-bearing input ends in an exception.
 */
#include "rulesruntime/exml/exml_reader.h"

#include <gmock/gmock.h>

#include "rulesruntime/exceptions.h"
#include "tests/rulesruntime/exml/payload_targets.h"

namespace vestrarules_54_0 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

std::string inRoot(const std::string& content) {
    return R"(<E77 xmlns="urn:form" version="2025">)" + content + "</E77>";
}

std::string nested(int depth) {
    std::string text;
    // Each round wraps the text in one more pair, so depth 2 gives <a><a></a></a> and depth 0 an
    // empty string.
    for (int level = 0; level < depth; ++level) {
        text.insert(0, "<a>").append("</a>");
    }
    return text;
}

TEST(EXMLReader, CountsNamesakesWithinEachOccurrenceOfTheirParent) {
    PayloadTargets block;
    // The last index counts namesakes under one parent occurrence and starts again with the next:
    // the second Einz holds A 1.2.1 and 1.2.2. The prefixed SE counts as the second SE despite its
    // other namespace, and Nutzdaten adds no step to the path, hence 2.1.1 for the value 6.
    block.read(
        inRoot("<SE><Einz><A>1</A></Einz><B>2</B><Einz><A>3</A><A>4</A></Einz></SE><ER><B>5</B></ER>"
               R"(<p:SE xmlns:p="urn:other"><Nutzdaten x="y"><Einz><A>6</A></Einz></Nutzdaten></p:SE>)"));
    EXPECT_THAT(listValues(block.daten), ElementsAre("/ER/B 1.1=5", "/SE/B 1.1=2", "/SE/Einz/A 1.1.1=1",
                                                     "/SE/Einz/A 1.2.1=3", "/SE/Einz/A 1.2.2=4", "/SE/Einz/A 2.1.1=6"));
    EXPECT_EQ(block.art + block.version, "E772025");
    EXPECT_THAT(block.errors, IsEmpty());
}

TEST(EXMLReader, KeepsTheTextOfLeavesAsItIs) {
    PayloadTargets block;
    // Text beside child elements is dropped, but a leaf keeps its blanks. The comment and the
    // CDATA section inside A must not split or shorten its value, and the empty element still
    // yields an entry with an empty value.
    block.read("\n<Nutzdaten>" + inRoot("<G>lost<A> M&amp;ü<!-- -->€𝄞<![CDATA[<]]> </A>lost<B> </B><Größe/></G>")
               + "</Nutzdaten>");
    EXPECT_THAT(listValues(block.daten), ElementsAre("/G/A 1.1= M&ü€𝄞< ", "/G/B 1.1= ", "/G/Größe 1.1="));
}

TEST(EXMLReader, ListsViolationsOfTheLayout) {
    const std::string xsi = R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:schemaLocation="a b")";
    // A code appears once per offending element, however many attributes are wrong: B has x and y
    // but adds one code. The xsi attributes pass on the root and are refused on A; alias passes on
    // a leaf but not on the root or on Anhaenge.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"<E77 version='1' art='x' rabeId='' verifikationsId=''" + xsi + "><A alias='' referenzId=''/></E77>", ""},
        {"<E77 version=''/>", "versionNotSet "},
        {"<E77 alias='1' bar='2'/>", "versionNotSet invalidAttributesPresent "},
        {inRoot("<A" + xsi + "/><B alias='' x='' y=''/>"), "invalidAttributesPresent invalidAttributesPresent "},
        {inRoot("<Anhaenge/><Anhaenge version='1' alias=''/>"), "anhaengeVersionNotSet invalidAttributesPresent "}};
    for (const auto& [payload, expected] : cases) {
        PayloadTargets block;
        block.read(payload);
        std::string codes;
        for (const ReadingError& error : block.errors) {
            codes += error.code + " ";
        }
        EXPECT_EQ(codes, expected) << payload;
    }
}

TEST(EXMLReader, TakesAliasesOfLeavesAndRabeDataOnRequest) {
    const std::string payload =
        "<E77 version='1' rabeId='r' verifikationsId='v'><G alias='g'><A/><B alias='b' referenzId='7'/><C/></G></E77>";
    PayloadTargets plain;
    plain.read(payload);
    // The alias of the group G is passed over, and the leaves A and C get no entry because they
    // carry none.
    EXPECT_THAT(listValues(plain.aliases), ElementsAre("/G/B 1.1=b"));
    EXPECT_THAT(listValues(plain.referenzIds), IsEmpty());
    EXPECT_EQ(plain.rabeId, "");

    PayloadTargets rabe;
    rabe.read(payload, {.readRabeDaten = true});
    EXPECT_THAT(listValues(rabe.referenzIds), ElementsAre("/G/B 1.1=7"));
    EXPECT_EQ(rabe.rabeId + rabe.verifikationsId, "rv");
}

TEST(EXMLReader, ReadsARootThatIsAGroupAndAttachmentsBesideIt) {
    PayloadTargets block;
    // Two top-level elements are not well-formed XML by themselves, so this input needs
    // wrapInNutzdaten. The root element doubles as the first group and takes its path name from
    // rootPathName, which turns Root into /Form.
    block.read("<Root version='3'><A>1</A></Root><Anhaenge version='2'><D>x</D><D>y</D></Anhaenge>",
               {.defaultArt = "Art", .rootGroupLevelAsRoot = true, .rootPathName = "Form", .wrapInNutzdaten = true});
    EXPECT_THAT(listValues(block.daten),
                ElementsAre("/Anhaenge/Anhaenge/D 1.1.1=x", "/Anhaenge/Anhaenge/D 1.1.2=y", "/Form/A 1.1=1"));
    EXPECT_EQ(block.art + block.version + block.anhaengeVersion, "Art32");
}

TEST(EXMLReader, LogsFieldsButNoValuesInDetail) {
    PayloadTargets block;
    block.logger.detail = true;
    // This value is there before the read and still shows up in the logged test case. Its two
    // indices go to the first and the last step of the path, B stays without one, and the 2
    // appears in the leading brackets.
    block.daten.addWert(RtExternalIdentifier("/A/B/C", {4, 5}, 2), "secret");
    block.read(inRoot("<G><H>secret</H></G>"));
    EXPECT_THAT(block.logger.lines,
                ElementsAre("debug: Fuege Element '/G/H' mit Indices [1,1] und Wert hinzu.",
                            R"(debug: Ergebnis des eXML-Readers (E77_2025): <Testfall aktiv="ja" nr="0" )"
                            R"(beschreibung="Datenartversion laut eXML-Reader: E77-2025" methodName="checkAll"><Daten>)"
                            R"(<Feld name="/[2]/A[4]/B[]/C[5]"/><Feld name="/[]/G[1]/H[1]"/></Daten>)"
                            "<Ergebnis></Ergebnis></Testfall>"));
}

TEST(EXMLReader, KeepsWhatItReadBeforeAParseFailure) {
    PayloadTargets block;
    EXPECT_THAT([&] { block.read(""); }, ThrowsMessage<std::runtime_error>(HasSubstr("duerfen nicht leer sein")));
    // The end of A was reached before the input broke off, so its value stays; B was never closed
    // and leaves nothing.
    EXPECT_THAT([&] { block.read("<E77 version='1'><G><A>1</A><B>2"); },
                ThrowsMessage<XMLException>(StartsWith("Fehler beim Parsen des eXMLs: ")));
    EXPECT_THAT(listValues(block.daten), ElementsAre("/G/A 1.1=1"));
    EXPECT_THAT(block.logger.lines, ElementsAre(StartsWith("error: ")));
}

TEST(EXMLReader, RefusesDocumentTypesAndDeepNesting) {
    const std::string kDocumentType = "Deklaration des Dokumenttyps \"E77\" nicht zulaessig";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"<!DOCTYPE E77 [<!ENTITY e 'boom'>]>" + inRoot("<A>&e;</A>"), kDocumentType},
        {" <!DOCTYPE E77 SYSTEM 'file:///etc/hostname'>" + inRoot("<A>1</A>"), kDocumentType},
        {inRoot(nested(256)), "256 Ebenen"}};
    for (const auto& row : cases) {
        EXPECT_THAT([&] { PayloadTargets().read(row.first); }, ThrowsMessage<XMLException>(HasSubstr(row.second)));
    }
    // The root element counts as a level too: 255 nested elements make 256 levels, the deepest
    // that passes.
    EXPECT_NO_THROW(PayloadTargets().read(inRoot(nested(255))));
}

}  // namespace
}  // namespace vestrarules_54_0
