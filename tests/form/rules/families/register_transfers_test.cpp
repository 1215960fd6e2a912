/*
 * Compares amounts in the registers with the lines that take them over, first between AVEUER and
 * EUER and then between AVSE and SE. The first test wants equal amounts, the second a line at
 * least as large as the register's, and the third pairs the annexes by partner key.
 */
#include <gtest/gtest.h>

#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

TEST(RegisterTransfers, TheEuerTakesOverEachAmountOfTheAveuer) {
    // Six different amounts, so that a register amount compared with the wrong line would not
    // match.
    const Values expenses{{E6001901, "1,00"}, {E6002001, "2,00"}, {E6002101, "3,00"},
                          {E6002201, "4,00"}, {E6003302, "5,00"}, {E6002401, "6,00"}};
    // Two lines take sums: 1,50 + 2,50 make the 4,00 of E6002201, and 2,00 + 4,00 the 6,00 of
    // E6002401.
    const Values assets{{E6007071, "1,00"}, {E6007227, "2,00"}, {E6007372, "3,00"}, {E6007045, "1,50"},
                        {E6007371, "2,50"}, {E6017399, "5,00"}, {E6007021, "2,00"}, {E6007441, "4,00"}};
    const Values otherAssets{{E6007071, "0,00"}, {E6007227, "0,00"}, {E6007372, "0,00"},
                             {E6007045, ""}, {E6017399, "0,00"}, {E6007323, "0,01"}};
    // Each line has separate numbers for a missing line, a missing register and a difference. A
    // register amount of 0,00 counts as present, so it draws the number for a difference.
    expectFindings(minimalReturn(), {
        {"all carried", expenses + assets, {}},
        {"none carried", assets,
         {"606840 E6001901", "606847 E6002001", "607849 E6002101", "607847 E6002201", "607900 E6002401",
          "607851 E6003302"}},
        {"no register", expenses,
         {"607901 E6001901", "607902 E6002001", "607903 E6002101", "607904 E6002201", "607905 E6002401",
          "607906 E6003302"}},
        {"other amounts", expenses + assets + otherAssets,
         {"606846 E6001901", "606839 E6002001", "607850 E6002101", "607848 E6002201", "600657 E6002401",
          "607846 E6003302"}},
    }, {.within = {"/EUER/BAus/AfA"}});
}

TEST(RegisterTransfers, ALineIsNotSmallerThanTheAmountThatItContains) {
    // An empty line counts as zero: it covers a register amount of 0,00 but not 0,01. For the home
    // office 3,00 + 1,00 reach 4,00, while 3,99 alone does not.
    expectFindings(minimalReturn() + Values{{E6007517, "0,00"}, {E6007139, "0,00"}}, {
        {"empty lines", {{E6007517, "0,01"}, {E6007139, "0,01"}}, {"607907 E6001601", "607908 E6003101"}},
        {"negative goods", {{E6001601, "-20,00"}}, {"607907 E6001601"}},
        {"both parts of the home office count", {{E6007139, "4,00"}, {E6003101, "3,00"}, {E6005102, "1,00"}}, {}},
        {"only the non-deductible part", {{E6007139, "4,00"}, {E6005102, "3,99"}}, {"607908 E6003101"}},
    }, {.within = {"/EUER/BAus/Ware_Rohstoff_Hilfsstoff", "/EUER/BAus/Beschr_abziehbar"}});
}

TEST(RegisterTransfers, AnSeIsComparedWithTheAvseOfTheSamePartner) {
    // The first AVSE is that of the second partner.
    const Values carried{{E6301901, "7,00", 1, 2}, {Beteiligter_0, "2"}, {E6507071, "7,00"}};
    // The AVSE has no name or tax office, which passes because the rules on those lie outside the
    // sections chosen below. With key 1 the 7,00 has moved to the first partner, so that SE lacks
    // the line and the second SE lacks the register. Key 3 belongs to no SE, hence instance 0.
    expectFindings(minimalPartnership() + minimalPartner(1) + minimalPartner(2) + carried, {
        {"another amount", {{E6507071, "7,01"}}, {"636846 E6301901 instance 2"}},
        {"the register of the other partner", {{Beteiligter_0, "1"}},
         {"636840 E6301901", "637901 E6301901 instance 2"}},
        {"the register of a partner without an SE", {{Beteiligter_0, "3"}},
         {"636840 E6301901 instance 0", "637901 E6301901 instance 2"}},
        {"the home office", {{E6507139, "4,00"}, {E6303101, "3,00", 1, 2}}, {"637908 E6305102 instance 2"}},
        {"the current assets", {{E6507517, "0,01"}}, {"637907 E6301601 instance 2"}},
        {"a register with a faulty key might be anybody's", {{Beteiligter_0, "x"}},
         {"zahlHatUngueltigeZeichen Beteiligter_0"}},
        {"and so might an SE without one", {{Beteiligter_2, "", 1, 2}}, {"mandatoryField Beteiligter_2 instance 2"}},
    }, {.within = {"/SE/Sonder_BAus/AfA", "/SE/Sonder_BAus/Ware_Rohstoff_Hilfsstoff",
                   "/SE/Sonder_BAus/Beschr_abziehbare_SonderBAus_nicht_abziehbar"}});
}

}  // namespace
}  // namespace tesk_e77_2025::test
