#include <gmock/gmock.h>

#include "tests/rulesruntime/ledger.h"
#include "tests/rulesruntime/values/flagged_number.h"

namespace vestrarules_54_0::ledger {
namespace {

Validation threeRows() {
    return {{{"/Main/Row/Amount 1 1 1", "10,00"},
             {"/Main/Row/Price 1 1 1", "2,00"},
             {"/Main/Row/Label 1 2 1", "b"},
             {"/Main/Row/Amount 1 3 1", "5,00"},
             {"/Main/Row/Price 1 3 1", "2,00"},
             {"/Main/Total 1 1", "x"}}};
}

TEST(Combining, EmptyRowsLeaveTheResultOpenAndARejectedOneVoidsIt) {
    threeRows().run([](auto& controller) {
        const auto amounts = refs({"Amount@-2@1@1-99@1"});
        const auto prices = refs({"Price@-2@1@1-99@1"});
        EXPECT_EQ(describe(controller.sumValues({}, amounts)), "15 G");
        EXPECT_EQ(describe(controller.sumValues({}, refs({"Amount@-2@1@1@1", "Price@-2@1@3@1"}))), "12");
        EXPECT_EQ(describe(controller.sumValues({}, refs({"Amount@-2@1@1@1", "Total@-2@1@1"}))), "0 N");
        EXPECT_EQ(describe(controller.sumOfProducts({}, refs({"Amount@-2@1@1-99@1", "Price@-2@1@1-99@1"}))), "30 GS");
        EXPECT_EQ(describe(controller.minNumberOfFields({}, amounts)), "5 S");
        EXPECT_EQ(controller.getFirstNumber({}, refs({"Amount@-2@1@2-99@1"})).getInt(), 5);
        EXPECT_EQ(describe(controller.countGiven({}, amounts)), "2 G");
        EXPECT_EQ(describe(controller.countDifferentNumbers({}, prices)), "1 G");
        EXPECT_EQ(describe(controller.countEqualNumber(flagged("5"), {}, amounts)), "1 G");
        EXPECT_EQ(describe(controller.countGivenInCollection(
                      {}, {{ref("/Main/Row@-2@1@1-99"), refs({"Amount@-2@1@1-99@1", "Price@-2@1@1-99@1"})}})),
                  "2 G");
    });
}

TEST(Combining, ARejectedAmountVoidsTheSumAlsoAsTheOnlyEntryOfTheLastRow) {
    Validation{{{"/Main/Row/Amount 1 1 1", "10,00"}, {"/Main/Row/Amount 1 2 1", "x"}}}.run(
        [](auto& controller) { EXPECT_TRUE(controller.sumValues({}, refs({"Amount@-2@1@1-99@1"})).isNotExistent()); });
}

TEST(Combining, AnExtremeOfARejectedAmountDoesNotExist) {
    const std::array operands{flagged("0"), flagged("0 N")};
    EXPECT_TRUE(RuntimeController::maxWert(operands).isNotExistent());
    EXPECT_TRUE(RuntimeController::minWert(operands).isNotExistent());
}

}  // namespace
}  // namespace vestrarules_54_0::ledger
