// The parameters of one submission: by default a real, authenticated case that is checked in full. The stand-in
// transmits nothing, so it knows nothing of a transmission. The submission owns them; one thread uses them at a time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "hostapi/processing_parameters.h"

namespace tesk::host {

struct SubmissionOptions {
    /// The name under which the plug-in has registered.
    std::string datenart;
    std::string herstellerId;
    bool wantsErrors = true;
    bool wantsHints = true;
    bool testCase = false;
    bool authenticated = true;
    /// Asks for printing.
    std::optional<std::string> pdfName;
    bool preview = false;
};

class Parameters final : public plugin2::iface::IProcessingParameters,
                         private plugin2::iface::IDatenart,
                         private plugin2::iface::ISenderInfo {
public:
    explicit Parameters(SubmissionOptions options) : options_(std::move(options)) {}

    IDatenart& getDatenart() override { return *this; }
    const ISenderInfo& getSenderInfo() const override { return *this; }

    bool wantsErrors() const override { return options_.wantsErrors; }
    bool wantsHints() const override { return options_.wantsHints; }
    bool isTestfall() const override { return options_.testCase; }
    /// A sender who names its manufacturer asks to be spared the checks; the plug-in's settings decide.
    bool isReleaseDateCheckOptional() const override { return !options_.herstellerId.empty(); }
    bool isManufacturerRestricted() const override { return true; }

    bool isPrintRequested() const override { return options_.pdfName.has_value(); }
    std::string getPrintFileName() const override { return options_.pdfName.value_or(""); }
    bool getFileNameFlag() const override { return false; }
    bool isPreviewPrint() const override { return options_.preview; }
    bool withoutDocumentType() const override { return false; }
    std::string getFooterText() const override { return {}; }

    /// The receiver of the whole submission, which processing sets.
    const std::string& getEmpfaenger() const { return empfaenger_; }
    const std::string& getEmpfaengerId() const { return empfaengerId_; }

private:
    std::string getName() const override { return options_.datenart; }
    void setEmpfaenger(std::string_view empfaenger) override { empfaenger_ = empfaenger; }
    void setEmpfaengerId(std::string_view empfaengerId) override { empfaengerId_ = empfaengerId; }

    std::string getHerstellerId() const override { return options_.herstellerId; }
    std::string getHersteller() const override { return {}; }
    /// Any marker but zero makes a test case.
    std::string getTestmerker() const override { return options_.testCase ? "1" : ""; }
    bool isAuthenticated() const override { return options_.authenticated; }
    std::string getUebermittlungszeitpunkt() const override { return {}; }
    std::string getHashCode() const override { return {}; }
    std::string getVersandart() const override { return {}; }
    std::string getFileNameTag() const override { return {}; }

    SubmissionOptions options_;
    std::string empfaenger_;
    std::string empfaengerId_;
};

}  // namespace tesk::host
