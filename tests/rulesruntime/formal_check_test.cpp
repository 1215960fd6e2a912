/*
 * Tests the formal check that runs over the entered values before rules see them. Each case feeds
 * a Validation with pairs of occurrence and text, runs it, and compares the reported lines of
 * error key and occurrence; a callback given to run can question the controller about the stored
 * values.
 */
#include "rulesruntime/formal_check.h"

#include <gmock/gmock.h>

#include "tests/rulesruntime/ledger.h"

namespace vestrarules_54_0::ledger {
namespace {

// Several cases hold two faults to fix the order of the checks. Indices 0 100 1 report the low
// number, not the high context, and 1 100 2 reports the context before the row. The text with a
// leading blank and a foreign character reports the character set.
TEST(FormalCheck, ReportsTheFirstFaultOfEachValue) {
    struct Case {
        std::string occurrence;
        std::string text;
        std::string key;
    };
    const std::vector<Case> cases = {
        {"/Main/Name 1 1 1", "a", "falscheAnzahlIndices"},
        {"/Main/Row/Label 0 100 1", "a", "zuKleineLfdNummer"},
        {"/Main/Row/Label 2 0 1", "a", "zuKleineKontextnummer"},
        {"/Main/Row/Label 1 1 0", "a", "zuKleineZeile"},
        {"/Main/Row/Label 2 1 1", "a", "zuGrosseLfdNummer"},
        {"/Main/Row/Label 1 100 2", "a", "zuGrosseKontextnummer"},
        {"/Main/Row/Label 1 1 2", "a", "zuGrosseZeile"},
        {"/Main/Row 1 100", "", "zuGrosseZeile"},
        {"/Main/Name 1 1 d1", "a", "usbAngegebenBeiMaxUsbNull"},
        {"/Usb/Part 1 1", "1,00", "keinUsbAngegeben"},
        {"/Usb/Part 1 1 d0", "1,00", "zuKleinerUsb"},
        {"/Usb/Part 1 1 d10", "1,00", "zuGrosserUsb"},
        {"/Main/Name 1 1", "", "feldLeer"},
        {"/Main/Name 1 1", std::string(100'000, 'a'), "wertZuLang"},
        {"/Main/Name 1 1", " \xF0\x9F\x98\x80", "ZeichenNichtImZeichensatz"},
        {"/Main/Name 1 1", "\t", "fuehrendesBlank"},
        {"/Main/Name 1 1", "a ", "nachfolgendesBlank"},
    };
    for (const Case& c : cases) {
        Validation validation{{{c.occurrence, c.text}}};
        EXPECT_EQ(validation.run(), Lines{c.key + ' ' + c.occurrence});
        // A placeholder left unfilled in a message would show as an angle bracket.
        EXPECT_THAT(validation.texts, testing::Each(testing::Not(testing::HasSubstr("<")))) << c.key;
    }
}

// Both Alien values come first in the input, yet they yield one line, after the other fault and
// with index 0.
TEST(FormalCheck, ReportsEachUnknownPathOnceAndLast) {
    Validation validation{{{"/Alien 1", "a"}, {"/Alien 2", "b"}, {"/Main/Name 1 1", ""}}};
    EXPECT_EQ(validation.run(), (Lines{"feldLeer /Main/Name 1 1", "feldUnbekannt /Alien 0"}));
}

TEST(FormalCheck, StoresLineBreaksAsLineFeeds) {
    Validation{{{"/Main/Name 1 1", "a\r\nb"}}}.run(
        [](auto& controller) { EXPECT_EQ(controller.getValueText({}, ref("Name@-2@1@1")), "a\nb"); });
}

// Nothing is reported, but the callback still sees the outcome: neither rejected value counts as
// empty.
TEST(FormalCheck, RejectsSilentlyWhenOnlyHintsAreWanted) {
    Validation validation{{{"/Main/Name 1 1", " a"}, {"/Main/Total 1 1", "x"}}};
    validation.parameters.regelart = Regelart::Hints;
    EXPECT_EQ(validation.run([](auto& controller) {
        EXPECT_EQ(controller.isAnyEmpty({}, refs({"Name@-2@1@1", "Total@-2@1@1"})), RuleResult::False);
    }),
              Lines());
}

}  // namespace
}  // namespace vestrarules_54_0::ledger
