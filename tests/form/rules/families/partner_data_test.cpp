/*
 * Tests the partner data that the SE, AVSE and ER annexes repeat: which fields are required, and
 * which must agree with the SE of the same key. Both tests change the return built by
 * partnership(), whose annexes for one partner stand in different instances, so a comparison by
 * position instead of key would show.
 */
#include <gtest/gtest.h>

#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

/// Partner 7 has the second SE and the first AVSE and ER.
Values partnership() {
    // The values for instance 2 replace the key and name from minimalPartner(2), because the later
    // value holds. The keys 7 and 007 must count as equal.
    return minimalPartnership() + minimalPartner(1) + minimalPartner(2)
           + inInstance(2, {{Beteiligter_2, "7"}, {E6300001, "Meier"}, {E6300002, "9181012345678"},
                            {E6300004, "86095742719"}})
           + Values{{Beteiligter_0, "007"}, {E6500001, "Meier"}, {E6500002, "9181012345678"}, {E6500003, "9181"},
                    {E6500004, "86095742719"},
                    {Beteiligter_1, "7"}, {E6600001, "Meier"}, {E6600002, "9181012345678"}, {E6600003, "9181"},
                    {E6600004, "86095742719"}};
}

TEST(PartnerData, NameThePartnerAndTheTaxOffice) {
    // Clearing an optional field on one side also draws no mismatch, so a comparison needs both
    // values. The name of 26 letters differs from Meier but draws just its length error.
    expectFindings(partnership(), {
        {"SE", {{E6300001, ""}, {E6300003, ""}, {E6300005, ""}, {E6300003, "", 1, 2}},
         {"631010 E6300001", "631015 E6300003", "631015 E6300003 instance 2", "631020 E6300005"}},
        {"AVSE", {{E6500001, ""}, {E6500003, ""}}, {"651010 E6500001", "651015 E6500003"}},
        {"ER", {{E6600001, ""}, {E6600003, ""}}, {"661010 E6600001", "661015 E6600003"}},
        {"the other two are optional", {{E6500002, ""}, {E6600004, ""}, {E6300004, "", 1, 2}}, {}},
        {"a faulty name is neither missing nor different", {{E6600001, std::string(26, 'M')}},
         {"stringZuLang E6600001"}},
    });
}

TEST(PartnerData, AgreeWithTheSeOfTheSameKey) {
    // In the case on the order of keys, the second ER has key 10 and the first key 7. As text
    // \"10\" sorts before \"7\", so instance 2 is reported first.
    expectFindings(partnership(), {
        {"letter for letter", {{E6300001, "meier", 1, 2}}, {"651011 E6500001", "661011 E6600001"}},
        {"tax number", {{E6300002, "9181081508155", 1, 2}}, {"651016 E6500002", "661016 E6600002"}},
        {"tax office", {{E6300003, "9182", 1, 2}}, {"651017 E6500003", "661017 E6600003"}},
        {"identification number", {{E6300004, "65929970489", 1, 2}}, {"651018 E6500004", "661018 E6600004"}},
        {"keys are visited in the order of their texts",
         {{Beteiligter_2, "10"}, {E6600001, "Meyer"}, {Beteiligter_1, "10", 1, 2}, {E6600001, "Meyer", 1, 2},
          {E6600003, "9181", 1, 2}},
         {"661011 E6600001 instance 2", "661011 E6600001"}},
        {"only the AVSE needs an SE", {{Beteiligter_2, "8", 1, 2}}, {"651003 Beteiligter_0"}},
    });
}

}  // namespace
}  // namespace tesk_e77_2025::test
