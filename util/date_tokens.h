// What the layouts of dates and of times have in common: tokens, and the padded numbers that replace them.
// Pure functions; any thread may call them.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "util/number_text.h"
#include "util/text.h"

namespace tesk::util {

struct DateToken {
    std::string_view token;
    std::string replacement;
};

/// Replaces one token after the other, each over the whole text.
[[nodiscard]] inline std::string replaceTokens(std::string_view layout, std::initializer_list<DateToken> tokens) {
    std::string text(layout);
    for (const auto& [token, replacement] : tokens) {
        text = utf8str::replaceAll(text, token, replacement);
    }
    return text;
}

[[nodiscard]] inline std::string padded(int value, std::size_t digits) {
    return utf8str::zeroPadSigned(std::to_string(value), digits);
}

}  // namespace tesk::util
