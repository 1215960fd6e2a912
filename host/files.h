// Reads and writes whole files. Every failure is a `TeskException` that gives the system's reason.
// The functions share nothing, so any thread may call them.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace tesk::host {

/// Owns a file descriptor.
class OpenFile {
public:
    /// `flags` are those of open(2). After a failure `errno` tells why.
    OpenFile(const std::filesystem::path& path, int flags);
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    bool isOpen() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

/// More than any real submission or print template holds: 500 partners make 17 MB.
inline constexpr std::size_t kReadLimit = std::size_t{256} << 20;

/// Reads no further than `kReadLimit`; a longer input is refused.
std::string readFile(const std::filesystem::path& path);
std::string readStandardInput();

/// Afterwards the file holds all of `content`, or after a failure is as it was. An existing file keeps its permissions,
/// a link is followed, and a device or pipe is simply written to.
void replaceFile(const std::filesystem::path& path, std::string_view content);

/// Whether `replaceFile` could write `path`, as far as that can be known without writing it: the file, if there is one,
/// is writable, and the draft that replaces a regular file or makes a new one can be made in its folder. Leaves no
/// trace.
bool canReplace(const std::filesystem::path& path);

/// Whether both paths lead to one and the same file, through any links. A path that leads to no file is not the same.
bool isSameFile(const std::filesystem::path& one, const std::filesystem::path& other);

}  // namespace tesk::host
