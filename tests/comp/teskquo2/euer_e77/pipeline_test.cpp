/*
 * Runs the whole EUER pipeline on a small form and checks the order of its steps, the values they
 * leave behind and the point at which they stop. The fixture submits one block named T that passes
 * as it stands; tests change a field, the form's rules or the submitted blocks. Errors found by
 * validation still let enrichment run, while a failure in the earlier checks ends processing.
 */
#include "comp/teskquo2/euer_e77/pipeline.h"

#include "comp/teskquo2/pipeline/check_authentification.h"
#include "comp/teskquo2/processing_properties.h"
#include "tests/comp/teskquo2/pipeline/fake_host.h"
#include "tests/comp/teskquo2/pipeline/small_form.h"

namespace tesk::quo2::test {
namespace {

class EuerPipelineTest : public StepTest {
public:
    EuerPipelineTest() {
        erklaerung.setEmpfaengerId("F");
        erklaerung.setEmpfaenger("9198");
        erklaerung.setOrdNrArt("O");
        erklaerung.setZeitraum("2025");
        erklaerung.addWert(first("/EUER/Allg/E6000017"), "Arztpraxis");
    }

    TeskErrorCode process() {
        euer_e77::EUERProcessingSteps pipeline(form, "EUER", info);
        return run(pipeline);
    }

    // Not const, because a test installs its own rules here before processing.
    SmallForm form;
    const DataProcessingInfo info{ProcessingProperties()};
    // Refers to the block held by the submitted list, so changes made here are what the pipeline
    // sees.
    QUOErklDaten& erklaerung = dynamic_cast<QUOErklDaten&>(submit({"T"}).at(0));
};

TEST_F(EuerPipelineTest, ChecksThenValidatesThenEnriches) {
    // Called during validation, so it proves that the checks before it have already put the tax
    // office number into the data.
    form.rules = [](const RuleRun& rules) {
        EXPECT_EQ(rules.daten.getWert(first("/Vorsatz/Bundesfinanzamtsnummer")), "9198");
        EXPECT_TRUE(rules.conditions.contains("Bescheid_gewuenscht"));
    };
    EXPECT_EQ(process(), TESK_OK);
    // The complete log fixes the order: ticket checks, header checks, validation, enrichment.
    EXPECT_THAT(host.lines, testing::ElementsAreArray({
                                "1 E-XML Schemaversion 2.0, Pruefung auf leere Kontexte aktiv",
                                "1 Pruefung auf leere Kontexte explizit aktiviert",
                                "1 Beginne Verarbeitung von EUER-Verarbeitung",
                                "1 NutzdatenTickets-Checks",
                                "1 Beginne Verarbeitung von Spezielle Vorsatz-Checks fuer die EUER_E77",
                                "1 Beende Verarbeitung von Spezielle Vorsatz-Checks fuer die EUER_E77",
                                "2 Die Einstellung 'test.datum' ist unbekannt.",
                                "1 Beende Validierung: Keine Fehler gefunden",
                                "1 Beginne Verarbeitung von Anreicherungen für die EUER_E77",
                                "1 Telenummer wird generiert",
                                "2 Neuaufnahme einer Erklaerungssteuer",
                                "1 Beende Verarbeitung von Anreicherungen für die EUER_E77",
                                "1 Beende Verarbeitung von EUER-Verarbeitung",
                            }));
    // The generated number differs from run to run as far as the test knows, so it is taken from
    // the sink. RZTP stems from Arztpraxis and 25 from the year.
    EXPECT_EQ(erklaerung.getStNr(), "9198RZTP25" + sink.teleNummern["T"]);
    EXPECT_EQ(erklaerung.getWert(first("/Vorsatz/TeleNummer")), sink.teleNummern["T"]);
    EXPECT_EQ(parameters.datenart.empfaenger, "BY");
}

TEST_F(EuerPipelineTest, EnrichesAfterErrorsButNotAfterAFailure) {
    // An unknown office is a failure: no number is generated and the recipient id is not passed
    // on.
    erklaerung.setEmpfaenger("9998");
    EXPECT_EQ(process(), TESK_GLOBAL_BUFANR_UNBEKANNT);
    EXPECT_THAT(sink.teleNummern, IsEmpty());
    EXPECT_EQ(parameters.datenart.empfaengerId, "");

    erklaerung.setEmpfaenger("9198");
    // This yields a validation error only, so enrichment still adds its info and a number of 3
    // characters, but the term stays empty.
    erklaerung.setBescheid("1");
    EXPECT_EQ(process(), TESK_GLOBAL_PRUEF_FEHLER);
    EXPECT_THAT(erklaerung.getZusatzInfos(), ElementsAre("#!E77_2025_5.0"));
    EXPECT_EQ(sink.teleNummern["T"].size(), 3U);
    EXPECT_EQ(sink.ordnungsbegriffe["T"], "");
}

TEST_F(EuerPipelineTest, RejectsASecondBlockBeforeTouchingTheFirst) {
    // Replaces the single block of the fixture. No progress at all shows that the count is checked
    // before any step runs.
    submit({"A", "B"});
    EXPECT_EQ(process(), TESK_IO_READER_MEHRFACHE_NUTZDATENBLOCK_ELEMENTE);
    EXPECT_THAT(host.progress, IsEmpty());
}

TEST_F(EuerPipelineTest, ChecksAuthenticationUpTo2020) {
    for (const int year : {2020, 2021}) {
        // The form is built for the given year, and the pipeline is only constructed, not run: the
        // year alone decides whether the step is included, with 2020 as the last one that has it.
        const SmallForm edition(smallFormWith(&MetaDatenartBeschreibung::vz, year));
        const euer_e77::EUERProcessingSteps pipeline(edition, "EUER", info);
        EXPECT_EQ(pipeline.countSteps(typeid(CheckAuthentification).name()), year == 2020 ? 1 : 0);
    }
}

}  // namespace
}  // namespace tesk::quo2::test
