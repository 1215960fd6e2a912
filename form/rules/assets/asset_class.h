// A class of assets in the register: one row for each asset in the group "Einz", and the totals of the columns in
// "Sum". Every class is guarded by the same families of rules, and is a table of their fields, numbers and words.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "form/rules/assets/roll_forward.h"

namespace tesk_e77_2025::rules::assets {

/// What a column holds, and how it bears on the book value.
struct Heading {
    enum class Role { None, Basis, Deduction, EndValue };

    Role role;
    std::string_view name;
    std::string_view totalName = name;
};

inline constexpr Heading kCost{Heading::Role::None, "Anschaffungs-/Herstellungskosten/Einlagewerte"};
inline constexpr Heading kStartValue{Heading::Role::Basis, "Buchwert zu Beginn des Gewinnermittlungszeitraums"};
inline constexpr Heading kAdditions{Heading::Role::Basis, "Zugänge"};
inline constexpr Heading kDepreciation{Heading::Role::Deduction, "AfA"};
inline constexpr Heading kDisposals{Heading::Role::Deduction, "Abgänge"};
inline constexpr Heading kEndValue{Heading::Role::EndValue, "Buchwert am Ende des Gewinnermittlungszeitraums"};

/// How the messages spell out the roll-forward: as a formula, and as a list of its inputs.
struct Calculation {
    std::string_view rowFormula;
    std::string_view rowInputs;
    std::string_view totalsFormula;
    std::string_view totalsInputs;
};

inline constexpr Calculation kWithoutDepreciation{
    .rowFormula = "Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugang - Abgang",
    .rowInputs = "der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die Abgänge",
    .totalsFormula = "Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge (Summe)",
    .totalsInputs = "die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge "
                    "und/oder die Summe der Abgänge",
};

inline constexpr Calculation kWithDepreciation{
    .rowFormula = "Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugang - AfA - Abgang",
    .rowInputs = "der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA und/oder "
                 "die Abgänge",
    .totalsFormula = "Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - AfA (Summe) - "
                     "Abgänge (Summe)",
    .totalsInputs = "die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge "
                    "und/oder die Summe der AfA und/oder die Summe der Abgänge",
};

struct AssetClass {
    struct GuardedField {
        Keys field;
        Numbers rule;
    };
    struct Column {
        Heading heading;
        Keys item;
        Keys total;
        /// These rules run first, in the order of the columns.
        Numbers missingTotal;
        /// These follow, in the order of their numbers.
        Numbers wrongTotal;
    };
    struct OwnMessage {
        Numbers rule;
        std::string_view text;
    };

    /// Names the class in the message about an incomplete row.
    std::string_view title;
    /// Names it in the messages about a column.
    std::string_view columnTitle = title;
    /// Names it after "für" in the messages about the roll-forward.
    std::string_view object;
    /// Set apart by a comma from the rest of the sentence.
    bool objectEndsInClause = false;
    Calculation calculation;

    /// Must be given if, and only if, the row holds anything else.
    GuardedField designation;
    /// Must not lie after the end of the period.
    std::optional<GuardedField> acquisitionDate;
    std::vector<Column> columns;
    RollForward<Numbers> rows;
    RollForward<Numbers> totals;
    /// The messages that depart from the wording of their family.
    std::vector<OwnMessage> ownMessages;
};

void assetClass(const RegisterGroup& group, const AssetClass& assets);

/// The field is empty although the row holds something else, or it is all that the row holds.
Condition isApartFromItsRow(const RegisterGroup& row, FieldKey field);

}  // namespace tesk_e77_2025::rules::assets
