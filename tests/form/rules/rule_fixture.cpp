/*
 * Feeds test values to the real validator and shortens what it reports. expectFindings joins a
 * return with the changes of a case, findingsOf calls validate, and inShort turns each finding
 * into text. The value lists merely grow by appending; validate settles which value holds and
 * which are removed. Field paths and names come from the validator's own metadata, so tests can
 * speak in field keys.
 */
#include "tests/form/rules/rule_fixture.h"

#include <algorithm>

#include <boost/date_time/gregorian/parsers.hpp>
#include <gtest/gtest.h>

#include "form/kv_validator_tesk_e77_2025.h"
#include "rulesruntime/meta/daten_impl.h"
#include "rulesruntime/meta/logger_impl.h"
#include "rulesruntime/meta/meta_datenart.h"
#include "rulesruntime/pruef_parameter.h"
#include "tests/rulesruntime/formal/verifiers/fake_defdaten.h"

namespace tesk_e77_2025::test {
namespace {

using namespace vestrarules_54_0;

// Stands in for a condition that the validator asks its caller to evaluate, and ignores all
// arguments.
class FixedAnswer final : public IApplikationsBed {
public:
    explicit FixedAnswer(bool answer) : answer_(answer) {}

    bool evaluate(const IDaten&, const IIdentifier&, const IdentifierSet&, const IdentifierSet&, ILogger&) override {
        return answer_;
    }

private:
    bool answer_;
};

const IKVValidator& validator() {
    // Built on first use and then shared by all tests in the process.
    static const KVValidator_tesk_e77_2025 instance;
    return instance;
}

const IMetaDataValidierung& meta() {
    return validator().getMetaDatenartVZApp().getValidierung();
}

// Starts from the field's index limits: a limit of 1 stays as the index, and a larger one becomes
// the row. Limits {1, 1, 99} with row 3 give {1, 1, 3}.
RtExternalIdentifier identifierOf(const Value& value) {
    const FormElement& field = meta().getElement(value.field);
    IndexVector indices = field.maxIndices;
    std::ranges::replace_if(
        indices, [](std::int32_t limit) { return limit > 1; }, value.row);
    // Must follow the replacement, which would otherwise leave the row in the first index of a
    // repeatable annex.
    indices[0] = value.instance;
    return {std::string(field.path), indices};
}

bool counts(const std::string& ruleName, const Run& run) {
    // The added slash keeps a section from matching a longer name that merely begins alike, as
    // /SE/Bet would match /SE/Betrag/x.
    const auto holdsRule = [&](std::string_view section) { return ruleName.starts_with(std::string(section) + '/'); };
    // Rule names without a leading slash belong to formal errors, which pass any filter.
    return run.within.empty() || !ruleName.starts_with('/') || std::ranges::any_of(run.within, holdsRule);
}

std::string inShort(const ErgebnisFacade::Finding& finding) {
    const IndexSpan indices = finding.field.getIndices();
    std::string text = finding.ruleNumber + ' ' + std::string(meta().getElement(finding.field.getPath()).name);
    // Indices without repetition are 1, so the largest one after the instance is the row.
    if (const std::int32_t row = std::ranges::max(indices.subspan(1)); row != 1) {
        text += " row " + std::to_string(row);
    }
    if (indices.front() != 1) {
        // A negative first index is shown as instance 0.
        text += " instance " + std::to_string(std::max(indices.front(), 0));
    }
    return finding.severity == Severity::Hint ? text + " hint" : text;
}

}  // namespace

// Appends without looking for duplicates, so both entries stay in the list until validate lets the
// later one win.
Values operator+(Values values, const Values& changes) {
    values.insert(values.end(), changes.begin(), changes.end());
    return values;
}

Values inInstance(int instance, Values values) {
    for (Value& value : values) {
        // Overwrites any instance already set, so values outside the partner annexes should be
        // added separately.
        value.instance = instance;
    }
    return values;
}

// The amounts of 0,00 are present values, not blanks; an empty text would remove them.
Values minimalReturn() {
    return {
        {E6000016, "Muster"},
        {E6000017, "Beratung"},
        {E6000602, "140"},
        {E6000603, "3"},
        {E6000604, "1"},
        {E6000019, "2"},
        {E6001201, "0,00"},
        {E6005301, "0,00"},
        {E6005501, "0,00"},
        {E6005601, "0,00"},
        {E6006801, "0,00"},
        {E6007002, "0,00"},
        {E6007202, "0,00"},
        {E6006601, "0,00"},
        {E6006701, "0,00"},
        {Unterfallart, "77"},
        {Vorgang, "01"},
        {Zeitraum, "2025"},
        {OrdNrArt, "S"},
        {StNr, "9181012345678"},
        {AbsName, "Erika Muster"},
        {AbsStr, "Lindenweg 4"},
        {AbsOrt, "Musterstadt"},
        {Copyright, "Muster"},
        {Bundesfinanzamtsnummer, "9181"},
        {Bescheid, "2"},
    };
}

Values minimalPartnership() {
    // Only a sole trader declares withdrawals and contributions.
    return minimalReturn() + Values{{E6000602, "270"}, {E6006601, ""}, {E6006701, ""}};
}

Values minimalPartner(int instance) {
    return inInstance(instance, {
        {Beteiligter_2, std::to_string(instance)},
        {E6300001, "Muster"},
        {E6300003, "9181"},
        {E6300005, "2"},
        {E6301201, "0,00"},
        {E6305301, "0,00"},
        {E6305501, "0,00"},
        {E6305601, "0,00"},
        {E6306801, "0,00"},
        {E6307002, "0,00"},
        {E6307202, "0,00"},
    });
}

std::vector<ErgebnisFacade::Finding> validate(const Values& values, const Run& run) {
    ValueMap latest;
    for (const Value& value : values) {
        // Assigning by identifier replaces an earlier value of the same field, row and instance.
        latest.assign(identifierOf(value), value.text);
    }
    DatenImpl daten;
    for (ValueMap::Cursor cursor(latest); cursor.isValid(); cursor.next()) {
        // Empty texts had to enter the map first, to displace earlier values, and are dropped here
        // so that the validator sees no value at all.
        if (!cursor.getWert().empty()) {
            daten.addWert(cursor.getIdentifier(), cursor.getWert());
        }
    }
    FakeDefdaten taxOffices;
    PruefParameter parameters;
    // The parameters and the map of conditions hold plain pointers to these locals, which must
    // live until checkAll returns.
    parameters.steuernummerDefinitionen = &taxOffices;
    // A fixed day at midnight keeps results independent of the clock.
    parameters.bezugszeitpunkt = boost::posix_time::ptime(boost::gregorian::from_simple_string(std::string(run.today)));
    parameters.regelart = run.hintsOnly ? Regelart::Hints : Regelart::ErrorsAndHints;
    FixedAnswer releaseDate(run.checksReleaseDate);
    ErgebnisFacade results;
    LoggerImpl logger;
    validator().checkAll(daten, {{"TESK_DV_Freigabedatum_pruefen", &releaseDate}}, results, parameters, logger);
    auto findings = results.getFindings();
    // The filter works on results, so rules outside the chosen sections still run.
    std::erase_if(findings, [&](const auto& finding) { return !counts(finding.ruleName, run); });
    return findings;
}

Findings findingsOf(const Values& values, const Run& run) {
    Findings findings;
    std::ranges::transform(validate(values, run), std::back_inserter(findings), inShort);
    return findings;
}

void expectFindings(const Values& consistent, std::initializer_list<RuleCase> cases, const Run& run) {
    // If the starting return already had findings, every case below would be misleading, so it is
    // tested first.
    EXPECT_EQ(findingsOf(consistent, run), Findings()) << "without a change";
    for (const RuleCase& ruleCase : cases) {
        // Each case changes the starting return afresh, so cases do not build on each other. The
        // name tells which one failed.
        EXPECT_EQ(findingsOf(consistent + ruleCase.changes, run), ruleCase.findings) << ruleCase.name;
    }
}

}  // namespace tesk_e77_2025::test
