// The stand-in's result sink. It hands every finding on at once and keeps none, since there may be hundreds of
// thousands. The receiver must outlive it; one thread uses it at a time.
#pragma once

#include <cstddef>

#include "host/finding.h"
#include "hostapi/result_sink.h"

namespace tesk::host {

struct Tally {
    std::size_t errors = 0;
    std::size_t hints = 0;
};

class ResultSink final : public plugin2::iface::IResultSink {
public:
    explicit ResultSink(IFindingReceiver& receiver) : receiver_(receiver) {}

    std::unique_ptr<plugin2::iface::IResultRecord> createRecord() override;
    void addError(const plugin2::iface::IResultRecord& record) override;
    void addHint(const plugin2::iface::IResultRecord& record) override;
    void addFormalError(const plugin2::iface::FormalError& error) override;
    void addBlockError(std::string_view ticket, plugin2::iface::BlockError error) override;
    bool hasErrors() const override { return tally_.errors > 0; }

    // Both values also stand in the written blocks, which is where the stand-in shows them.
    void setTeleNummer(std::string_view /*teleNummer*/, std::string_view /*ticket*/) override {}
    void setOrdnungsbegriff(std::string_view /*ordnungsbegriff*/, std::string_view /*ticket*/) override {}

    Tally getTally() const { return tally_; }

private:
    IFindingReceiver& receiver_;
    Tally tally_;
};

}  // namespace tesk::host
