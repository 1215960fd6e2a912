// Runs the real rule set over a return that a test gives as a few values, and names the findings in short.
// A test is a consistent return and a table of changes to it, each with the findings that it must draw.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "form/generated/field_keys.h"
#include "rulesruntime/meta/ergebnis_facade.h"

namespace tesk_e77_2025::test {

using namespace keys;
using vestrarules_54_0::FieldKey;

struct Value {
    FieldKey field;
    /// As in a payload, so amounts have a comma and two decimals. In a change, the empty text removes the value.
    std::string text;
    int row = 1;
    /// The instance of the SE, AVSE or ER annex.
    int instance = 1;
};

using Values = std::vector<Value>;
using Findings = std::vector<std::string>;

/// Of two values for one occurrence the later holds.
Values operator+(Values values, const Values& changes);
/// The same values in another instance of their annex.
Values inInstance(int instance, Values values);

/// The least that a sole trader's return must hold.
Values minimalReturn();
/// The same for a partnership. It has no annex of a partner yet.
Values minimalPartnership();
/// The least that a partner's SE must hold. The number of the instance is also that of the partner.
Values minimalPartner(int instance);

struct Run {
    std::string_view today = "2026-06-15";
    bool checksReleaseDate = true;
    bool hintsOnly = false;
    /// If not empty, only formal errors and the rules in or below these sections count.
    std::vector<std::string_view> within;
};

std::vector<vestrarules_54_0::ErgebnisFacade::Finding> validate(const Values& values, const Run& run = {});

/// Each finding as its number and field, "600342 E6001802". Then come " row 2" and " instance 2" where these are not
/// 1, " instance 0" in an annex that the partner lacks, and " hint".
Findings findingsOf(const Values& values, const Run& run = {});

struct RuleCase {
    std::string_view name;
    Values changes;
    Findings findings;
};

/// Expects no finding for `consistent`, and for each case exactly its findings, in their order.
void expectFindings(const Values& consistent, std::initializer_list<RuleCase> cases, const Run& run = {});

}  // namespace tesk_e77_2025::test
