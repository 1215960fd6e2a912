// Pieces of C++ source text.
// Pure functions and a plain value.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tesk::tools {

inline constexpr std::string_view kGeneratedNotice = "// Written by formgen when the project is built. Do not edit.\n";

/// A string literal, or with `'` for `quote` a character literal.
std::string literal(std::string_view text, char quote = '"');
/// "{a, b, c}"
std::string braced(const std::vector<std::string>& items);
/// The definition of a constant array, one item to a line.
std::string constantArray(std::string_view type, std::string_view name, const std::vector<std::string>& items);

/// A designated initialiser. Members are added in the order of their declaration.
class Initialiser {
public:
    /// An empty expression leaves the member at its default.
    Initialiser& set(std::string_view member, const std::string& expression);
    Initialiser& setText(std::string_view member, std::string_view text);
    Initialiser& setFlag(std::string_view member, bool flag) { return set(member, flag ? "true" : ""); }

    std::string text() const { return braced(members_); }

private:
    std::vector<std::string> members_;
};

}  // namespace tesk::tools
