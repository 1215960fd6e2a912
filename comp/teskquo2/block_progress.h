// Tells the host how many data blocks of a submission are done, if the host cares to know.
// It lives on the stack of one phase and owns the host's progress object; one thread uses it.
#pragma once

#include <cstdint>
#include <memory>

#include "comp/teskquo2/host_components.h"

namespace tesk::quo2 {

class BlockProgress {
public:
    BlockProgress(plugin2::iface::IPluginContext& context, plugin2::iface::ProgressPhase phase, std::uint32_t total)
        : progress_(createProgress(context)), phase_(phase), total_(total) {}

    void report(std::uint32_t done) {
        if (progress_) {
            progress_->report(phase_, done, total_);
        }
    }
    void finish() { report(total_); }

private:
    std::unique_ptr<plugin2::iface::IProgress> progress_;
    plugin2::iface::ProgressPhase phase_;
    std::uint32_t total_;
};

}  // namespace tesk::quo2
