/*
 * Checks whether field values belong to given texts, to the values of other fields, to predefined
 * types or to categories, and whether deliveries can be told apart. Each test stores entries in a
 * Validation and asks the controller within run. A question and its negated partner are not
 * complements, since a field without a value can get False from both.
 */
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "tests/rulesruntime/ledger.h"

namespace vestrarules_54_0::ledger {
namespace {

using enum RuleResult;

TEST(Membership, AFieldWithoutAValueIsNeitherInsideNorOutside) {
    Validation{{{"/Main/Kind 1 1", "2"}}}.run([](auto& controller) {
        const std::array large{QUOString("large")};
        // Kind holds 2, whose Size is large; without the arrow the value 2 itself is compared, so
        // it is not in the list.
        EXPECT_EQ(controller.isValueIn({}, ref("Kind@-2@1@1->Size"), large), True);
        EXPECT_EQ(controller.isValueNotIn({}, ref("Kind@-2@1@1"), large), True);
        // An empty field and an attribute without a value fail both questions, so neither method
        // may be replaced by negating the other.
        for (const char* reference : {"Name@-2@1@1", "Kind@-2@1@1->Colour"}) {
            EXPECT_EQ(controller.isValueIn({}, ref(reference), large), False);
            EXPECT_EQ(controller.isValueNotIn({}, ref(reference), large), False);
        }
    });
}

TEST(Membership, NumberFieldsCompareAsNumbers) {
    Validation{{{"/A/Key 1 1", "007"}, {"/A/Key 2 1", "8"}, {"/B/Key 1 1", "7"}}}.run([](auto& controller) {
        const auto a = refs({"KeyA@-2@1-2@1"});
        const auto b = refs({"KeyB@-2@1-2@1"});
        // 007 and 7 are equal as numbers but would differ as texts. The second KeyB is empty and
        // leaves this answer open, whereas in the other direction the 8 without a partner settles
        // it as False.
        EXPECT_EQ(controller.areAllValuesIn({}, b, a), Undetermined);
        EXPECT_EQ(controller.areAllValuesIn({}, a, b), False);
        EXPECT_EQ(controller.isAnyValueIn({}, b, a), True);
        EXPECT_EQ(controller.isAnyValueNotIn({}, b, a), False);
        EXPECT_EQ(controller.areValuesNotUnique({}, a), False);
        EXPECT_EQ(controller.areValuesNotUnique({}, refs({"KeyA@-2@1-2@1", "KeyB@-2@1@1"})), True);
    });
}

TEST(Membership, ATextIsTestedAgainstAPredefinedType) {
    Validation{{{"/Main/Name 1 1", "DE89370400440532013000"}}}.run([](auto& controller) {
        EXPECT_EQ(controller.isValidPredefined({}, ref("Name@-2@1@1"), "IBAN"), True);
        EXPECT_EQ(controller.isInvalidPredefined({}, ref("Name@-2@1@1"), "BIC"), True);
        // An empty field is not reported as invalid, so a missing entry does not count as a
        // malformed one.
        EXPECT_EQ(controller.isInvalidPredefined({}, ref("Label@-2@1@1@1"), "BIC"), False);
    });
}

TEST(Membership, AValueIsInACategoryOnlyByTheTableOfItsField) {
    const std::vector<QUOString> nw{QUOString("NW")};
    const std::vector<QUOString> by{QUOString("BY")};
    const std::vector<QUOString> open{QUOString::undeterminedString};
    const std::vector<QUOString> absent{QUOString::notExistentString};
    const std::vector<QUOString> large{QUOString("large")};
    // Place in second position does not help, as the first reference decides. A missing reference,
    // an empty field or an open category gives False, not Undetermined.
    const std::vector<std::tuple<std::string_view, std::vector<FieldRef>, std::vector<QUOString>, RuleResult>> cases = {
        {"in the category", refs({"Place@-2@1@1"}), nw, True},
        {"in another category", refs({"Place@-2@1@1"}), by, False},
        {"only the first reference counts", refs({"Name@-2@1@1", "Place@-2@1@1"}), nw, False},
        {"an open category", refs({"Place@-2@1@1"}), open, False},
        {"a category that does not exist", refs({"Place@-2@1@1"}), absent, False},
        {"an empty field", refs({"Place@-2@2@1"}), nw, False},
        {"a list that is no table", refs({"Kind@-2@1@1"}), large, False},
        {"a field that is no list", refs({"Name@-2@1@1"}), nw, False},
        {"no reference", refs({}), nw, False},
    };
    // Name holds the very text NW and Kind has the size large, so comparing plain texts or other
    // list attributes would give True where False is expected.
    Validation{{{"/Main/Place 1 1", "K"}, {"/Main/Kind 1 1", "2"}, {"/Main/Name 1 1", "NW"}}}.run(
        [&](auto& controller) {
            for (const auto& [name, references, categories, expected] : cases) {
                EXPECT_EQ(controller.isValueInCategories({}, references, categories), expected) << name;
            }
        });
}

TEST(Membership, DeliveriesMustBeToldApartByTheirIndexFields) {
    const std::vector<std::tuple<std::string_view, const IMetaDataValidierung*, std::string_view, bool>> cases = {
        {"numbered by their index", &meta(), "4", true},
        {"two numbers", &keyedMeta(), "5", true},
        {"one number twice", &keyedMeta(), "4", false},
    };
    for (const auto& [name, form, second, expected] : cases) {
        SCOPED_TRACE(name);
        // The two deliveries are d3 and d5, and just the second number varies. With meta() equal
        // numbers are accepted; with keyedMeta() the numbers themselves have to differ.
        Validation validation{{{"/Usb/No 1 1 d3", "4"}, {"/Usb/No 1 1 d5", std::string(second)}}};
        validation.form = form;
        validation.logger.detail = true;
        validation.run([&](auto& controller) { EXPECT_EQ(controller.checkUsbIndexFields(), expected); });
        // The result alone does not tell why the check failed, so the logged reason is tested too,
        // and it must be absent when the deliveries pass.
        const auto reason = testing::HasSubstr("da nicht alle USB Index Felder korrekt angegeben sind.");
        if (expected) {
            EXPECT_THAT(validation.logger.lines, testing::Not(testing::Contains(reason)));
        } else {
            EXPECT_THAT(validation.logger.lines, testing::Contains(reason));
        }
    }
}

}  // namespace
}  // namespace vestrarules_54_0::ledger
