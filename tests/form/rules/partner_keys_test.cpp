/*
 * Tests the keys that tie the SE, AVSE and ER annexes to a partner: they must be present, unique
 * and accompanied by other values. It also shows how a rejected key affects the rules that pair
 * annexes, and that key errors are formal errors. The tests change the same return from
 * partnership().
 */
#include <gtest/gtest.h>

#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

/// Three partners, of whom the first two have all three annexes.
Values partnership() {
    Values values = minimalPartnership() + minimalPartner(1) + minimalPartner(2) + minimalPartner(3);
    // The third partner is left with just an SE, so tests can add a further AVSE or ER as instance
    // 3.
    for (const int instance : {1, 2}) {
        const std::string key = std::to_string(instance);
        values = values + inInstance(instance, {{Beteiligter_0, key}, {E6500001, "Muster"}, {E6500003, "9181"},
                                                {Beteiligter_1, key}, {E6600001, "Muster"}, {E6600003, "9181"}});
    }
    return values;
}

TEST(PartnerKeys, AreRequiredAndUnique) {
    // Every holder of a repeated key is reported, the first included, while the differing key
    // between them is not. Keys compare as numbers, so 001 equals 1. The findings come in the
    // order SE, AVSE, ER, whatever the order of the changes.
    expectFindings(partnership(), {
        {"missing", inInstance(2, {{Beteiligter_1, ""}, {Beteiligter_0, ""}, {Beteiligter_2, ""}}),
         {"mandatoryField Beteiligter_2 instance 2", "mandatoryField Beteiligter_0 instance 2",
          "mandatoryField Beteiligter_1 instance 2"}},
        {"twice, and a third that differs", inInstance(3, {{Beteiligter_2, "1"}}),
         {"uniqueIndex Beteiligter_2", "uniqueIndex Beteiligter_2 instance 3"}},
        {"leading zeros make no other key", inInstance(2, {{Beteiligter_0, "001"}, {Beteiligter_1, "01"}}),
         {"uniqueIndex Beteiligter_0", "uniqueIndex Beteiligter_0 instance 2",
          "uniqueIndex Beteiligter_1", "uniqueIndex Beteiligter_1 instance 2"}},
        {"faulty keys are neither missing nor equal", {{Beteiligter_1, "x"}, {Beteiligter_1, "x", 1, 2}},
         {"zahlHatUngueltigeZeichen Beteiligter_1", "zahlHatUngueltigeZeichen Beteiligter_1 instance 2"}},
    });
}

TEST(PartnerKeys, DoNotStandAlone) {
    // The section filter removes the pairing rules, which would object to the sparse annexes, but
    // keeps formal errors. A value that is itself faulty still counts as company for the key.
    expectFindings(partnership(), {
        {"in each annex", inInstance(4, {{Beteiligter_1, "4"}, {Beteiligter_0, "4"}, {Beteiligter_2, "4"}}),
         {"solitaryIndex Beteiligter_2 instance 4", "solitaryIndex Beteiligter_0 instance 4",
          "solitaryIndex Beteiligter_1 instance 4"}},
        {"any row of any group will do", inInstance(3, {{Beteiligter_1, "3"}, {E6607730, "Korrektur", 7}}), {}},
        {"so will a faulty value", inInstance(3, {{Beteiligter_1, "3"}, {E6600830, "x"}}),
         {"zahlHatUngueltigeZeichen E6600830 instance 3"}},
        {"a duplicate is not reported again", inInstance(3, {{Beteiligter_1, "2"}}),
         {"uniqueIndex Beteiligter_1 instance 2", "uniqueIndex Beteiligter_1 instance 3"}},
    }, {.within = {"/EUER"}});
}

TEST(PartnerKeys, SilenceTheRulesThatPairAnnexesOnceRejected) {
    // The first AVSE now disagrees with its SE, which gives a pairing finding whose disappearance
    // can be observed.
    const Values otherName = partnership() + Values{{E6500001, "Meier"}};
    EXPECT_EQ(findingsOf(otherName), Findings{"651011 E6500001"});
    // The repeated SE key suppresses 651011 although the names still differ. The parentheses keep
    // the macro from splitting the list at its comma.
    EXPECT_EQ(findingsOf(otherName + inInstance(3, {{Beteiligter_2, "1"}})),
              (Findings{"uniqueIndex Beteiligter_2", "uniqueIndex Beteiligter_2 instance 3"}));

    // An SE without a key is nobody's, so the AVSE does lack one.
    EXPECT_EQ(findingsOf(otherName + Values{{Beteiligter_2, ""}}),
              (Findings{"mandatoryField Beteiligter_2", "651003 Beteiligter_0"}));
}

TEST(PartnerKeys, AreFormalErrorsAndSoNotAmongTheHints) {
    // The third ER holds nothing but its key.
    const Values solitary = partnership() + inInstance(3, {{Beteiligter_1, "03"}});
    const auto findings = validate(solitary);
    // Calling front() on an empty vector is undefined, so the test must end here if nothing was
    // found.
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(findings.front().ruleName, "formalePruefung");
    EXPECT_EQ(findings.front().ruleNumber, "solitaryIndex");

    // E6000604 adds a hint, so the result shows that hints still arrive while the solitary key is
    // left out.
    EXPECT_EQ(findingsOf(solitary + Values{{E6000604, "2"}}, {.hintsOnly = true}), Findings{"600031 E6000604 hint"});
}

}  // namespace
}  // namespace tesk_e77_2025::test
