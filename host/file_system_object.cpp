#include "host/file_system_object.h"

#include <fcntl.h>
#include <unistd.h>

#include "host/components.h"
#include "host/files.h"
#include "util/tesk_exception.h"

namespace tesk::host {

using plugin2::iface::AccessMode;

bool FileSystemObject::access(AccessMode mode) const {
    // Writing replaces a regular file by a draft from its folder, so the file's own permission is not enough.
    const bool exists = ::access(path_.c_str(), F_OK) == 0;
    return mode == AccessMode::Write ? exists && canReplace(path_) : exists;
}

bool FileSystemObject::create() {
    return OpenFile(path_, O_WRONLY | O_CREAT | O_EXCL).isOpen();
}

bool FileSystemObject::remove() {
    return ::unlink(path_.c_str()) == 0;
}

std::optional<std::string> FileSystemObject::readFile() const {
    try {
        return host::readFile(path_);
    } catch (const exception::TeskException& error) {
        // The interface has no room for the reason, so the log keeps it.
        if (plugin2::iface::IHostLogger* const log = currentLog()) {
            log->log(plugin2::iface::LogLevel::Error, path_ + ": " + error.getMessage());
        }
        return std::nullopt;
    }
}

}  // namespace tesk::host
