// A file path in the host's form: UTF-8 text in which every "/" that enters becomes the separator "\".
// A plain value. What asks the operating system reports a failure as a `TeskException`.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include "util/platform.h"

namespace tesk::util {

class FilePath {
public:
    enum class KnownDirectory { Temporary = 0, Current = 1 };

    enum class Kind {
        Device = 0,   ///< \\?\C:\out or \\.\pipe
        Network = 1,  ///< \\server\share
        Drive = 2,    ///< C:\out
        Other = 3,
    };

    struct Components {
        /// Without the separator before the name, unless that ends the root.
        std::string directory;
        std::string stem;
        /// With its point.
        std::string extension;
    };

    FilePath() = default;
    explicit FilePath(std::string_view text) { append(text); }
    /// A null pointer gives the empty path.
    explicit FilePath(const char* text) : FilePath(std::string_view(text != nullptr ? text : "")) {}
    explicit FilePath(KnownDirectory directory);

    FilePath& assign(std::string_view text) { return *this = FilePath(text); }
    FilePath& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    FilePath& operator=(const char* text) { return *this = FilePath(text); }

    [[nodiscard]] const std::string& str() const noexcept { return text_; }
    [[nodiscard]] const std::string& text() const noexcept { return text_; }
    [[nodiscard]] const char* c_str() const noexcept { return text_.c_str(); }
    /// The text to hand to the operating system: "/tmp/a.pdf" for the path made from "/tmp/a.pdf".
    [[nodiscard]] std::string systemPath() const;

    /// Adds no separator.
    FilePath& append(std::string_view text);
    FilePath& append(const FilePath& other) { return append(other.text_); }
    FilePath& append(char character) { return append(std::string_view(&character, 1)); }
    /// Adds a separator unless either side is empty or brings one along.
    FilePath& join(const FilePath& other);
    FilePath& join(std::string_view text) { return join(FilePath(text)); }

    [[nodiscard]] FilePath operator+(const FilePath& other) const { return FilePath(*this).append(other); }
    [[nodiscard]] FilePath operator+(std::string_view text) const { return FilePath(*this).append(text); }
    [[nodiscard]] FilePath operator/(const FilePath& other) const { return FilePath(*this).join(other); }
    [[nodiscard]] FilePath operator/(std::string_view text) const { return FilePath(*this).join(text); }

    bool operator==(const FilePath& other) const = default;
    bool operator==(std::string_view text) const noexcept { return text_ == text; }

    /// A path that ends with a separator after its root has the stem ".".
    [[nodiscard]] Components split() const;
    [[nodiscard]] std::string fileName() const;
    [[nodiscard]] std::string stem() const { return split().stem; }
    [[nodiscard]] std::string extension() const { return split().extension; }
    [[nodiscard]] FilePath parent() const { return FilePath(*this).removeLastComponent(); }

    /// Never cuts into the root.
    FilePath& removeLastComponent();
    /// The extension may come with or without its point; the empty one removes the extension.
    FilePath& replaceExtension(std::string_view extension);
    void slashesToBackslashes() noexcept;

    /// The offset of the last character of the root ("\\server\share\", "C:\" or "\"), or `std::string::npos`.
    [[nodiscard]] std::size_t rootEnd() const noexcept;
    [[nodiscard]] Kind kind() const noexcept;
    [[nodiscard]] bool isAbsolute() const noexcept { return kind() != Kind::Other; }
    /// Puts a path without a root under the current directory, and resolves "." and ".." in the text.
    [[nodiscard]] FilePath absolute() const;

    /// The absolute path in UTF-16, with the extended-length prefix unless it is a network or device path.
    [[nodiscard]] std::u16string toWide() const;
    /// A null pointer gives the empty text.
    [[nodiscard]] static std::string fromWide(const char16_t* text);

    [[nodiscard]] static FilePath currentDirectory();
    /// Ends with a separator.
    [[nodiscard]] static FilePath tempDirectory();
    /// Empty when the system does not tell.
    [[nodiscard]] static FilePath executablePath();
    /// The file of the module that holds the address, or of this library for null; empty when no module holds it.
    [[nodiscard]] static FilePath modulePath(const void* address = nullptr);
    [[nodiscard]] static FilePath moduleDirectory(const void* address = nullptr) {
        return modulePath(address).parent();
    }
    [[nodiscard]] static std::string withDllExtension(std::string_view name) { return std::string(name) + ".dll"; }

private:
    [[nodiscard]] std::size_t nameStart() const noexcept;
    /// The size of the text when the name has no extension.
    [[nodiscard]] std::size_t extensionStart() const noexcept;

    std::string text_;
};

std::ostream& operator<<(std::ostream& stream, const FilePath& path);

using FileStatus = platform::FileStatus;

/// Throws `TeskException` when the path may not be examined.
[[nodiscard]] FileStatus getFileStatus(const FilePath& path);

[[nodiscard]] inline bool fileExists(const FilePath& path) {
    return getFileStatus(path) != FileStatus::Missing;
}

}  // namespace tesk::util
