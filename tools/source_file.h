// The files that the generator reads and writes, and the error that points to a line in one of them.
// Plain values and free functions of a single-threaded program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tesk::tools {

struct Location {
    std::string file;
    int line = 0;
};

/// Reads like a compiler's message, so that an editor can jump to the place.
class DescriptionError : public std::runtime_error {
public:
    DescriptionError(const Location& where, const std::string& message)
        : std::runtime_error(where.file + ":" + std::to_string(where.line) + ": " + message) {}
};

struct Line {
    Location where;
    std::string text;
};

struct SourceFile {
    /// Throws `std::runtime_error` if the file cannot be read.
    static SourceFile read(const std::filesystem::path& path);

    /// The lines that are neither blank nor a comment, which begins with "#".
    std::vector<Line> lines() const;

    std::string name;
    std::string text;
};

/// Creates the folder if need be. Throws `std::runtime_error` if the file cannot be written.
void writeFile(const std::filesystem::path& path, std::string_view text);

/// The trimmed parts between the separators; none for the empty text.
std::vector<std::string> splitList(std::string_view text, char separator);
/// Throws `DescriptionError` unless the whole text is a decimal integer.
std::int32_t parseInteger(std::string_view text, const Location& where);
/// Throws `DescriptionError` unless the name is fit for both C++ and XML.
void requireIdentifier(std::string_view name, const Location& where);

}  // namespace tesk::tools
