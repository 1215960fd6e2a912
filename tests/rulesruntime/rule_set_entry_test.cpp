/*
 * An entry is given a form description whose rules merely count their builds and runs, and fail on
 * demand. The tests follow one path: checkAll builds the rule set if there is none yet, runs it,
 * and logs and passes on an exception that ends the run. The counters and the failure hook are
 * static and thus shared, so the fixture resets them around each test.
 */
#include "rulesruntime/rule_set_entry.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "rulesruntime/meta/daten_impl.h"
#include "rulesruntime/meta/ergebnis_facade.h"
#include "rulesruntime/pruef_parameter.h"
#include "rulesruntime/validator_intern.h"
#include "tests/rulesruntime/ledger.h"

namespace vestrarules_54_0::ledger {
namespace {

using testing::ElementsAre;

/// Rules that count the runs and the builds of their kind, and fail as `failure` says.
struct Rules final : IValidatorIntern {
    // The counters are static because the entry creates the rules itself and the tests hold no
    // pointer to them.
    inline static int builds = 0;
    inline static int runs = 0;
    // A plain function pointer takes lambdas without captures only. The default does nothing.
    inline static void (*failure)() = [] {};

    void checkStructure(MainValidatorController&) const override {
        // Counted before the failure, so a run that throws is included.
        ++runs;
        failure();
    }
    void checkRegelart(MainValidatorController&, const PruefParameter&) const override {}
};

constexpr RuleSetEntry::Form kForm{
    .meta = datenart,
    .makeRules = [](const IMetaDatenartVZApp&) -> std::unique_ptr<const IValidatorIntern> {
        ++Rules::builds;
        return std::make_unique<const Rules>();
    },
    .unexpectedFailure = "Fehler in Ledger: ",
    .unknownFailure = "Unbekannter Fehler in Ledger.",
};

class RuleSetEntryTest : public testing::Test {
protected:
    void SetUp() override { Rules::builds = Rules::runs = 0; }
    // Without this reset a failure set by one test would also be thrown in the next, even if that
    // test expects a clean run.
    void TearDown() override {
        Rules::failure = [] {};
    }

    void check(const RuleSetEntry& entry) const {
        ErgebnisFacade results;
        entry.checkAll(DatenImpl(), {}, results, PruefParameter(), logger);
    }

    // Mutable because check() is const and still has lines written to it.
    mutable RecordingLogger logger;
};

TEST_F(RuleSetEntryTest, BuildsTheRuleSetOnFirstUseAndOnceForAllValidations) {
    const RuleSetEntry entry(kForm);
    // Constructing the entry builds nothing yet; the first check does.
    EXPECT_EQ(Rules::builds, 0);
    EXPECT_EQ(&entry.getMetaDatenartVZApp(), &datenart());
    check(entry);
    check(entry);
    EXPECT_EQ(Rules::builds, 1);
    EXPECT_EQ(Rules::runs, 2);

    const RuleSetEntry other(kForm);
    check(other);
    EXPECT_EQ(Rules::builds, 2) << "each entry has a rule set of its own";
}

TEST_F(RuleSetEntryTest, AnExceptionThatEndsTheValidationIsLoggedInTheFormsWordsAndPassesOn) {
    const RuleSetEntry entry(kForm);
    Rules::failure = [] { throw std::out_of_range("kaputt"); };
    EXPECT_THROW(check(entry), std::out_of_range);
    // An int is not a std::exception and has no text to append, so the log gets the fixed sentence
    // for unknown failures. The caller still receives the int itself.
    Rules::failure = [] { throw 42; };
    EXPECT_THROW(check(entry), int);
    std::erase_if(logger.lines, [](const std::string& line) { return !line.starts_with("error: "); });
    EXPECT_THAT(logger.lines, ElementsAre("error: Fehler in Ledger: kaputt", "error: Unbekannter Fehler in Ledger."));
}

TEST_F(RuleSetEntryTest, AFailedBuildPassesUnloggedAndTheNextUseBuildsAgain) {
    static constexpr RuleSetEntry::Form failingOnce{
        .meta = datenart,
        .makeRules = [](const IMetaDatenartVZApp&) -> std::unique_ptr<const IValidatorIntern> {
            // The count rises before the throw, so the failed build is included: two builds, but
            // one run.
            if (++Rules::builds == 1) {
                throw std::runtime_error("no rules");
            }
            return std::make_unique<const Rules>();
        },
        .unexpectedFailure = "Fehler in Ledger: ",
        .unknownFailure = "Unbekannter Fehler in Ledger.",
    };
    const RuleSetEntry entry(failingOnce);
    EXPECT_THROW(check(entry), std::runtime_error);
    // A failed build leaves no line at all, unlike a failure during the run.
    EXPECT_THAT(logger.lines, testing::IsEmpty());
    check(entry);
    EXPECT_EQ(Rules::builds, 2);
    EXPECT_EQ(Rules::runs, 1);
}

}  // namespace
}  // namespace vestrarules_54_0::ledger
