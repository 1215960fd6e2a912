// Regular expressions that match a whole text or not at all, and the process-wide cache of those that rules name.
// Patterns are immutable and threads may share them; a matcher belongs to one thread.
#pragma once

#include <cstdint>
#include <string_view>

#include "util/regex.h"

namespace vestrarules_54_0 {

class FullMatchPattern : public tesk::util::RegexPattern {
public:
    /// `options` are further compile options of PCRE2. Throws `std::runtime_error` for a pattern that it rejects.
    explicit FullMatchPattern(std::string_view pattern, std::uint32_t options = 0)
        : RegexPattern(pattern, true, options | kWholeSubject) {}
};

/// For the groups of a match; `FullMatchPattern::matches` is cheaper where only the answer counts.
using PatternMatcher = tesk::util::RegexMatcher;

/// Compiles a pattern on its first use and keeps it until the process ends.
const FullMatchPattern& getCachedPattern(std::string_view pattern);

}  // namespace vestrarules_54_0
