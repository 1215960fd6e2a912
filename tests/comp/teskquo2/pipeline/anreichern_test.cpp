/*
 * Runs four enriching steps and looks at what they leave behind. Three of them work on the
 * fixture's single block, whose ticket is "T"; the one for the recipient works on a whole
 * submission, which submit() has to create first. Results are read back from the block, the sink
 * or the parameters.
 */
#include <tuple>

#include "comp/teskquo2/pipeline/anreichern_content.h"
#include "comp/teskquo2/pipeline/anreichern_empfaenger.h"
#include "comp/teskquo2/pipeline/anreichern_mapping_infos.h"
#include "comp/teskquo2/pipeline/anreichern_tele_nummer.h"
#include "tests/comp/teskquo2/pipeline/fake_host.h"
#include "tests/comp/teskquo2/pipeline/small_form.h"

namespace tesk::quo2::test {
namespace {

using AnreichernTest = StepTest;

TEST_F(AnreichernTest, ContentReplacesTheFieldUnlessItIsBlank) {
    const QUOIdentifier target = first("/Vorsatz/Bundesfinanzamtsnummer");
    AnreichernContent step(&QUODaten::getEmpfaenger, target);
    block.addWert(target, "old");
    // A value of blanks alone must not wipe out "old", while " 9198 " further down is stored
    // without its blanks.
    block.setEmpfaenger(" \t");
    run(step);
    EXPECT_EQ(block.getWert(target), "old");
    block.setEmpfaenger(" 9198 ");
    run(step);
    EXPECT_EQ(block.getWert(target), "9198");
}

TEST_F(AnreichernTest, MappingInfoIsTheTenthTextAtMost) {
    AnreichernMappingInfos step(SmallForm().meta);
    for (int i = 0; i < 9; ++i) {
        block.addZusatzInfo("info");
    }
    // Nine texts are present, so this run adds the tenth. The second run finds the list full,
    // returns the code below and leaves the list as it was.
    EXPECT_EQ(run(step), TESK_OK);
    EXPECT_EQ(run(step), TeskErrorCode{610301200});
    EXPECT_EQ(block.getZusatzInfos().size(), 10U);
    EXPECT_EQ(block.getZusatzInfos().back(), "#!E77_2025_5.0");
}

TEST_F(AnreichernTest, MappingInfoOfOtherDataTypes) {
    MetaDatenartBeschreibung beschreibung = kSmallForm;
    beschreibung.vzBasiert = false;
    beschreibung.appVersion = "3";
    beschreibung.branchUrsprung = "4.0";
    AnreichernMappingInfos step(SmallForm(beschreibung).meta);
    run(step);
    // Compared with the test above, the middle part is now the appVersion, 3, and "_branch" is
    // appended; the 4.0 of branchUrsprung itself does not appear.
    EXPECT_THAT(block.getZusatzInfos(), ElementsAre("#!E77_3_5.0_branch"));

    beschreibung.eXMLSchemaSpecificationVersion = "";
    // The statement only constructs the step, so an empty schema version is refused before any
    // run.
    EXPECT_THROW(AnreichernMappingInfos{SmallForm(beschreibung).meta}, std::runtime_error);
}

TEST_F(AnreichernTest, TeleNummerAvoidsWhatTheHostExcludes) {
    // The list lacks 0 and O. The pattern expected below does not admit them either, so the step
    // has to avoid these two by itself.
    for (const char character : std::string_view("123456789ABCDEFGHIJKLMNPQRSTUVW")) {
        defdaten.ausschluesse.emplace(1, character);
    }
    AnreichernTeleNummer step(false);
    EXPECT_EQ(run(step), TESK_OK);
    EXPECT_THAT(block.getTeleNummer(), testing::MatchesRegex("[XYZ]{3}"));
    EXPECT_EQ(sink.teleNummern["T"], block.getTeleNummer());
    EXPECT_EQ(block.getWert(first("/Vorsatz/TeleNummer")), "");
}

TEST_F(AnreichernTest, SubmissionGoesToTheLandOfItsFirstBlock) {
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"F", "9198", "BY"}, {" F ", " 9181 ", "BY"}, {"L", " NW ", "NW"}, {"F", "x", ""}};
    AnreichernEmpfaenger step;
    // Nothing has been submitted yet, so getNutzdaten() returns null and the step reports an
    // internal error.
    EXPECT_EQ(run(step), TESK_GLOBAL_INTERNER_FEHLER);
    for (const auto& [id, empfaenger, land] : cases) {
        // Each row replaces the whole submission, so this reference is good for one pass of the
        // loop. The second block stays empty and must not influence the result.
        QUODaten& firstBlock = submit({"A", "B"}).at(0);
        firstBlock.setEmpfaengerId(id);
        firstBlock.setEmpfaenger(empfaenger);
        EXPECT_EQ(run(step), TESK_OK);
        // 9198 and 9181 belong to land 91, which FakeDefdaten calls BY. NW is passed on although
        // FakeDefdaten does not know it, and the unreadable "x" gives an empty land but no error
        // code.
        EXPECT_EQ(parameters.datenart.empfaenger, land) << empfaenger;
        EXPECT_EQ(parameters.datenart.empfaengerId, "L");
    }
}

}  // namespace
}  // namespace tesk::quo2::test
