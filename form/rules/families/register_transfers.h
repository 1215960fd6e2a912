// What the expenses take over from an asset register: the EÜR from the AVEÜR, a partner's SE from that partner's AVSE.
// The rules run also where one of the two annexes is missing, and then read it as empty.
#pragma once

#include <string_view>

#include "form/rules/families/transfers.h"

namespace tesk_e77_2025::rules {

struct RegisterTransfer {
    Transfer amount;
    Transfer::Numbers numbers;
    /// Where the amount stands in the register, if a message says so.
    std::string_view registerLine = {};
};

/// An expense line that holds an amount of the register among other costs, and so must not be smaller than it.
struct ContainedAmount {
    int number;
    FieldKey source;
    std::string_view registerLine;
    /// The line's field, or its deductible and its non-deductible part.
    Fields parts;
    FieldKey reportField;
    std::string_view line;
};

struct RegisterTransfers {
    /// As the messages name them.
    std::string_view annex;
    std::string_view assetRegister;
    /// The key by which an SE finds its AVSE; the main form has none.
    FieldKey partnerKey = {};

    RegisterTransfer land;
    RegisterTransfer intangibles;
    RegisterTransfer movables;
    RegisterTransfer specialDepreciation;
    RegisterTransfer pool;
    /// The residual book values of the fixed assets that have left the business.
    RegisterTransfer disposals;

    ContainedAmount currentAssets;
    ContainedAmount homeOffice;
};

void registerTransfers(RuleBook& rules, const RegisterTransfers& transfers);

}  // namespace tesk_e77_2025::rules
