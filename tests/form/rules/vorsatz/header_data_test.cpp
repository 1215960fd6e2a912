/*
 * Checks the header of a return: which entries must be there, which exclude each other, and
 * whether the tax year is over. No section is given to the run, so findings on form fields such as
 * E6000023 show up beside those on the header.
 */
#include <gtest/gtest.h>

#include "tests/form/rules/rule_fixture.h"

namespace tesk_e77_2025::test {
namespace {

TEST(HeaderData, IsCompleteAndConsistent) {
    // With the whole header gone, the missing StNr gets no finding of its own; it is reported only
    // while the rest of the header, including OrdNrArt, is there.
    expectFindings(minimalReturn(), {
        {"no header at all",
         {{AbsName, ""}, {AbsStr, ""}, {AbsOrt, ""}, {Unterfallart, ""}, {Vorgang, ""}, {Zeitraum, ""},
          {Copyright, ""}, {OrdNrArt, ""}, {StNr, ""}, {Bundesfinanzamtsnummer, ""}, {Bescheid, ""}},
         {"10100 AbsName", "10110 AbsStr", "10130 AbsOrt", "10425 Unterfallart", "10427 Vorgang", "109000004 Zeitraum",
          "10435 Copyright", "10423 OrdNrArt", "10436 Bundesfinanzamtsnummer", "10438 Bescheid"}},
        {"another year", {{Zeitraum, "2024"}}, {"109000005 Zeitraum"}},
        {"no tax number", {{StNr, ""}}, {"10433 StNr"}},
        {"a new registration with a tax number", {{OrdNrArt, "O"}}, {"600011 E6000023", "10434 OrdNrArt"}},
        {"identification numbers", {{ID, "86095742719"}, {IDEhefrau, "65929970489"}}, {"10079 ID", "10080 IDEhefrau"}},
        {"an address for a notice that is not wanted", {{AdresseRueckuebermittlung, "erika@example.de"}},
         {"10437 Bescheid"}},
    });
}

TEST(HeaderData, TaxYearMustHaveEndedUnlessTheHostWaivesThat) {
    // The first day after the tax year is early enough, its last day is not. With
    // checksReleaseDate off, that same last day passes.
    EXPECT_EQ(findingsOf(minimalReturn(), {.today = "2026-01-01"}), Findings());
    EXPECT_EQ(findingsOf(minimalReturn(), {.today = "2025-12-31"}), Findings{"109000009 Zeitraum"});
    EXPECT_EQ(findingsOf(minimalReturn(), {.today = "2025-12-31", .checksReleaseDate = false}), Findings());
}

}  // namespace
}  // namespace tesk_e77_2025::test
