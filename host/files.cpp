#include "host/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/output.h"
#include "util/tesk_exception.h"

namespace tesk::host {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kNewFilePermissions = 0666;
constexpr std::size_t kLeastReadSize = 4096;

[[noreturn]] void failToRead() {
    const int error = errno;
    throw exception::TeskException(error == ENOENT ? TESK_GLOBAL_DATEI_NICHT_GEFUNDEN : TESK_IO_FEHLER,
                                   "cannot read the input: " + std::generic_category().message(error));
}

[[noreturn]] void failForLength() {
    throw exception::TeskException(TESK_GLOBAL_DATENSATZ_ZU_GROSS, "cannot read the input: it holds more than "
                                                                       + std::to_string(kReadLimit >> 20) + " MiB");
}

/// Twice as long, but no longer than needed to tell that the input passes the limit. A string of its own rather than a
/// resize, which could round the capacity up to twice the limit.
std::string enlarged(const std::string& content) {
    const std::size_t doubled = 2 * content.size();
    std::string larger(doubled >= kReadLimit ? kReadLimit + 1 : doubled, '\0');
    std::copy(content.begin(), content.end(), larger.begin());
    return larger;
}

std::string readToEnd(int descriptor) {
    struct stat status {};
    const auto expected = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) ? status.st_size : 0;
    if (static_cast<std::uintmax_t>(expected) > kReadLimit) {
        failForLength();
    }
    // With room to spare, the read that finds the end of a regular file needs no larger buffer. One byte beyond the
    // limit is enough to tell that an input is too long.
    std::string content(std::min(static_cast<std::size_t>(expected) + kLeastReadSize, kReadLimit + 1), '\0');
    std::size_t size = 0;
    while (true) {
        if (size > kReadLimit) {
            failForLength();
        }
        if (size == content.size()) {
            content = enlarged(content);
        }
        const ssize_t count = ::read(descriptor, content.data() + size, content.size() - size);
        if (count == 0) {
            content.resize(size);
            return content;
        }
        if (count > 0) {
            size += static_cast<std::size_t>(count);
        } else if (errno != EINTR) {
            failToRead();
        }
    }
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeInPlace(const fs::path& path, std::string_view content) {
    const OpenFile file(path, O_WRONLY);
    return file.isOpen() ? writeAll(file.get(), content) : lastError();
}

/// Writes a new file beside the target and renames it, which either happens whole or not at all.
std::error_code writeAndRename(const fs::path& target, const fs::file_status& existing, std::string_view content) {
    const fs::path draft = target.parent_path() / (".teskhost-" + std::to_string(::gettid()) + ".tmp");
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.isOpen()) {
        return lastError();
    }
    std::error_code error;
    if (fs::exists(existing)) {
        fs::permissions(draft, existing.permissions(), error);
    }
    if (!error) {
        error = writeAll(file.get(), content);
    }
    if (!error && (::fsync(file.get()) != 0 || ::rename(draft.c_str(), target.c_str()) != 0)) {
        error = lastError();
    }
    if (error) {
        ::unlink(draft.c_str());
    }
    return error;
}

}  // namespace

OpenFile::OpenFile(const fs::path& path, int flags)
    : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, kNewFilePermissions)) {}

OpenFile::~OpenFile() {
    if (isOpen()) {
        ::close(descriptor_);
    }
}

std::string readFile(const fs::path& path) {
    const OpenFile file(path, O_RDONLY);
    if (!file.isOpen()) {
        failToRead();
    }
    return readToEnd(file.get());
}

std::string readStandardInput() {
    return readToEnd(STDIN_FILENO);
}

void replaceFile(const fs::path& path, std::string_view content) {
    std::error_code error;
    const fs::file_status existing = fs::status(path, error);
    if (!fs::exists(existing)) {
        error = writeAndRename(path, existing, content);
    } else if (!fs::is_regular_file(existing)) {
        error = writeInPlace(path, content);
    } else if (const fs::path target = fs::canonical(path, error); !error) {
        error = writeAndRename(target, existing, content);
    }
    if (error) {
        throw exception::TeskException(TESK_IO_FEHLER, "cannot write " + path.string() + ": " + error.message());
    }
}

}  // namespace tesk::host
