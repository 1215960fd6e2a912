/*
 * Tests the general data of the return and how they agree with the other sections: whose business
 * it is, which entries are kept to farms, and what each legal form may declare. Most of the tests
 * go through expectGeneralFindings, which puts their changes on a minimal return and looks at
 * findings under /EUER/Allg. An entry made elsewhere in the return thus shows up here by the
 * finding it causes on the general data.
 */
#include <gtest/gtest.h>

#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

// The changes apply to all cases of a call, and the changes of a single case come on top of them.
void expectGeneralFindings(const Values& changes, std::initializer_list<RuleCase> cases) {
    expectFindings(minimalReturn() + changes, cases, {.within = {"/EUER/Allg"}});
}

Values limitedCompany() {
    // E6006801 and E6007202 are cleared because either one, even at 0.00, brings 600089 for this
    // legal form and would blur the other cases.
    return {{E6000602, "350"}, {E6000603, "2"}, {E6006801, ""}, {E6007002, ""}, {E6007202, ""},
            {E6006601, ""}, {E6006701, ""}};
}

TEST(GeneralData, SaysWhoseBusinessItIs) {
    expectGeneralFindings({}, {
        {"nothing declared",
         {{E6000016, ""}, {E6000017, ""}, {E6000019, ""}, {E6000602, ""}, {E6000603, ""}, {E6000604, ""}},
         {"600035 E6000016", "600010 E6000017", "600050 E6000019", "600065 E6000602", "600078 E6000603",
          "600079 E6000604"}},
        {"named after the business", {{E6000016, "Beratung"}}, {"600052 E6000017"}},
        {"the spouse's business", {{E6000604, "2"}}, {"600031 E6000604 hint"}},
        {"half an address", {{E6000025, "Musterstadt"}}, {"600013 E6000023"}},
        {"a new registration without address", {{OrdNrArt, "O"}}, {"600011 E6000023"}},
        {"a new registration with a lead return", {{OrdNrArt, "O"}, {E6000026, "9181012345678"}}, {}},
        {"asks for a notice", {{Bescheid, "1"}}, {"600044 E6000017"}},
    });
}

// The rows of a table are searched beyond the first, and 0.01 is enough to count as a disposal,
// whereas 0.00 is not. For the change of method the mere entry counts, even at 0.00.
TEST(GeneralData, AgreesWithTheRestOfTheReturn) {
    expectGeneralFindings({}, {
        {"land disposed of in a later row", {{E6007140, "0,01", 3}}, {"600051 E6000019"}},
        {"a disposal of 0", {{E6007021, "0,00"}}, {}},
        {"a disposal that is declared", {{E6007021, "5,00"}, {E6000019, "1"}}, {}},
        {"change of method and a gift", {{E6006702, "0,00"}, {E6000502, "2"}}, {"600086 E6000502"}},
        {"change of method and a sale", {{E6006702, "0,00"}, {E6000502, "1"}}, {}},
    });
}

TEST(GeneralData, KeepsSomeEntriesToFarms) {
    // Harmless for a farm, these entries together bring four findings once the type of income is a
    // trade.
    const Values farming{{E6000302, "01.07."}, {E6000303, "31.05.2026"}, {E6002101, "-1,00"}, {E6007361, "-1,00"},
                         {E6000301, "0,00"}, {E6002403, "20,00"}};
    expectGeneralFindings(farming + Values{{E6000603, "1"}}, {
        {"a farm without a financial year", {{E6000302, ""}, {E6000303, ""}}, {"600080 E6000603"}},
        {"a trade", {{E6000603, "2"}}, {"600084 E6000603", "600081 E6000603", "600082 E6000603", "600232 E6000603"}},
    });
    // The minimal return is that of a freelancer. A year that starts late but ends on 31.12.2025
    // is open to him, unlike the farm's year that runs into 2026.
    expectGeneralFindings({}, {
        {"a freelancer's short year", {{E6000302, "01.07."}, {E6000303, "31.12.2025"}}, {}},
        {"a freelancer's flat rate for wood", {{E6002403, "20,00"}}, {"600087 E6000603"}},
        {"a freelancer's LuF", {{E6700401, "1"}}, {"600087 E6000603"}},
    });
}

// The limit of 2050.00 is inclusive. One cent more requires an SZ, and its entry in E6012202
// settles the matter.
TEST(LegalForm, OfANaturalPerson) {
    expectGeneralFindings({}, {
        {"interest within the allowance", {{E6004303, "2050,00"}}, {}},
        {"interest above it", {{E6004303, "2050,01"}}, {"600068 E6000602"}},
        {"interest above it with an SZ", {{E6004303, "2050,01"}, {E6012202, "2050,01"}}, {}},
        {"a partner's annex", {{Beteiligter_2, "1"}, {E6300001, "Muster"}}, {"600027 E6000602"}},
    });
}

// Withdrawals and contributions are cleared first, since their mere presence, even at 0.00, is a
// finding for this legal form. The limit on interest does not apply: 9000.00 passes without an SZ.
TEST(LegalForm, OfAPartnership) {
    expectGeneralFindings({{E6000602, "920"}, {E6006601, ""}, {E6006701, ""}}, {
        {"withdrawals and contributions", {{E6006601, "0,00"}, {E6006701, "0,00"}},
         {"600075 E6000602", "600076 E6000602"}},
        {"an SZ", {{E6012202, "1,00"}}, {"600066 E6000602"}},
        {"much interest needs no SZ", {{E6004303, "9000,00"}}, {}},
        {"a home office", {{E6003101, "1,00"}, {E6007131, "Büro"}}, {}},
    });
}

// Seven personal expenses bring seven separate findings in the first case. Several rules react to
// an entry of 0.00, and tables are searched through to late rows, as row 57 of the home office
// shows.
TEST(LegalForm, OfACorporation) {
    expectGeneralFindings(limitedCompany(), {
        {"personal expenses",
         {{E6003703, "1,00"}, {E6005002, "1,00"}, {E6003101, "1,00"}, {E6005102, "1,00"}, {E6002701, "1,00"},
          {E6003702, "1,00"}, {E6006405, "6,00"}},
         {"600067 E6000602", "600069 E6000602", "600070 E6000602", "600071 E6000602", "600072 E6000602",
          "600073 E6000602", "600004 E6000602"}},
        {"a home office in a late row", {{E6007131, "Büro", 57}}, {"600077 E6000602"}},
        {"interest added back", {{E6007102, "0,00"}}, {"600074 E6000602"}},
        {"a taxable profit", {{E6007202, "0,00"}}, {"600089 E6000602"}},
        {"a corrected profit", {{E6006801, "0,00"}}, {"600089 E6000602"}},
        {"only an item of an adjustment", {{E6007253, "1,00", 2}}, {"600089 E6000602"}},
        {"restructuring costs", {{E6007208, "1,00"}}, {"600679 E6000602"}},
    });
}

TEST(GeneralData, AllowsFiveHundredPartners) {
    Values values = minimalPartnership();
    for (int partner = 1; partner <= 500; ++partner) {
        // The result goes straight back into values, so the moved-from set is never read.
        values = std::move(values) + minimalPartner(partner);
    }
    // The 500 partners fill the limit exactly, and number 501 is the first to exceed it.
    expectFindings(values, {{"one more", minimalPartner(501), {"600003 E6300001"}}}, {.within = {"/EUER/Allg"}});
}

}  // namespace
}  // namespace tesk_e77_2025::test
