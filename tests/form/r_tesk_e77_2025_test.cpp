/*
 * Checks which rules run, in what order and for which instances, without looking at most of their
 * results. The fixture fills in just enough data, runs the validation with detailed logging and
 * reads the rule calls back from the trace lines. Counts and positions in that list then show how
 * the structural, global and annex lists follow one another. A last pair of tests covers an
 * unsupported mode and a rule that throws.
 */
#include "form/r_tesk_e77_2025.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "form/meta_tesk_e77_2025.h"
#include "rulesruntime/meta/daten_impl.h"
#include "rulesruntime/meta/ergebnis_facade.h"
#include "rulesruntime/pruef_parameter.h"
#include "rulesruntime/validation_command.h"
#include "tests/rulesruntime/recording_logger.h"

namespace tesk_e77_2025 {
namespace {

using namespace vestrarules_54_0;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;

/// The keys of the timing records, which name every rule call and, unless it is 1, its instance.
using Calls = std::vector<std::string>;

// The structural rules run in every mode, so each expected count and position starts from them.
constexpr std::size_t kStructuralRules = 9;
// Equals the sum of the error lists in the table further down: 146 + 300 + 293 + 52 + 254 + 293 +
// 205 + 26 + 6.
constexpr std::size_t kErrorRules = 1575;
constexpr std::size_t kHintRules = 16;
// A subset of the two counts above, not an addition to them: 146 global error rules and 8 global
// hint rules.
constexpr std::size_t kGlobalRules = 154;

// Built on first use and shared by the tests, so the large rule set is constructed once.
const R_tesk_e77_2025& ruleSet() {
    static const R_tesk_e77_2025 instance(Meta_tesk_e77_2025::getInstance());
    return instance;
}

class RuleSetDriver : public testing::Test {
protected:
    /// A text directly in a form part is enough to make the instance exist.
    void addInstance(std::string_view formPart, std::int32_t instance = 1) {
        daten.addWert(RtExternalIdentifier(std::string(formPart), {instance}), "x");
    }

    void addEveryFormPart() {
        for (const FormElement* formPart : meta.getFormParts()) {
            addInstance(formPart->path);
        }
    }

    // May be called several times in a test. The log is emptied first, so the result covers this
    // run alone, while data and findings stay as they are. If validation throws, nothing is
    // returned, but the lines logged so far can still be read with recordedCalls().
    Calls run(Regelart regelart) {
        parameters.regelart = regelart;
        // Without detail there would be no trace lines to read the calls from.
        logger.detail = true;
        logger.lines.clear();
        ValidationCommand(ruleSet(), parameters, meta, logger).validate(daten, {}, results);
        return recordedCalls();
    }

    Calls recordedCalls() const {
        Calls calls;
        for (const std::string& line : logger.lines) {
            if (line.starts_with("trace: mvk_")) {
                // The search for the colon starts at the rule name, because the prefix "trace:"
                // has one too. A line starting "trace: mvk_SE_630301(3):" yields
                // "mvk_SE_630301(3)".
                const std::size_t start = line.find("mvk_");
                calls.push_back(line.substr(start, line.find(':', start) - start));
            }
        }
        return calls;
    }

    const IMetaDataValidierung& meta = Meta_tesk_e77_2025::getInstance().getValidierung();
    DatenImpl daten;
    PruefParameter parameters;
    RecordingLogger logger;
    ErgebnisFacade results;
};

TEST_F(RuleSetDriver, TheRegelartSelectsErrorRulesHintRulesBothOrNone) {
    addEveryFormPart();
    EXPECT_EQ(run(Regelart::Errors).size(), kStructuralRules + kErrorRules);
    EXPECT_EQ(run(Regelart::Hints).size(), kStructuralRules + kHintRules);
    EXPECT_EQ(run(Regelart::None).size(), kStructuralRules);

    const Calls all = run(Regelart::ErrorsAndHints);
    EXPECT_EQ(all.size(), kStructuralRules + kErrorRules + kHintRules);
    // Comparing sizes of the set and of the rule list means that no rule of the set is left out: 9
    // + 1575 + 16 calls, all with different names.
    EXPECT_EQ(std::set(all.begin(), all.end()).size(), ruleSet().getRules().size()) << "each rule runs once";
}

TEST_F(RuleSetDriver, MissingPartnerKeysAreSoughtBeforeEqualAndSolitaryOnes) {
    // All three req rules come first. Then the unq and the solo rule follow as a pair for SE, AVSE
    // and ER in turn.
    EXPECT_THAT(
        run(Regelart::None),
        ElementsAre("mvk_vk_vkBeteiligter_req_2(0)", "mvk_vk_vkBeteiligter_req_0(0)", "mvk_vk_vkBeteiligter_req_1(0)",
                    "mvk_vk_vk_vk_grp_SE_vk_grp_Beteiligter_unq(0)", "mvk_vk_vkBeteiligter_solo_2(0)",
                    "mvk_vk_vk_vk_grp_AVSE_vk_grp_Beteiligter_unq(0)", "mvk_vk_vkBeteiligter_solo_0(0)",
                    "mvk_vk_vk_vk_grp_ER_vk_grp_Beteiligter_unq(0)", "mvk_vk_vkBeteiligter_solo_1(0)"));
}

TEST_F(RuleSetDriver, TheGlobalListRunsFirstAndEachListEndsWithItsHints) {
    struct List {
        std::string_view name;
        std::size_t size;
        std::string_view first;
        std::string_view last;
    };
    // Sizes matter as much as names, since each list's start is computed from those before it. The
    // annexes without a hint row have no hints.
    const List lists[] = {
        {"global errors", 146, "mvk_Euer_600026_tesk(0)", "mvk_Rueckuebermittlung_Bescheid_Pflichtfeld(0)"},
        {"global hints", 8, "mvk_Euer_600576(0)", "mvk_SE_630714(0)"},
        {"EUER errors", 300, "mvk_Euer_600022", "mvk_Euer_600017"},
        {"EUER hints", 8, "mvk_Euer_600031", "mvk_Euer_600016"},
        {"AVEUER errors", 293, "mvk_Euer_607700", "mvk_Euer_608082"},
        {"SZ errors", 52, "mvk_Euer_606659", "mvk_Euer_606475"},
        {"SE errors", 254, "mvk_SE_630301", "mvk_SE_630990"},
        {"AVSE errors", 293, "mvk_AVSE_657700", "mvk_AVSE_658082"},
        {"ER errors", 205, "mvk_ER_669001", "mvk_ER_669611"},
        {"LuF errors", 26, "mvk_Regel_670050", "mvk_Regel_670107"},
        {"Vorsatz errors", 6, "mvk_Vorsatzdaten_Zeitraum_VZ", "mvk_Rueckuebermittlung_Bescheid_nicht_gewuenscht"},
    };
    addEveryFormPart();
    const Calls calls = run(Regelart::ErrorsAndHints);
    // The first list starts after the 9 structural calls. Global errors thus fill positions 9 to
    // 154, global hints 155 to 162, and the EUER errors begin at 163.
    std::size_t position = kStructuralRules;
    for (const List& list : lists) {
        EXPECT_EQ(calls.at(position), list.first) << list.name;
        position += list.size;
        EXPECT_EQ(calls.at(position - 1), list.last) << list.name;
    }
}

TEST_F(RuleSetDriver, AnAnnexListRunsOnlyForTheInstancesThatHoldAValue) {
    // Without data no annex exists, yet the structural and the global rules still run.
    EXPECT_EQ(run(Regelart::ErrorsAndHints).size(), kStructuralRules + kGlobalRules);

    // Instance 2 is left out on purpose: the calls must jump from 1 to 3 and not count through the
    // gap.
    addInstance("/SE", 1);
    addInstance("/SE", 3);
    addInstance("/AVSE", 5);
    Calls firstRules = run(Regelart::ErrorsAndHints);
    // Keeps the opening rule of the SE and AVSE lists, so that one entry stands for one pass
    // through a list.
    std::erase_if(firstRules, [](const std::string& call) {
        return !call.starts_with("mvk_SE_630301") && !call.starts_with("mvk_AVSE_657700");
    });
    EXPECT_THAT(firstRules, ElementsAre("mvk_SE_630301", "mvk_SE_630301(3)", "mvk_AVSE_657700(5)"));
}

TEST_F(RuleSetDriver, AnUnknownRegelartIsRefusedAfterTheStructuralRules) {
    // The cast yields a value outside the enumerators in use, which the choice of rule lists must
    // reject.
    EXPECT_THAT([&] { run(static_cast<Regelart>(-5)); },
                testing::ThrowsMessage<std::runtime_error>("Regelart -5 wird nicht unterstuetzt."));
    // The calls are read from the log here because run() was left by the exception.
    EXPECT_EQ(recordedCalls().size(), kStructuralRules);
}

TEST_F(RuleSetDriver, ARuleThatFailsBecomesAFindingAndItsListGoesOn) {
    // Before the tax year a global rule asks for an application condition, and none is registered.
    parameters.bezugszeitpunkt = boost::posix_time::ptime({2024, 6, 1});
    // This value makes the Vorsatz list run, so there is a later rule whose call can prove that
    // validation went on.
    daten.addWert(RtExternalIdentifier("/Vorsatz/Zeitraum", {1, 1}), "2025");
    const Calls calls = run(Regelart::Errors);
    EXPECT_THAT(results.getFindings(),
                Contains(Field(&ErgebnisFacade::Finding::text,
                               "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Applikationsbedingung "
                               "'TESK_DV_Freigabedatum_pruefen' für Regel "
                               "'/Vorsatz/Vorsatzdaten_Datum_vor_Veranlagungsjahr' fehlt")));
    // The last rule of the Vorsatz list was still reached after the failure.
    EXPECT_EQ(calls.back(), "mvk_Rueckuebermittlung_Bescheid_nicht_gewuenscht");
}

}  // namespace
}  // namespace tesk_e77_2025
