/*
 * Unpacks the embedded schemas and tests the form schema with a real Xerces parser. The fixture
 * loads the schema once into the parser's cache, and each check then wraps a fragment in the
 * form's root element and counts the errors. The largest test sends the same samples through the
 * schema and through the runtime's formal check, which must agree for every format tested. That
 * keeps two separate descriptions of a format from drifting apart.
 */
#include "form/resources.h"

#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/SAXParser.hpp>
#include <xercesc/validators/common/Grammar.hpp>

#include "form/meta_tesk_e77_2025.h"
#include "util/compression.h"
#include "util/concat.h"
#include "util/xml/xerces_session.h"

namespace tesk_e77_2025 {
namespace {

using namespace vestrarules_54_0;
using testing::StartsWith;

// Both the success of unpacking and the recorded size are checked, so a size that no longer fits
// its data fails here. EXPECT is used because ASSERT cannot leave a function that returns a value.
std::string textOf(const Resource& resource) {
    const tesk::util::Inflated inflated = tesk::util::uncompress(resource.compressed, resource.inflatedSize);
    EXPECT_TRUE(inflated.ok());
    EXPECT_EQ(inflated.text.size(), resource.inflatedSize);
    return inflated.text;
}

const IMetaDatenartVZApp& meta() {
    return Meta_tesk_e77_2025::getInstance();
}

class FormSchema : public testing::Test {
protected:
    FormSchema() {
        // The settings have to be in place before the grammar is loaded and the first payload
        // parsed. Val_Always makes the parser validate even though the payloads name no schema
        // themselves.
        parser_.setDoNamespaces(true);
        parser_.setDoSchema(true);
        parser_.setValidationSchemaFullChecking(true);
        parser_.setValidationScheme(xercesc::SAXParser::Val_Always);
        // Together with the last argument of loadGrammar, which puts the grammar in the cache,
        // this lets later parses find the schema by its namespace.
        parser_.useCachedGrammarInParse(true);
        // Needs a name of its own, since the input source reads from this buffer while the grammar
        // is loaded.
        const std::string schema = textOf(formSchema());
        EXPECT_NE(parser_.loadGrammar(sourceOf(schema), xercesc::Grammar::SchemaGrammarType, true), nullptr);
        EXPECT_EQ(parser_.getErrorCount(), 0);
    }

    // Content and attributes go in as raw markup, so a caller can pass whole elements. The default
    // version can be replaced to test a wrong one.
    bool accepts(const std::string& content, const std::string& attributes = "version='2025'") {
        const std::string payload = "<E77 xmlns='" + std::string(meta().getBeschreibung().dvlNamespace) + "' "
                                    + attributes + ">" + content + "</E77>";
        // No error handler is installed; the result shows in the error count, which starts again
        // with each parse. One parser can therefore check many payloads in turn.
        parser_.parse(sourceOf(payload));
        return parser_.getErrorCount() == 0;
    }

private:
    // The source points into the text without copying it, so the string must live until parsing is
    // done.
    static xercesc::MemBufInputSource sourceOf(const std::string& text) {
        return {reinterpret_cast<const XMLByte*>(text.data()), text.size(), "memory"};
    }

    // Declared before the parser so that Xerces is started first and shut down last.
    tesk::util::xml::XercesSession session_;
    xercesc::SAXParser parser_;
};

/// The value inside the elements that lead to the field.
std::string nested(const FormElement& field, std::string xml) {
    // Works from the field outwards, wrapping the text so far in one more element at each step, up
    // to the element without a parent.
    for (const FormElement* element = &field; element != nullptr; element = element->parent) {
        const std::string name(letzterPfadteil(element->path));
        // An element with index fields needs its key as first child. For a field below /SE the
        // result begins <SE><Beteiligter>1</Beteiligter>. If the field is itself the key, the
        // sample takes that place and no second key is added.
        const bool needsKey = !element->indexFields.empty() && !field.isIndexField;
        xml = tesk::util::concat("<", name, ">", needsKey ? "<Beteiligter>1</Beteiligter>" : "", xml, "</", name, ">");
    }
    return xml;
}

// The formal check reports a refusal by throwing std::runtime_error. Exceptions not derived from
// it are passed on and fail the test, so they cannot pass for a refused value.
bool passesFormalCheck(const IMetaFeld& field, const std::string& value) {
    try {
        field.getWertParams("Validierung", {value});
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

TEST(Resources, AreTheThreeSchemas) {
    EXPECT_THAT(textOf(envelopeSchema()), StartsWith("<?xml"));
    EXPECT_THAT(textOf(payloadSchema()), StartsWith("<xs:schema"));
    EXPECT_THAT(textOf(formSchema()), testing::HasSubstr("<!-- E77 - 2025 - 5.0 -->"));
    EXPECT_THAT(std::vector(formSchema().compressed.begin(), formSchema().compressed.begin() + 2),
                testing::ElementsAre(0x78, 0xDA));
}

TEST_F(FormSchema, KnowsTheStructureOfThePayload) {
    const std::string partner = "<SE><Beteiligter>1</Beteiligter></SE>";
    // The first payload is the accepted model, with two partners told apart by their keys. The
    // refused ones each break one rule: a repeated partner key, a missing key, an annex given
    // twice, annexes in the wrong order, a field the sender may not deliver, and a wrong version.
    EXPECT_TRUE(accepts("<EUER><Allg alias='a'><E6000016 referenzId='r'>Max</E6000016></Allg></EUER>" + partner
                        + "<SE><Beteiligter>2</Beteiligter></SE><ER><Beteiligter>1</Beteiligter></ER>"));
    EXPECT_FALSE(accepts(partner + partner));
    EXPECT_FALSE(accepts("<SE/>"));
    EXPECT_FALSE(accepts("<EUER/><EUER/>"));
    EXPECT_FALSE(accepts("<SZ/><EUER/>"));
    EXPECT_FALSE(accepts("<Vorsatz><Bundesfinanzamtsnummer>9181</Bundesfinanzamtsnummer></Vorsatz>"));
    EXPECT_FALSE(accepts("", "version='2024'"));
}

// The schema knows no greatest amounts, calendars or check digits, so the samples stay clear of those.
TEST_F(FormSchema, AgreesWithTheFormalCheckOnEveryFormat) {
    // Many samples come in near pairs that differ in one property, such as 9,99 and 10,00, 10,00
    // and 01,00, or 1,5 and 1.50. Adding one is fine if both checks can judge it by its form
    // alone.
    const std::string samples[] = {"0",
                                   "1",
                                   "2",
                                   "3",
                                   "01",
                                   "007",
                                   "77",
                                   "110",
                                   "2025",
                                   "01067",
                                   "123456",
                                   "-1",
                                   "0,00",
                                   "0,05",
                                   "9,99",
                                   "10,00",
                                   "01,00",
                                   "-0,00",
                                   "-0,50",
                                   "-12,00",
                                   "1,5",
                                   "1.50",
                                   "1234567890123,00",
                                   "31.12.2025",
                                   "31.12.",
                                   "1.1.2025",
                                   "32.01.2025",
                                   "S",
                                   "A1B",
                                   "a\nb",
                                   std::string(26, 'x'),
                                   std::string(1000, 'x')};
    // Formats are told apart by address, so the first field met with a format represents the
    // others that share it.
    std::set<const IFormatDefinition*> seen;
    for (const FormElement& element : meta().getValidierung().getElements()) {
        // The test for a field comes first, so groups do not enter the set.
        if (!element.isField || !seen.insert(element.format).second) {
            continue;
        }
        const IMetaFeld& field = meta().getValidierung().getMetaFeld(element);
        // These formats were already added to the set, so they count among the 41 although no
        // sample is tried on them.
        if (getFormatTyp(*field.getSatz().format) == FormatTyp::Vordefiniert) {
            continue;
        }
        for (const std::string& sample : samples) {
            EXPECT_EQ(accepts(nested(element, sample)), passesFormalCheck(field, sample))
                << element.name << " = " << sample;
        }
    }
    EXPECT_EQ(seen.size(), 41U);
}

}  // namespace
}  // namespace tesk_e77_2025
