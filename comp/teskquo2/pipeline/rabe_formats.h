// The formats of the identifiers by which a data block refers to receipts (RABE).
// Pure functions.
#pragma once

#include <string_view>

namespace tesk::quo2 {

/// "rc", a day of the year in three digits, 26 further characters and a check character.
bool isValidRabeId(std::string_view text);

struct UuidVerdict {
    /// What is wrong; empty for a valid UUID.
    std::string_view reason;

    explicit operator bool() const { return reason.empty(); }
};

/// A UUID of version 4 in its text form with hyphens, in either case.
UuidVerdict isValidUuidV4(std::string_view text);

}  // namespace tesk::quo2
