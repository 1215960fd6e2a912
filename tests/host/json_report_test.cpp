/*
 * Checks that the JSON report can be parsed whatever its texts contain, by writing thousands of
 * findings to a real file and reading them back. The report writes into an Output over that file,
 * so it must be finished and the output flushed before the file is read.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/files.h"
#include "host/report.h"
#include "tests/host/scratch_directory.h"

namespace tesk::host {
namespace {

TEST(JsonReport, StaysValidWhateverTheTextsAndHoweverMany) {
    constexpr std::size_t kCount = 5000;
    const ScratchDirectory directory;
    const OpenFile file(directory / "report", O_WRONLY | O_CREAT);
    Output output(file.get());

    const auto report = makeJsonReport(output);
    for (std::size_t number = 0; number < kCount; ++number) {
        // The text holds quotes, a backslash, a line break and a control character, which JSON
        // requires to be escaped. The alias ends in the first byte of a two-byte UTF-8 character,
        // and the reason below holds a byte that UTF-8 never uses.
        report->addFinding(Severity::Hint, {.key = std::to_string(number),
                                            .field = "Größe",
                                            .text = "\"a\\b\"\n\x01",
                                            .alias = "cut \xC3",
                                            .contexts = {{"Beteiligter", "1"}, {"Other", "2"}}});
    }
    report->addBlockError(plugin2::iface::BlockError::ReceiverIsNoTaxOffice);
    report->finish({TESK_IO_FEHLER, {"bad \xFF"}});
    ASSERT_FALSE(output.flush());

    // The parser throws on invalid JSON or UTF-8, which fails the test.
    const auto json = nlohmann::json::parse(readFile(directory / "report"));
    EXPECT_EQ(json["name"], "TESK_IO_FEHLER");
    EXPECT_EQ(json["blockErrors"], nlohmann::json::array({10422}));
    EXPECT_EQ(json["reasons"][0], "bad \uFFFD");
    ASSERT_EQ(json["findings"].size(), kCount);
    // Keys count from 0, so the last of 5000 is 4999. The rule and the line were not set and come
    // out as empty strings, and broken bytes become U+FFFD.
    EXPECT_EQ(json["findings"].back(), nlohmann::json::parse(R"({
        "severity": "hint", "rule": "", "key": "4999", "field": "Größe", "line": "", "text": "\"a\\b\"\n\u0001",
        "alias": "cut \uFFFD", "contexts": {"Beteiligter": "1", "Other": "2"}})"));
}

}  // namespace
}  // namespace tesk::host
