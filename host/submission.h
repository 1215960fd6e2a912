// The host's data object: it keeps a submission's text and owns the records that the plug-in reads from it.
// It must not outlive the plug-in; one thread uses it at a time.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "host/parameters.h"
#include "hostapi/processing_data.h"

namespace tesk::host {

class Submission final : public plugin2::iface::IProcessingData {
public:
    explicit Submission(std::string xml, SubmissionOptions options = {})
        : xml_(std::move(xml)), parameters_(std::move(options)) {}
    Submission(const Submission&) = delete;
    Submission& operator=(const Submission&) = delete;

    std::string_view getInputXml() const override { return xml_; }
    Parameters& getParameters() override { return parameters_; }
    plugin2::iface::INutzdaten* getNutzdaten() override { return nutzdaten_.get(); }
    void setNutzdaten(std::unique_ptr<plugin2::iface::INutzdaten> nutzdaten) override {
        nutzdaten_ = std::move(nutzdaten);
    }
    void setDatenTeilRange(std::string_view range) override { datenTeil_ = range; }
    void setResultXml(std::string xml) override;

    /// After a write: the input up to the content of `DatenTeil`, the written blocks, and the rest of the input.
    std::array<std::string_view, 3> getWrittenEnvelope() const;

private:
    bool datenTeilHasPrefix() const;

    std::string xml_;
    Parameters parameters_;
    std::unique_ptr<plugin2::iface::INutzdaten> nutzdaten_;
    std::string_view datenTeil_ = xml_;
    std::string blocks_;
};

}  // namespace tesk::host
