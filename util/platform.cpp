/*
 * Answers questions about the clock, the process and the file system through system calls and
 * std::filesystem. The functions stand alone, except that modulePath falls back on executablePath.
 * Failures show in two ways: executablePath and modulePath return an empty string, while the
 * directory functions and fileStatus throw.
 */
#include "util/platform.h"

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <system_error>

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tesk::util::platform {

LocalTime localTime() {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm fields{};
    localtime_r(&now.tv_sec, &fields);
    // tm counts years from 1900 and months from 0. Seconds and milliseconds come from the same
    // reading of the clock, so they fit together.
    return {.year = fields.tm_year + 1900,
            .month = fields.tm_mon + 1,
            .day = fields.tm_mday,
            .hour = fields.tm_hour,
            .minute = fields.tm_min,
            .second = fields.tm_sec,
            .millisecond = static_cast<int>(now.tv_nsec / 1'000'000)};
}

std::uint32_t processId() {
    return static_cast<std::uint32_t>(getpid());
}

std::string currentDirectory() {
    return std::filesystem::current_path().string();
}

std::string tempDirectory() {
    return std::filesystem::temp_directory_path().string();
}

std::string executablePath() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).string();
}

std::string modulePath(const void* address) {
    Dl_info symbol{};
    void* module = nullptr;
    if (dladdr1(address, &symbol, &module, RTLD_DL_LINKMAP) == 0) {
        return {};
    }
    // The loader knows the executable by no name.
    const std::string name = static_cast<const link_map*>(module)->l_name;
    return name.empty() ? executablePath() : name;
}

FileStatus fileStatus(const std::string& path) {
    struct stat attributes {};
    if (stat(path.c_str(), &attributes) == 0) {
        if (S_ISDIR(attributes.st_mode)) {
            return FileStatus::Directory;
        }
        return S_ISREG(attributes.st_mode) ? FileStatus::File : FileStatus::Other;
    }
    // errno is copied before another call can change it. stat follows links, so a link to nothing
    // ends here as Missing, while a denied access throws.
    switch (const int error = errno) {
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG:
        case EINVAL:
        case ENODEV:
        case ENXIO:
            return FileStatus::Missing;
        default:
            throw std::system_error(error, std::generic_category());
    }
}

}  // namespace tesk::util::platform
