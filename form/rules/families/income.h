// What the business income of the EÜR and a partner's special business income in the SE share beyond their itemised
// lines: the total, and the reserves that are dissolved into it.
#pragma once

#include <string_view>

#include "form/rules/families/transfers.h"

namespace tesk_e77_2025::rules {

struct Income {
    struct TotalNumbers {
        int missingLines;
        int wrongTotal;
    };

    /// "Betriebseinnahmen" or "Sonderbetriebseinnahmen".
    std::string_view name;
    /// The lines that add up to the total.
    Fields lines;
    FieldKey total;
    Transfer dissolvedReserves;
};

void incomeTotal(const Section& section, const Income& income, Income::TotalNumbers numbers);
void dissolvedReserves(const Section& section, const Income& income, Transfer::Numbers numbers);

}  // namespace tesk_e77_2025::rules
