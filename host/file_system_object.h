// The host component through which the plug-in tests and reads files.
// Whoever asked for it owns it; one thread uses it at a time.
#pragma once

#include "hostapi/components.h"

namespace tesk::host {

class FileSystemObject final : public plugin2::iface::IFileSystemObject {
public:
    void setPath(std::string_view path) override { path_ = path; }
    std::string getPath() const override { return path_; }
    bool access(plugin2::iface::AccessMode mode) const override;
    bool create() override;
    bool remove() override;
    std::optional<std::string> readFile() const override;

private:
    std::string path_;
};

}  // namespace tesk::host
