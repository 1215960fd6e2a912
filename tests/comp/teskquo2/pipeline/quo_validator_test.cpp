/*
 * Drives QuoValidator with a SmallForm whose rules are lambdas set by the test. The validator
 * turns parameters, host settings and the block into a RuleRun and calls the rules, which either
 * record what they were given or report findings. From these findings and its own search for empty
 * groups it forms the returned code and the closing log line. Conditions are tested from inside a
 * rule, the place where real rules ask for them.
 */
#include "comp/teskquo2/pipeline/quo_validator.h"

#include <tuple>

#include "comp/teskquo2/pipeline/check_bescheid.h"
#include "rulesruntime/exceptions.h"
#include "tests/comp/teskquo2/pipeline/fake_host.h"
#include "tests/comp/teskquo2/pipeline/small_form.h"

namespace tesk::quo2::test {
namespace {

class QuoValidatorTest : public StepTest {
public:
    // Builds a new validator on each call and clears the reports just before the run, so that log
    // lines and findings afterwards stem from this call alone. Parameters, settings and block
    // values persist between calls.
    TeskErrorCode validate() {
        QuoValidator step(form);
        step.addApplikationsbedingung("Bescheid_gewuenscht", makeCheckBescheidE());
        forgetReports();
        return run(step);
    }

    /// What a rule is answered that asks for the condition.
    bool ask(const std::string& condition) {
        // This remains the answer if the validator gives up before it reaches the rules.
        bool answer = false;
        form.rules = [&](const RuleRun& rules) {
            answer = rules.conditions.at(condition)->evaluate(rules.daten, field, {}, {}, rules.logger);
        };
        validate();
        return answer;
    }

    SmallForm form;
    const QUOIdentifier field = first("/EUER/Allg/E6000017");
};

TEST_F(QuoValidatorTest, SelectsRulesByWhatTheHostWants) {
    std::vector<Regelart> selected;
    form.rules = [&](const RuleRun& rules) { selected.push_back(rules.parameters.regelart); };
    for (const bool hints : {false, true}) {
        for (const bool errors : {false, true}) {
            parameters.hints = hints;
            parameters.errors = errors;
            validate();
        }
    }
    // In loop order the pairs of hints and errors are: neither, errors only, hints only, both.
    // Wanting neither still selects the errors, so the rules never run without a selection.
    EXPECT_THAT(selected, ElementsAre(Regelart::Errors, Regelart::Errors, Regelart::Hints, Regelart::ErrorsAndHints));
}

TEST_F(QuoValidatorTest, TestDateIsNowInATestCaseOnly) {
    std::vector<boost::posix_time::ptime> moments;
    form.rules = [&](const RuleRun& rules) { moments.push_back(rules.parameters.bezugszeitpunkt); };
    host.settings["test.datum"] = "20250102120304";
    EXPECT_EQ(validate(), TESK_GLOBAL_ECHTFALL_NICHT_ERLAUBT);
    parameters.testfall = true;
    EXPECT_EQ(validate(), TESK_OK);
    // These fail for different reasons: too short, a month 13, and letters where the time belongs.
    for (const char* const unreadable : {"2025", "20251301120000", "20250101noon"}) {
        host.settings["test.datum"] = unreadable;
        EXPECT_EQ(validate(), TESK_GLOBAL_EINSTELLUNG_WERT_UNGUELTIG) << unreadable;
    }
    // One recorded moment for five calls shows that the rules are not reached when the date is
    // forbidden or unreadable.
    ASSERT_EQ(moments.size(), 1U);
    EXPECT_TRUE(moments[0] == boost::posix_time::ptime({2025, 1, 2}, {12, 3, 4}));
}

TEST_F(QuoValidatorTest, ErrorsOutweighHintsAndEmptyGroupsAreErrors) {
    form.rules = [&](const RuleRun& rules) { rules.ergebnis.addHint("rule", "1", field, "text"); };
    EXPECT_EQ(validate(), TESK_GLOBAL_HINWEISE);
    EXPECT_EQ(host.lines.back(), "2 Es wurden 1 Hinweise gefunden");

    // The new lambda replaces the hint rule, so the run has one error from the rule. The two
    // /SE/Zeile groups below have no fields and add one error each, which makes the 3 in the log
    // line. The filled field adds none.
    form.rules = [&](const RuleRun& rules) { rules.ergebnis.addError("rule", "1", field, "text"); };
    block.addWert(field, "Bau");
    block.addWert(QUOIdentifier("/SE/Zeile", {3, 1}), "x");
    block.addWert(QUOIdentifier("/SE/Zeile", {3, 2}), "x");
    EXPECT_EQ(validate(), TESK_GLOBAL_PRUEF_FEHLER);
    EXPECT_EQ(host.lines.back(), "2 Es wurden 3 Plausibilisierungsfehler gefunden");
    // For a group "last" is present but empty, while "first" still holds the first index, here 3.
    EXPECT_EQ(sink.errors.at(1), (Finding{{"ticket", "T"},
                                          {"field", "/SE[3]/Zeile[2]"},
                                          {"first", "3"},
                                          {"last", ""},
                                          {"rule", "formalePruefung"},
                                          {"key", "kontextLeer"},
                                          {"text", "Der Kontext '/SE[3]/Zeile[2]' ist leer."}}));
}

TEST_F(QuoValidatorTest, OldSchemasAllowEmptyGroups) {
    block.addWert(first("/SE/Zeile"), "x");
    // Version 2.0 of the small form reports empty groups, and 10.0 must do so too. Compared as
    // text with "2.0", "10.0" would pass for older, so the number before the dot has to be read as
    // a number. An empty version counts as old.
    for (const std::string_view version : {"1.9", "", "10.0"}) {
        const SmallForm edition(smallFormWith(&MetaDatenartBeschreibung::eXMLSchemaSpecificationVersion, version));
        QuoValidator step(edition);
        EXPECT_EQ(run(step), version == "10.0" ? TESK_GLOBAL_PRUEF_FEHLER : TESK_OK) << version;
    }
}

TEST_F(QuoValidatorTest, OnlyAFailureOfTheValidatorBecomesACode) {
    form.rules = [](const RuleRun&) { throw ValidatorException("kaputt"); };
    EXPECT_EQ(validate(), TESK_GLOBAL_INTERNER_FEHLER);
    EXPECT_EQ(host.lines.back(), "4 Aufruf des Validators scheiterte: kaputt");
    // Other exceptions must reach the caller unchanged, even though ValidatorException is turned
    // into a code.
    form.rules = [](const RuleRun&) { throw std::runtime_error("other"); };
    EXPECT_THROW(validate(), std::runtime_error);
}

TEST_F(QuoValidatorTest, ConditionOnTheWishForANotice) {
    // At this level only errors are logged, so the number of lines equals the number of
    // complaints. Each ask() clears the log first, which makes the count hold for a single row.
    host.logLevel = LogLevel::Error;
    // Spelling counts: "Ja" is a wish, but "ja" is an unknown value, answered with false and one
    // logged error, just like the empty text.
    const std::vector<std::tuple<std::string, bool, std::size_t>> cases = {
        {"1", true, 0}, {"Ja", true, 0}, {"2", false, 0}, {"Nein", false, 0}, {"ja", false, 1}, {"", false, 1}};
    for (const auto& [bescheid, wanted, complaints] : cases) {
        block.setBescheid(bescheid);
        EXPECT_EQ(ask("Bescheid_gewuenscht"), wanted) << bescheid;
        EXPECT_EQ(host.lines.size(), complaints) << bescheid;
    }
}

TEST_F(QuoValidatorTest, ConditionOnTheReleaseDate) {
    // Each row gives optional, restricted, manufacturer id and whether the date is checked. Unless
    // the check is optional it always takes place. If it is optional but not restricted, it is
    // skipped for everyone, and if restricted, only for ids listed in the settings. " 022x" reads
    // as 22 and is listed, 33 is not, and "x" has no number and is checked.
    const std::vector<std::tuple<bool, bool, std::string, bool>> cases = {
        {false, false, "11", true},   {true, false, "33", false}, {true, true, "11", false},
        {true, true, " 022x", false}, {true, true, "33", true},   {true, true, "x", true}};
    host.settings = {{"hersteller.freigabe1", "11"}, {"hersteller.freigabe2", "22"}};
    for (const auto& [optional, restricted, herstellerId, checked] : cases) {
        parameters.releaseDateCheckOptional = optional;
        parameters.manufacturerRestricted = restricted;
        parameters.sender.herstellerId = herstellerId;
        // validate() registers only the condition on the notice, so this one must come from the
        // validator itself.
        EXPECT_EQ(ask("TESK_DV_Freigabedatum_pruefen"), checked) << optional << restricted << "," << herstellerId;
    }
    // Each ask() clears the log, so this sees only the last row, and the row with "x" has to stay
    // last.
    EXPECT_THAT(host.lines, Contains("4 Die Hersteller-ID x ist nicht numerisch"));

    // Optional and restricted are still true from the last row. With no ids listed, -1 must not
    // match a missing setting, so the check takes place.
    host.settings.clear();
    parameters.sender.herstellerId = "-1";
    EXPECT_TRUE(ask("TESK_DV_Freigabedatum_pruefen"));
}

}  // namespace
}  // namespace tesk::quo2::test
