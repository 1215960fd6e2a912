/*
 * Runs the checks of a data block's header and of its inserted fields one at a time and compares
 * the returned code with the block errors in sink and the log lines in host. The tests share one
 * fixture, StepTest, whose block and parameters keep their values from row to row of a table. A
 * row therefore has to set again whatever its step reads, and forgetReports() must run before a
 * row whose reports are compared as a whole.
 */
#include <tuple>

#include "comp/teskquo2/pipeline/check_authentification.h"
#include "comp/teskquo2/pipeline/check_eingefuegt_kennzeichen.h"
#include "comp/teskquo2/pipeline/check_erkl_empfaenger.h"
#include "comp/teskquo2/pipeline/check_ndh_zusatz_info.h"
#include "tests/comp/teskquo2/pipeline/fake_host.h"
#include "tests/comp/teskquo2/pipeline/small_form.h"

namespace tesk::quo2::test {
namespace {

using HeaderChecksTest = StepTest;

TEST_F(HeaderChecksTest, OnlyThePlugInMayBeginAnInfoWithTheMarker) {
    CheckNdhZusatzInfo step;
    // The infos pile up in the block, so one run sees all four near misses. " #!" is among them: a
    // blank before the marker is enough to make the info pass, so infos are not trimmed.
    for (const char* const info : {"", "#", "!#", " #!"}) {
        block.addZusatzInfo(info);
    }
    EXPECT_EQ(run(step), TESK_OK);
    block.addZusatzInfo("#!");
    EXPECT_EQ(run(step), TESK_IO_PARSE_FEHLER);
}

TEST_F(HeaderChecksTest, ReceiverFitsTheTypeOfReceiver) {
    constexpr TeskErrorCode kWrong = TESK_GLOBAL_NUTZDATENHEADER_EMPFAENGER_NICHT_KORREKT;
    // Each row gives the receiver type, the receiver id, the receiver and the expected code.
    // Blanks, tabs and line ends around id and receiver are ignored (" F\t" passes), but case
    // counts in both: "f" and "by" fail. Type "C" takes "CS" but not "OP", and types "X" and "?"
    // accept even an empty receiver.
    const std::vector<std::tuple<std::string, std::string, std::string, TeskErrorCode>> cases = {
        {"F", " F\t", " 9181\n", TESK_OK},
        {"F", "F", "91A1", TESK_GLOBAL_BUFANR_UNBEKANNT},
        {"F", "F", "9981", TESK_GLOBAL_BUFANR_UNBEKANNT},
        {"L", "L", "BY", TESK_OK},
        {"L", "L", "by", TESK_GLOBAL_EWAZ_LANDESKUERZEL_UNBEKANNT},
        {"L", "F", "BY", kWrong},
        {"C", "L", "CS", TESK_OK},
        {"C", "L", "OP", kWrong},
        {"O", "L", "OP", TESK_OK},
        {"O", "F", "OP", kWrong},
        {"X", "", "", TESK_OK},
        {"?", "", "", TESK_OK},
        {"F", "f", "9181", kWrong},
    };
    for (const auto& [type, id, empfaenger, expected] : cases) {
        // The receiver type is a property given on construction, so each row needs a step of its
        // own.
        CheckEmpfaenger step(DataProcessingInfo(ProcessingProperties{{"validReceiver", type}}));
        block.setEmpfaengerId(id);
        block.setEmpfaenger(empfaenger);
        EXPECT_EQ(run(step), expected) << type << "," << id << "," << empfaenger;
    }
    // The loop does not clear the log, so the last line belongs to the last row, the one with id
    // "f". A row added after it would change this expectation.
    EXPECT_EQ(host.lines.back(),
              "4 Als Empfaenger id im NutzdatenHeader ist der Wert 'F' (fuer Finanzamtsnummer) anzugeben");
}

TEST_F(HeaderChecksTest, DeclarationGoesToTheOfficeOfItsTaxNumber) {
    // With "S" the first four digits of the tax number must equal the trimmed receiver: "
    // 9181081508155" goes to 9181, while 9182081508155 yields 10010. "918" fails although both
    // sides are equal, since it is too short. Id "L" yields only 10422, with no comparison of
    // numbers. With "O" the empty tax number does not matter, but the receiver must still be a
    // known office. The "T:" before each number is the ticket of the block.
    const std::vector<std::tuple<std::string, std::string, std::string, std::string, TeskErrorCode, Lines>> cases = {
        {"S", " 9181081508155", "F", " 9181 ", TESK_OK, {}},
        {"S", "9182081508155", "F", "9181", TESK_GLOBAL_PRUEF_FEHLER, {"T:10010"}},
        {"S", "918", "F", "918", TESK_GLOBAL_PRUEF_FEHLER, {"T:10010"}},
        {"S", "9181081508155", "F", "", TESK_GLOBAL_PRUEF_FEHLER, {"T:10422", "T:10010"}},
        {"S", "9181081508155", "L", "BY", TESK_GLOBAL_PRUEF_FEHLER, {"T:10422"}},
        {"O", "", "F", "9181", TESK_OK, {}},
        {"O", "", "F", "9981", TESK_GLOBAL_BUFANR_UNBEKANNT, {}},
    };
    CheckErklEmpfaenger step{DataProcessingInfo(ProcessingProperties())};
    for (const auto& [ordNrArt, stNr, id, empfaenger, expected, blockErrors] : cases) {
        SCOPED_TRACE(testing::Message() << ordNrArt << "," << stNr << "," << id << "," << empfaenger);
        forgetReports();
        block.setOrdNrArt(ordNrArt);
        block.setStNr(stNr);
        block.setEmpfaengerId(id);
        block.setEmpfaenger(empfaenger);
        EXPECT_EQ(run(step), expected);
        EXPECT_EQ(sink.blockErrors, blockErrors);
    }
}

TEST_F(HeaderChecksTest, FieldIsGivenExactlyWithAuthentication) {
    // A value of blanks counts as missing, so an authenticated sender with " " gets 10442. The
    // opposite mistake, a value without authentication, gets 10441.
    const std::vector<std::tuple<bool, std::string, Lines>> cases = {
        {true, "X", {}}, {false, "", {}}, {true, " ", {"T:10442"}}, {false, "X", {"T:10441"}}};
    const QUOIdentifier field = first("/EUER/Allg/E6000021");
    CheckAuthentification step(field);
    for (const auto& [authenticated, value, blockErrors] : cases) {
        forgetReports();
        parameters.sender.authenticated = authenticated;
        // A later value replaces the earlier one for the same field, which lets the second row
        // pass with "" after the first has set "X".
        block.addWert(field, value);
        EXPECT_EQ(run(step), blockErrors.empty() ? TESK_OK : TESK_GLOBAL_PRUEF_FEHLER);
        EXPECT_EQ(sink.blockErrors, blockErrors);
    }
}

TEST_F(HeaderChecksTest, EveryInsertedFieldIsLoggedAndUnknownOnesPass) {
    const SmallForm form;
    CheckEingefuegtKennzeichen step(form.meta);
    // Zeitraum carries the mark "E" in the small form and passes, unlike fields marked "J" or "P".
    block.setZeitraum("2025");
    block.addWert(first("/Vorsatz/Unbekannt"), "1");
    EXPECT_EQ(run(step), TESK_OK);

    // This clears the reports but not the block, so the unknown field is reported again below. It
    // was added first and is logged last, so the lines do not follow the order in which the fields
    // were added.
    forgetReports();
    block.addWert(first("/Vorsatz/Bundesfinanzamtsnummer"), "9181");
    block.addWert(first("/Vorsatz/TeleNummer"), "ABC");
    EXPECT_EQ(run(step), TESK_IO_READER_UNERWARTETE_ELEMENTE);
    EXPECT_THAT(
        host.lines,
        ElementsAre(
            HasSubstr("Bundesfinanzamtsnummer"),
            R"(4 Nutzdaten enthalten das Feld "/Vorsatz/TeleNummer" mit dem Eingefuegt-Kennzeichen "J" oder "P")",
            StartsWith("3 Unbekanntes Feld \"/Vorsatz/Unbekannt\"")));
}

}  // namespace
}  // namespace tesk::quo2::test
