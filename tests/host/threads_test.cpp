// The preset "threads" runs the suite Threads, and nothing else, under ThreadSanitizer.

#include <array>
#include <latch>
#include <thread>

#include <dlfcn.h>
#include <gmock/gmock.h>

#include "host/files.h"
#include "host/plugin.h"
#include "host/print/print_engine.h"
#include "host/result_sink.h"
#include "host/submission.h"
#include "host/tax_office_data.h"
#include "tests/host/scratch_directory.h"
#include "util/concat.h"
#include "util/xml/xerces_session.h"

namespace tesk::host {
namespace {

using namespace plugin2::iface;

constexpr std::array kExamples{"partnership.xml", "sole_trader.xml", "sole_trader_with_mistakes.xml"};

using Lines = std::vector<std::string>;

struct Transcript final : IFindingReceiver, IHostLogger {
    void addFinding(Severity severity, const Finding& finding) override {
        lines.push_back(util::concat(severityName(severity), " ", finding.key, " ", finding.field, " ", finding.text));
    }
    void addBlockError(BlockError error) override { lines.push_back(std::to_string(static_cast<int>(error))); }
    void log(LogLevel /*level*/, std::string_view text) override { lines.emplace_back(text); }
    bool isEnabled(LogLevel level) const override { return level >= LogLevel::Error; }

    Lines lines;
};

/// Reads, checks, writes and prints an example with a service of its own. Gives the findings and then the verdict.
Lines handle(const Plugin& plugin, const TaxOfficeData& taxOffices, std::string_view example) {
    const auto service = plugin.createDataProcessingService();
    const ScratchDirectory directory;
    Submission submission(readFile(util::concat(TESK_EXAMPLES_DIR "/", example)), {.pdfName = directory / "out.pdf"});
    Transcript transcript;
    ResultSink sink(transcript);
    PrintEngine engine(transcript);
    EXPECT_EQ(service->read(submission), TESK_OK);
    const TeskErrorCode verdict = service->process(submission, taxOffices, sink);
    EXPECT_EQ(service->write(submission), TESK_OK);
    EXPECT_EQ(service->print(submission, taxOffices, engine), TESK_OK);
    EXPECT_THAT(engine.getDocuments(), testing::SizeIs(1));
    transcript.lines.emplace_back(util::errorCodeName(verdict));
    return transcript.lines;
}

bool isPluginLoaded() {
    void* const library = ::dlopen(TESK_PLUGIN_PATH, RTLD_NOW | RTLD_NOLOAD);
    return library != nullptr && ::dlclose(library) == 0;
}

class Threads : public testing::Test {
protected:
    util::xml::XercesSession xerces_;
    const TaxOfficeData taxOffices_{};
};

TEST_F(Threads, FindFromAColdStartWhatOneFindsAlone) {
    const Plugin plugin(TESK_PLUGIN_PATH);
    std::array<Lines, 2 * kExamples.size()> together;
    {
        std::latch start(together.size());
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < together.size(); ++i) {
            threads.emplace_back([&, i] {
                start.arrive_and_wait();
                together[i] = handle(plugin, taxOffices_, kExamples[i / 2]);
            });
        }
    }
    for (std::size_t i = 0; i < together.size(); ++i) {
        EXPECT_EQ(together[i], handle(plugin, taxOffices_, kExamples[i / 2])) << kExamples[i / 2];
    }
    EXPECT_EQ(together.front().back(), "TESK_OK");
    EXPECT_EQ(together.back().back(), "TESK_GLOBAL_PRUEF_FEHLER");
}

// A unique symbol would pin the library for good, a thread_local with a destructor for as long as its thread lives.
// What the unloaded library has left on the heap is a leak to AddressSanitizer.
TEST_F(Threads, DoNotKeepThePluginFromBeingUnloaded) {
    for (const char* example : kExamples) {
        {
            const Plugin plugin(TESK_PLUGIN_PATH);
            const std::jthread other([&] { handle(plugin, taxOffices_, example); });
            handle(plugin, taxOffices_, example);
            ASSERT_TRUE(isPluginLoaded());
        }
        ASSERT_FALSE(isPluginLoaded());
    }
}

}  // namespace
}  // namespace tesk::host
