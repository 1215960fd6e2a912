/*
 * Rules are written in the notation, taken out of a rule book and run against a small set of
 * values, and the findings are compared as text lines. A finding names the number of its rule, the
 * path of the field and its indices. The tests show which instances a rule walks, what a failing
 * evaluation does to it and its successors, and which reference is refused.
 */
#include "rulesruntime/notation/rule.h"

#include <gmock/gmock.h>

#include "rulesruntime/meta/meta_feld.h"
#include "rulesruntime/notation/rule_book.h"
#include "tests/rulesruntime/ledger.h"

namespace vestrarules_54_0::ledger {
namespace {

using namespace notation;

FieldKey key(std::string_view name) {
    return meta().getMetaFeld(name).getKey();
}

/// Runs the rules that `write` enters, for all instances.
template <class Write>
Lines runRules(Validation& validation, Write write) {
    // The second text becomes part of the rule names: rule 2 of section /Main is reported as
    // '/Main/Main_2'.
    const std::array words{RuleBook::AnnexWord{"/Main", "Main"}, RuleBook::AnnexWord{"/A", "A"}};
    RuleBook book(meta(), words);
    write(book.section("/Main"));
    const Rules rules = book.takeRules();
    return validation.run([&](auto& controller) {
        for (const auto& rule : rules) {
            rule->run(controller, IndexCode::kAny);
        }
    });
}

// Rows 3 and 4 hold values. Rule 1 reports rows 1 and 4, as row 3 has a label and row 2 is not
// visited. Rule 2 adds 1,00 and 2,00 and reports once, at the first row. Rule 3 counts row 3
// alone, whose label is "c". In rule 5 the key 5 of /A has no partner in /B, so the finding
// carries -5 in the place of an instance.
TEST(Rule, WalksWhatItsReportFieldLiesIn) {
    Validation validation{{{"/Main/Row/Label 1 3 1", "c"},
                           {"/Main/Row/Amount 1 3 1", "1,00"},
                           {"/Main/Row/Amount 1 4 1", "2,00"},
                           {"/A/Key 2 1", "5"},
                           {"/B/Key 1 1", "6"}}};
    const Lines findings = runRules(validation, [](const Section& main) {
        main.error(1).at(key("Label")).when(areAllEmpty(key("Label"))).say("");
        main.error(2).atFirstRow(key("Label")).when(sum(allRows(key("Amount"))) == 3_n).say("");
        main.error(3).at(key("Total")).when(sum(rowsWhere(key("Amount"), text(key("Label")) == "c")) == 1_n).say("");
        main.error(4).at(key("Value")).when(exists("/A") && areAllEmpty(key("Value"))).say("");
        main.error(5).at(key("Other")).perPartnerOf({"/A", "/B"}).when(isAbsent("/B")).say("");
    });
    EXPECT_EQ(findings, (Lines{"1 /Main/Row/Label 1 1 1", "1 /Main/Row/Label 1 4 1", "2 /Main/Row/Label 1 1 1",
                               "3 /Main/Total 1 1", "4 /A/Data/Value 2 1 1", "5 /B/Other -5 1"}));
}

// Row 2 is reported normally, then "x" in row 3 cannot be read as a number. That ends rule 1 with
// a finding at row 1, so the 6 in row 4 is not reported, and rule 2 still runs.
TEST(Rule, AFailureEndsItWithAFindingAtItsFirstStateAndTheNextRuleRuns) {
    Validation validation{
        {{"/Main/Row/Label 1 2 1", "5"}, {"/Main/Row/Label 1 3 1", "x"}, {"/Main/Row/Label 1 4 1", "6"}}};
    const Lines findings = runRules(validation, [](const Section& main) {
        main.hint(1).at(key("Label")).when(number(key("Label")) > 0_n).say("positive");
        main.error(2).at(key("Name")).when(applicationConfirms("Unknown", key("Name"))).say("");
    });
    EXPECT_EQ(findings, (Lines{"1 /Main/Row/Label 1 2 1", "1 /Main/Row/Label 1 1 1", "2 /Main/Name 1 1"}));
    EXPECT_EQ(validation.texts.back(),
              "Es trat ein Fehler beim Auswerten der Datenprüfung auf: "
              "Applikationsbedingung 'Unknown' für Regel '/Main/Main_2' fehlt");
}

TEST(Rule, IsRefusedIfAReferenceLeavesItsRowOpen) {
    Validation validation;
    const auto write = [](const Section& main) {
        // Total lies in /Main but Amount in /Main/Row, and nothing here says which row is meant.
        main.error(1).at(key("Total")).when(isAnyGiven(key("Amount"))).say("");
    };
    EXPECT_THAT([&] { runRules(validation, write); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("/Main/Main_1")));
}

}  // namespace
}  // namespace vestrarules_54_0::ledger
