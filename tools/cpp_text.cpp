/*
 * Builds pieces of C++ source as strings, from single literals up to array definitions and
 * designated initialisers.
 */
#include "tools/cpp_text.h"

#include <boost/algorithm/string/join.hpp>

namespace tesk::tools {

// Escapes the backslash and the quote in use, so a double quote stays bare in a character literal.
// Other characters pass through unchanged.
std::string literal(std::string_view text, char quote) {
    std::string result(1, quote);
    for (const char c : text) {
        if (c == quote || c == '\\') {
            result += '\\';
        }
        result += c;
    }
    return result + quote;
}

std::string braced(const std::vector<std::string>& items) {
    return "{" + boost::algorithm::join(items, ", ") + "}";
}

std::string constantArray(std::string_view type, std::string_view name, const std::vector<std::string>& items) {
    std::string text = "constexpr " + std::string(type) + " " + std::string(name) + "[] = {\n";
    for (const std::string& item : items) {
        // C++ allows a comma after the last item, so no item needs special treatment.
        text += "    " + item + ",\n";
    }
    return text + "};\n";
}

Initialiser& Initialiser::set(std::string_view member, const std::string& expression) {
    // setFlag relies on this: false arrives as an empty expression and writes nothing.
    if (!expression.empty()) {
        members_.push_back("." + std::string(member) + " = " + expression);
    }
    return *this;
}

Initialiser& Initialiser::setText(std::string_view member, std::string_view text) {
    // The test comes before quoting, because literal turns empty text into two quotes, which set
    // would no longer see as empty.
    return set(member, text.empty() ? "" : literal(text));
}

}  // namespace tesk::tools
