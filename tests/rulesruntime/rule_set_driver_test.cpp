/*
 * One rule set with structural, global and instance rules is run under different values of
 * Regelart, and the order of the calls is read back from the timing lines of the log. Structural
 * rules run first through checkStructure, then checkRegelart picks the lists of errors and hints.
 * Global lists come before those of the instances. The driver is shared by the tests, while each
 * run has its own validation and log.
 */
#include "rulesruntime/rule_set_driver.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "rulesruntime/meta/meta_feld.h"
#include "tests/rulesruntime/ledger.h"

namespace vestrarules_54_0::ledger {
namespace {

using namespace notation;
using testing::ElementsAreArray;

FieldKey key(std::string_view name) {
    return meta().getMetaFeld(name).getKey();
}

/// Rules of every scope and severity, written out of the order of their sections.
const RuleSetDriver& driver() {
    // Rule 1 of /Main/Row is entered before the rules of /Main, and hints partly before errors, so
    // the expected lists can show that the order of entry does not decide. It runs after rule 3
    // because /Main comes before /Main/Row.
    static const RuleSetDriver instance = [] {
        const std::array words{RuleBook::AnnexWord{"/Main", "Main"}, RuleBook::AnnexWord{"/A", "A"},
                               RuleBook::AnnexWord{"/B", "B"}};
        RuleBook book(meta(), words);
        book.section("/Main/Row").error(1).at(key("Amount")).when(isAnyGiven(key("Amount"))).say("");
        book.section("/Main").hint(2).at(key("Name")).when(isAnyGiven(key("Name"))).say("");
        book.section("/Main").error(3).at(key("Name")).when(isAnyGiven(key("Name"))).say("");
        book.section("/A/Data").hint(9).at(key("Value")).when(isAnyGiven(key("Value"))).say("");
        book.section("/A/Data").error(4).at(key("Value")).when(isAnyGiven(key("Value"))).say("");
        book.section("/Main").hint(7).at(key("Total")).global().when(isAnyGiven(key("Total"))).say("");
        book.section("/B").error(6).at(key("Other")).global().when(isAnyGiven(key("Other"))).say("");
        book.section("/A").error(8).at(key("KeyA")).structural().when(isAnyGiven(key("KeyA"))).say("");
        return RuleSetDriver(book.takeRules(), meta().getFormParts());
    }();
    return instance;
}

/// The keys of the timing records, which name each rule call and, unless it is 1, its instance.
Lines calls(Validation& validation, Regelart regelart) {
    validation.parameters.regelart = regelart;
    // Timing lines are trace lines, so without detail the result would be empty. This has to be
    // set before the run.
    validation.logger.detail = true;
    validation.run([&](MainValidatorController& controller) {
        driver().checkStructure(controller);
        driver().checkRegelart(controller, validation.parameters);
    });
    Lines keys;
    for (const std::string& line : validation.logger.lines) {
        if (line.starts_with("trace: mvk_")) {
            // The prefix "trace: " has 7 characters, and the key ends at the next colon: "trace:
            // mvk_A_4(3): 12 microsec" gives "mvk_A_4(3)".
            keys.push_back(line.substr(7, line.find(':', 7) - 7));
        }
    }
    return keys;
}

TEST(RuleSetDriver, RunsTheListsThatTheRegelartSelectsInTheOrderOfTheirSections) {
    struct Case {
        Regelart regelart;
        Lines calls;
    };
    // A suffix (0) marks the structural and global calls. With both severities, errors precede
    // hints within the global lists and again within each instance, so instance 1 of /A finishes
    // with rule 9 before instance 3 starts with rule 4. Instance 3 is visited although it holds
    // just its key, and instance 2 is left out. Regelart::None still leaves the structural rule.
    const Case cases[] = {
        {Regelart::Errors, {"mvk_A_8(0)", "mvk_B_6(0)", "mvk_Main_3", "mvk_Main_1", "mvk_A_4", "mvk_A_4(3)"}},
        {Regelart::Hints, {"mvk_A_8(0)", "mvk_Main_7(0)", "mvk_Main_2", "mvk_A_9", "mvk_A_9(3)"}},
        {Regelart::ErrorsAndHints,
         {"mvk_A_8(0)", "mvk_B_6(0)", "mvk_Main_7(0)", "mvk_Main_3", "mvk_Main_1", "mvk_Main_2", "mvk_A_4", "mvk_A_9",
          "mvk_A_4(3)", "mvk_A_9(3)"}},
        {Regelart::None, {"mvk_A_8(0)"}},
    };
    for (const Case& test : cases) {
        // The highest instance of any annex, that of /B, bounds the walk over those of /A.
        Validation validation{{{"/Main/Name 1 1", "x"},
                               {"/A/Key 1 1", "1"},
                               {"/A/Data/Value 1 1 1", "1,00"},
                               {"/A/Key 3 1", "3"},
                               {"/B/Key 5 1", "5"}}};
        EXPECT_THAT(calls(validation, test.regelart), ElementsAreArray(test.calls)) << static_cast<int>(test.regelart);
    }
}

TEST(RuleSetDriver, RunsAnAnnexListForEachInstanceThatHoldsAValue) {
    struct Case {
        std::string_view name;
        Validation validation;
        Lines calls;
    };
    // Structural and global rules run even without values. A lone value in instance 2 of /A starts
    // neither the rules of /Main nor those of instance 1.
    Case cases[] = {
        {"no annex", {}, {"mvk_A_8(0)", "mvk_B_6(0)"}},
        {"only /Main", {{{"/Main/Name 1 1", "x"}}}, {"mvk_A_8(0)", "mvk_B_6(0)", "mvk_Main_3", "mvk_Main_1"}},
        {"second instance", {{{"/A/Key 2 1", "2"}}}, {"mvk_A_8(0)", "mvk_B_6(0)", "mvk_A_4(2)"}},
    };
    for (Case& test : cases) {
        EXPECT_THAT(calls(test.validation, Regelart::Errors), ElementsAreArray(test.calls)) << test.name;
    }
}

TEST(RuleSetDriver, RefusesAnUnknownRegelartOnceTheStructuralRulesHaveRun) {
    Validation validation;
    // The validation is created outside the lambda so that its log can still be read after the
    // exception.
    EXPECT_THAT([&] { calls(validation, static_cast<Regelart>(-5)); },
                testing::ThrowsMessage<std::runtime_error>("Regelart -5 wird nicht unterstuetzt."));
    EXPECT_THAT(validation.logger.lines, testing::Contains(testing::StartsWith("trace: mvk_A_8(0): ")));
}

}  // namespace
}  // namespace vestrarules_54_0::ledger
