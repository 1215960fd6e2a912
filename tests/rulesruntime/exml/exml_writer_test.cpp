/*
 * Fills a PayloadTargets, by hand or through the reader, and compares the text the writer makes of
 * it under a small form model. The model decides order, allowed fields and which fields are left
 * out; the data type description supplies root name, namespaces and versions. Data or options that
 * cannot be expressed raise std::invalid_argument.
 */
#include "rulesruntime/exml/exml_writer.h"

#include <array>

#include <gmock/gmock.h>

#include "rulesruntime/meta/meta_datenart.h"
#include "tests/rulesruntime/exml/payload_targets.h"

namespace vestrarules_54_0 {
namespace {

// The order of the entries matters: the expected texts follow it, with the fields of a group
// before its subgroups. Within SE that means Z, Nr, Einz, Bet.
constexpr std::array kGroups{MetaContainerSatz{"/SE", 9},    MetaContainerSatz{"/SE/Einz", 9},
                             MetaContainerSatz{"/SE/Bet"},   MetaContainerSatz{"/ER"},
                             MetaContainerSatz{"/Anhaenge"}, MetaContainerSatz{"/Anhaenge/Anhaenge"}};
constexpr std::array kFields{MetaFeldSatz{"Z", "/SE/Z"},
                             MetaFeldSatz{"Nr", "/SE/Nr"},
                             MetaFeldSatz{.uniqueName = "T", .pfadName = "/SE/T", .transientField = true},
                             MetaFeldSatz{"A", "/SE/Einz/A"},
                             MetaFeldSatz{"B", "/SE/Einz/B"},
                             MetaFeldSatz{"N", "/SE/Bet/N"},
                             MetaFeldSatz{"R", "/ER/R"},
                             MetaFeldSatz{"D", "/Anhaenge/Anhaenge/D"}};
constexpr std::array kRabe{Annotation{"RABE_DV", "true"}};

auto failsWith(const std::string& text) {
    return testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(text));
}

std::string inRoot(const std::string& content) {
    return R"(<E77 xmlns="urn:form" version="2025">)" + content + "</E77>";
}

class EXMLWriterTest : public testing::Test {
protected:
    void add(const char* path, const IndexVector& indices, const char* text = "x") {
        block_.daten.addWert(IdentifierView(path, indices), text);
    }

    // The meta data is built anew for each call, so a test can change datenart_ between two writes
    // and see the effect. The fixture's block_ serves both as the source of values and as the
    // source of the Rabe attributes.
    std::string write(const XMLWriterModus& modus = {}, const ZusatzDaten* zusatzDaten = nullptr) {
        const MetaDatenartVZApp meta(datenart_, kFields, kGroups);
        return EXMLWriter(meta).write(block_.daten, zusatzDaten, &block_, modus, block_.logger);
    }

    // Root name, namespace and version are repeated in inRoot, so a change here needs the same
    // change there.
    MetaDatenartBeschreibung datenart_{.appVersion = "2025",
                                       .eXMLRootElementName = "E77",
                                       .eXMLSchemaSpecificationVersion = "2.0",
                                       .dvlNamespace = "urn:form",
                                       .anhaengeVersion = "2",
                                       .anhaengeNamespace = "urn:files"};
    PayloadTargets block_;
};

TEST_F(EXMLWriterTest, WritesWhatWasReadInTheOrderOfTheForm) {
    EXPECT_EQ(write(), inRoot(""));
    block_.read(
        inRoot("<ER><R/></ER>"
               "<SE><Bet><N>a&lt;b</N></Bet><Einz><B>1</B></Einz><Nr>2</Nr><Einz><B>3</B><A>4</A></Einz></SE>"
               "<SE><Einz><A>5</A><A>6</A></Einz><T>transient</T><Nr>7</Nr><Bet/><Z>8</Z></SE>"));
    // Fields and groups are sorted into model order, but repeated ones keep their sequence: the
    // Einz with B=1 stays ahead of the one with 4 and 3. The transient T and the empty group Bet
    // disappear, while the empty field R is written.
    EXPECT_EQ(write(),
              inRoot("<SE><Nr>2</Nr><Einz><B>1</B></Einz><Einz><A>4</A><B>3</B></Einz><Bet><N>a&lt;b</N></Bet></SE>"
                     "<SE><Z>8</Z><Nr>7</Nr><Einz><A>5</A><A>6</A></Einz></SE><ER><R></R></ER>"));
    EXPECT_THAT(write({.escapeValues = false}), testing::HasSubstr("<N>a<b</N>"));
}

TEST_F(EXMLWriterTest, ReportsTheInnermostGapFirst) {
    add("/SE/Nr", {1, 1});
    add("/SE/Nr", {3, 1});
    EXPECT_THAT([&] { write(); }, failsWith("The given data contains gaps (see /SE)."));
    // Now SE 2, the first Z of SE 3 and the first Einz of SE 3 are all missing. The message has to
    // name /SE/Einz, although the gap in SE still exists.
    add("/SE/Z", {3, 2});
    add("/SE/Einz/A", {3, 2, 1});
    EXPECT_THAT([&] { write(); }, failsWith("(see /SE/Einz)."));
}

TEST_F(EXMLWriterTest, RefusesWhatAPayloadCannotHold) {
    const ZusatzDaten extra{{"key", "value"}};
    EXPECT_THAT([&] { write({}, &extra); }, failsWith("'zusatzDaten' must be empty or null."));
    EXPECT_THAT([&] { write({.vorsatz = "v"}); }, failsWith("'vorsatz' inside"));
    add("/SE/Unknown", {1, 1});
    EXPECT_THAT([&] { write(); }, failsWith("The field identifier '/SE/Unknown' is not modelled in the meta data."));
    // The unknown field is still in the data, so this message also shows that the model is checked
    // before the fields.
    datenart_.z47dv = false;
    EXPECT_THAT([&] { write(); }, failsWith("must not correspond to an H model."));
}

TEST_F(EXMLWriterTest, WritesRabeAttributesEscapedAndOnlyForADataTypeThatHasThem) {
    block_.read(R"(<E77 version="1" rabeId="a&quot;b" verifikationsId="v"><ER><R referenzId="&amp;">1</R></ER></E77>)",
                {.readRabeDaten = true});
    // The attributes were read into block_ but stay out of the text until the data type carries
    // the RABE_DV annotation.
    EXPECT_EQ(write(), inRoot("<ER><R>1</R></ER>"));
    datenart_.annotations = kRabe;
    // Reading resolved the entities, so the writer has to escape the quote and the ampersand
    // again.
    EXPECT_EQ(write(), R"(<E77 xmlns="urn:form" version="2025" rabeId="a&quot;b" verifikationsId="v">)"
                       R"(<ER><R referenzId="&amp;">1</R></ER></E77>)");
}

TEST_F(EXMLWriterTest, PutsAttachmentsBehindTheForm) {
    add("/Anhaenge/Anhaenge/D", {1, 1, 1});
    add("/ER/R", {1, 1});
    datenart_.eXMLSchemaSpecificationVersion = "1.8";
    EXPECT_EQ(write(), inRoot("<ER><R>x</R></ER>")
                           + R"(<Anhaenge xmlns="urn:form" version="2"><Anhaenge><D>x</D></Anhaenge></Anhaenge>)");

    // With both settings changed, ER itself becomes the root in place of E77, and the attachments
    // use their own namespace and lose the inner Anhaenge level.
    datenart_.eXMLSchemaSpecificationVersion = "2.0";
    datenart_.eXMLRootGroupLevelAsRoot = true;
    EXPECT_EQ(write(), R"(<ER xmlns="urn:form" version="2025"><R>x</R></ER>)"
                       R"(<Anhaenge xmlns="urn:files" version="2"><D>x</D></Anhaenge>)");
}

}  // namespace
}  // namespace vestrarules_54_0
