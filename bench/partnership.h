// Builds the benchmark's submissions from the form itself, so that they follow it from year to year.
// Pure functions.
#pragma once

#include <string>
#include <string_view>

namespace tesk::bench {

struct Partnership {
    int partners = 500;
    /// The first item list of the first partner has 99 rows in place of two.
    bool hasLongList = false;
    /// All partners carry the same number.
    bool hasEqualKeys = false;
};

/// Adds the annexes SE, AVSE and ER of every partner to a submission. Each item list gets two rows of designation and
/// amounts, and its column totals.
std::string addPartners(std::string_view submission, const Partnership& partnership);

}  // namespace tesk::bench
