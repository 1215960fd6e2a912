/*
 * Runs the enrichment step with the EUER term generator on one block and checks the term in the
 * sink and in the payload. The constructor supplies all ingredients of a valid term, and each test
 * then spoils some of them. A block that is not entitled to a term still succeeds with an empty
 * one, whereas bad ingredients make the step fail.
 */
#include "comp/teskquo2/euer_e77/ordnungsmerkmal.h"

#include "comp/teskquo2/pipeline/anreichern_erkl_ordnungsbegriff.h"
#include "tests/comp/teskquo2/pipeline/fake_host.h"
#include "tests/comp/teskquo2/pipeline/small_form.h"

namespace tesk::quo2::test {
namespace {

class OrdnungsmerkmalTest : public StepTest {
public:
    OrdnungsmerkmalTest() {
        block.setOrdNrArt("O");
        block.setEmpfaenger(" 9198 ");
        block.addWert(first("/EUER/Allg/E6000017"), "Steuerberatung");
        block.setZeitraum("2025");
        block.setTeleNummer("K7P");
    }

    TeskErrorCode enrich(bool writeToPayload = true) {
        AnreichernErklOrdnungsbegriff step(std::make_unique<euer_e77::EUEROrdnungsmerkmal>(form.meta), writeToPayload);
        return run(step);
    }

    const SmallForm form;
};

TEST_F(OrdnungsmerkmalTest, NewCaseGetsItsTerm) {
    EXPECT_EQ(enrich(), TESK_OK);
    // The term joins the trimmed recipient 9198, STRB from Steuerberatung, 25 from the year 2025
    // and the number K7P, 13 characters in all.
    EXPECT_EQ(sink.ordnungsbegriffe["T"], "9198STRB25K7P");
    EXPECT_EQ(block.getWert(first("/Vorsatz/Ordnungsbegriff")), "9198STRB25K7P");
    EXPECT_EQ(block.getWert(first("/Vorsatz/StNr")), "");
    // Without writing to the payload's own field, the term goes to StNr instead.
    enrich(false);
    EXPECT_EQ(block.getWert(first("/Vorsatz/StNr")), "9198STRB25K7P");
}

TEST_F(OrdnungsmerkmalTest, OnlyANewCaseThatWasFoundFreeOfErrorsGetsOne) {
    const auto expectNoTerm = [this] {
        EXPECT_EQ(enrich(), TESK_OK);
        // The entry exists but is empty, unlike after a failure, which leaves no entry.
        EXPECT_THAT(sink.ordnungsbegriffe, ElementsAre(testing::Pair("T", "")));
        forgetReports();
    };
    sink.addBlockError("T", BlockError::ReceiverIsNoTaxOffice);
    expectNoTerm();
    parameters.errors = false;
    expectNoTerm();
    parameters.errors = true;
    block.setOrdNrArt(" O");
    expectNoTerm();
}

TEST_F(OrdnungsmerkmalTest, FailsWithoutItsIngredientsOrWithTheWrongLength) {
    // Five digits make the term 14 characters long instead of 13.
    block.setEmpfaenger("09198");
    EXPECT_EQ(enrich(), TESK_GLOBAL_INTERNER_FEHLER);
    EXPECT_THAT(sink.ordnungsbegriffe, IsEmpty());

    forgetReports();
    host.logLevel = LogLevel::Error;
    block.setEmpfaenger("");
    // Both faults must be reported in one run, so the first must not end the checks.
    block.setZeitraum("20255");
    EXPECT_EQ(enrich(), TESK_GLOBAL_INTERNER_FEHLER);
    EXPECT_THAT(host.lines, ElementsAre("4 Ordnungsmerkmal: Kein Empfaenger angegeben",
                                        "4 Ordnungsmerkmal: Zeitraum ist nicht 4 Zeichen lang",
                                        "4 Ordnungsmerkmal wurde nicht generiert"));
}

}  // namespace
}  // namespace tesk::quo2::test
