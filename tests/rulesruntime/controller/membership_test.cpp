#include <gmock/gmock.h>

#include "tests/rulesruntime/ledger.h"

namespace vestrarules_54_0::ledger {
namespace {

using enum RuleResult;

TEST(Membership, AFieldWithoutAValueIsNeitherInsideNorOutside) {
    Validation{{{"/Main/Kind 1 1", "2"}}}.run([](auto& controller) {
        const std::array large{QUOString("large")};
        EXPECT_EQ(controller.isValueIn({}, ref("Kind@-2@1@1->Size"), large), True);
        EXPECT_EQ(controller.isValueNotIn({}, ref("Kind@-2@1@1"), large), True);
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
        EXPECT_EQ(controller.isInvalidPredefined({}, ref("Label@-2@1@1@1"), "BIC"), False);
    });
}

}  // namespace
}  // namespace vestrarules_54_0::ledger
