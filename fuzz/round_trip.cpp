#include "fuzz/round_trip.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

#include <unistd.h>

#include "host/components.h"
#include "host/outcome.h"
#include "host/plugin.h"
#include "host/print/print_engine.h"
#include "host/submission.h"
#include "host/tax_office_data.h"
#include "util/concat.h"
#include "util/xml/xerces_session.h"

namespace tesk::fuzz {

using namespace plugin2::iface;
using host::ExitStatus;

namespace {

/// Takes findings and error lines, so that the plug-in puts them together, and drops them.
struct Bin final : host::IFindingReceiver, IHostLogger {
    void addFinding(host::Severity /*severity*/, const host::Finding& /*finding*/) override {}
    void addBlockError(BlockError /*error*/) override {}
    void log(LogLevel /*level*/, std::string_view /*text*/) override {}
    bool isEnabled(LogLevel level) const override { return level >= LogLevel::Error; }
};

struct Host {
    util::xml::XercesSession xerces;
    host::Plugin plugin{TESK_PLUGIN_PATH};
    host::TaxOfficeData taxOffices;
    Bin bin;
};

// libFuzzer must know the plug-in's counters before the first input, so it is loaded with the program.
Host theHost;  // NOLINT(cert-err58-cpp)

void require(bool condition, const char* violation) {
    if (!condition) {
        throw std::logic_error(violation);
    }
}

ExitStatus check(IVestraDataProcessingService& service, host::Submission& submission) {
    if (service.read(submission) != TESK_OK) {
        return ExitStatus::Failed;
    }
    host::ResultSink sink(theHost.bin);
    const ExitStatus status = host::exitStatusOf(service.process(submission, theHost.taxOffices, sink));
    require(status != ExitStatus::Accepted || !sink.hasErrors(), "accepted in spite of errors");
    require(status != ExitStatus::ErrorsFound || sink.hasErrors(), "rejected without an error");
    return status;
}

}  // namespace

void runRoundTrip(std::string xml, Printing printing, host::SubmissionOptions options) {
    if (printing == Printing::Yes) {
        // The plug-in tries whether it can create the file, which no other process may be trying. Nothing is written.
        options.pdfName = std::filesystem::temp_directory_path() / ("tesk-fuzz-" + std::to_string(::getpid()) + ".pdf");
    }
    const host::LogScope logScope(theHost.bin);
    options.datenart = theHost.plugin.getRegistration(ServiceType::DataProcessing).pluginName;
    const auto service = theHost.plugin.createDataProcessingService();
    host::Submission submission(std::move(xml), options);
    const ExitStatus status = check(*service, submission);
    if (status == ExitStatus::Failed) {
        return;
    }

    const bool isWritten = service->write(submission) == TESK_OK;
    host::PrintEngine engine(theHost.bin);
    const bool isPrinted = !options.pdfName || service->print(submission, theHost.taxOffices, engine) == TESK_OK;
    if (status == ExitStatus::Accepted) {
        require(isWritten && isPrinted, "accepted, but not written or not printed");
        const auto [before, blocks, after] = submission.getWrittenEnvelope();
        host::Submission written(util::concat(before, blocks, after), options);
        require(service->read(written) == TESK_OK, "what is written cannot be read");
    }
}

}  // namespace tesk::fuzz
