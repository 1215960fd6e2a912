/*
 * Reads a description file whole, cuts it into numbered lines and checks the values found on them.
 * `read` fills a `SourceFile`, `lines` runs its text through `splitList`, and the `Location` made
 * there lets the later checks name the place of a bad entry.
 */
#include "tools/source_file.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "util/ascii.h"
#include "util/text.h"

namespace tesk::tools {

SourceFile SourceFile::read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error(path.string() + ": cannot be read");
    }
    std::ostringstream content;
    content << file.rdbuf();
    return {.name = path.string(), .text = content.str()};
}

std::vector<Line> SourceFile::lines() const {
    std::vector<Line> lines;
    int number = 0;
    for (std::string& line : splitList(text, '\n')) {
        ++number;
        if (!line.empty() && !line.starts_with('#')) {
            lines.push_back({.where = {name, number}, .text = std::move(line)});
        }
    }
    return lines;
}

void writeFile(const std::filesystem::path& path, std::string_view text) {
    // A bare name such as "a.h" has an empty parent path; making it absolute first gives a folder
    // to create.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush belongs to the test, as a write error may show only once the buffer is emptied.
    if (!(file << text << std::flush)) {
        throw std::runtime_error(path.string() + ": cannot be written");
    }
}

std::vector<std::string> splitList(std::string_view text, char separator) {
    std::vector<std::string> parts;
    if (!text.empty()) {
        for (const std::string_view part : util::utf8str::splitAny(text, {&separator, 1})) {
            parts.emplace_back(util::utf8str::trim(part));
        }
    }
    return parts;
}

std::int32_t parseInteger(std::string_view text, const Location& where) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The second test catches text that is read in part: "12x" stops at "x" without an error.
    // Overflow and empty text set `error`.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw DescriptionError(where, "'" + std::string(text) + "' is not an integer");
    }
    return value;
}

void requireIdentifier(std::string_view name, const Location& where) {
    const auto isNamePart = [](char c) { return util::ascii::isAlphanumeric(c) || c == '_'; };
    if (name.empty() || !util::ascii::isLetter(name.front()) || !std::ranges::all_of(name, isNamePart)) {
        throw DescriptionError(where, "'" + std::string(name) + "' is not a name of letters, digits and underscores");
    }
}

}  // namespace tesk::tools
