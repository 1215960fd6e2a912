// The complaint about a text that is no decimal number, which a rule reports as its evaluation error.
// A pure function; any thread may call it.
#pragma once

#include <string_view>

namespace vestrarules_54_0 {

/// Throws `std::runtime_error`, naming the first character that breaks the grammar of `Decimal::parse`, if one does.
void requireNumberSyntax(std::string_view text);

}  // namespace vestrarules_54_0
