// The one place where the utility library meets the operating system. Paths come and go in the system's own form, in
// UTF-8; a failure is a `std::system_error` that carries errno. Nothing is kept, so any thread may call.
#pragma once

#include <cstdint>
#include <string>

namespace tesk::util::platform {

inline constexpr char kPathSeparator = '/';

/// `Other` is what exists and is neither a regular file nor a directory: a device, a pipe or a socket.
enum class FileStatus { Missing = 0, Other = 1, File = 2, Directory = 3 };

struct LocalTime {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
    int millisecond;
};

/// Now, in the machine's time zone.
[[nodiscard]] LocalTime localTime();
[[nodiscard]] std::uint32_t processId();

[[nodiscard]] std::string currentDirectory();
[[nodiscard]] std::string tempDirectory();
/// Empty when the system does not tell.
[[nodiscard]] std::string executablePath();
/// The file of the loaded module that holds the address; empty when none does.
[[nodiscard]] std::string modulePath(const void* address);

/// A path that cannot name anything is missing; a path that may not be examined is a failure.
[[nodiscard]] FileStatus fileStatus(const std::string& path);

}  // namespace tesk::util::platform
