#include "host/files.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/output.h"
#include "util/tesk_exception.h"

namespace tesk::host {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kNewFilePermissions = 0666;
constexpr std::size_t kLeastReadSize = 4096;
/// Each attempt takes a new name, so only a folder full of drafts could use them all up.
constexpr int kDraftAttempts = 100;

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

/// A name that no other draft is likely to have, so that one which a killed run left behind is never in the way.
std::string makeDraftName() {
    std::uint64_t random = 0;
    if (::getrandom(&random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
        random = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string name = ".teskhost-";
    for (int shift = 60; shift >= 0; shift -= 4) {
        name += kDigits[(random >> shift) & 0xF];
    }
    return name + ".tmp";
}

/// A new file beside the target, in the same folder so that renaming it onto the target is atomic. It is removed
/// again unless it has been renamed.
class Draft {
public:
    /// After a failure `errno` tells why.
    explicit Draft(const fs::path& target) {
        for (int attempt = 0; attempt < kDraftAttempts; ++attempt) {
            path_ = target.parent_path() / makeDraftName();
            file_.emplace(path_, O_WRONLY | O_CREAT | O_EXCL);
            if (file_->isOpen() || errno != EEXIST) {
                return;
            }
        }
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    ~Draft() {
        if (isOpen() && !renamed_) {
            ::unlink(path_.c_str());
        }
    }

    bool isOpen() const { return file_ && file_->isOpen(); }
    int get() const { return file_->get(); }
    const fs::path& path() const { return path_; }

    std::error_code renameOnto(const fs::path& target) {
        if (::rename(path_.c_str(), target.c_str()) != 0) {
            return lastError();
        }
        renamed_ = true;
        return {};
    }

private:
    fs::path path_;
    std::optional<OpenFile> file_;
    bool renamed_ = false;
};

/// Writes a new file beside the target and renames it, which either happens whole or not at all.
std::error_code writeAndRename(const fs::path& target, const fs::file_status& existing, std::string_view content) {
    Draft draft(target);
    if (!draft.isOpen()) {
        return lastError();
    }
    std::error_code error;
    if (fs::exists(existing)) {
        fs::permissions(draft.path(), existing.permissions(), error);
    }
    if (!error) {
        error = writeAll(draft.get(), content);
    }
    if (!error && ::fsync(draft.get()) != 0) {
        error = lastError();
    }
    return error ? error : draft.renameOnto(target);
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

bool canReplace(const fs::path& path) {
    std::error_code error;
    const fs::file_status existing = fs::status(path, error);
    if (!fs::exists(existing)) {
        return Draft(path).isOpen();
    }
    if (::access(path.c_str(), W_OK) != 0) {
        return false;
    }
    if (!fs::is_regular_file(existing)) {
        return true;
    }
    const fs::path target = fs::canonical(path, error);
    return !error && Draft(target).isOpen();
}

bool isSameFile(const fs::path& one, const fs::path& other) {
    std::error_code error;
    return fs::equivalent(one, other, error);
}

}  // namespace tesk::host
