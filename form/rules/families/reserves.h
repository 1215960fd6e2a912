// Reserves, hidden reserves and compensating items: those formed or transferred in the year, and those dissolved.
// The EÜR and the SE have the same section, but run the rules on its two grand totals in different orders.
#pragma once

#include <string_view>

#include "form/rules/families/computed_line.h"
#include "form/rules/families/item_lines.h"
#include "form/rules/vocabulary.h"

namespace tesk_e77_2025::rules {

struct FormationLines {
    ItemLine::Numbers reserves;
    ItemLine::Numbers hiddenReserves;
    ItemLine::Numbers compensatingItems;
    int itemsAboveProceeds;
    /// The income from the sale or withdrawal of fixed assets, and what the annex calls its income.
    FieldKey proceeds;
    std::string_view incomeNoun;
};

struct DissolutionLines {
    ItemLine::Numbers reserves;
    ItemLine::Numbers compensatingItems;
    int nothingDissolved;
    int tooLittleDissolved;
};

void formationLines(const Section& reserves, const FormationLines& lines);
void dissolutionLines(const Section& reserves, const DissolutionLines& lines);

/// The grand total of one half of the section. Each method writes one rule.
class ReserveTotal {
public:
    static ReserveTotal ofFormation(const Section& reserves, ComputedLine total);
    static ReserveTotal ofDissolution(const Section& reserves, ComputedLine total);

    void mustBeGiven(int rule) const;
    void mustHaveLines(int rule) const;
    void mustMatchLines(int rule) const;

private:
    struct Messages {
        std::string_view missing;
        std::string_view withoutLines;
        std::string_view wrong;
    };

    ReserveTotal(const Section& half, ComputedLine total, const Messages& messages);

    Section section_;
    ComputedLine total_;
    Messages messages_;
};

}  // namespace tesk_e77_2025::rules
