// Compares `teskhost check` with a bare pass of the XML parser over the same file, both as whole processes.
// Usage: teskbench TESKHOST EXAMPLES_DIR WORK_DIR

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <utility>

#include "bench/partnership.h"
#include "bench/process_timer.h"

namespace tesk::bench {
namespace {

namespace fs = std::filesystem;
using Command = std::vector<std::string>;

/// The fastest run of each. They take turns, so that a busy moment of the machine hits both.
std::pair<Cost, Cost> race(const Command& first, const Command& second, int rounds) {
    std::pair best{measure(first), measure(second)};
    for (int round = 1; round < rounds; ++round) {
        best.first = std::ranges::min(best.first, measure(first), {}, &Cost::milliseconds);
        best.second = std::ranges::min(best.second, measure(second), {}, &Cost::milliseconds);
    }
    return best;
}

void printRow(const char* what, double value, double against, const char* unit) {
    std::printf("%-52s %8.1f %s / %6.1f %s = %5.2f times\n", what, value, unit, against, unit, value / against);
}

class Benchmark {
public:
    Benchmark(fs::path teskhost, fs::path examples, fs::path work)
        : teskhost_(std::move(teskhost)), examples_(std::move(examples)), work_(std::move(work)) {
        fs::create_directories(work_);
    }

    void run() const {
        againstParser("A small return, against the parser", examples_ / "sole_trader.xml", 100);
        const fs::path large = write("partners", {});
        const Cost cost = againstParser("500 partners, against the parser", large, 7);
        printRow("Peak memory at 500 partners, against the file", cost.peakMegabytes,
                 static_cast<double>(fs::file_size(large)) / 1e6, "MB");
        tenfold("500 partners against 50", "partners", {});
        tenfold("  with one list of 99 rows", "long_list", {.hasLongList = true});
        tenfold("  with equal keys", "equal_keys", {.hasEqualKeys = true});
    }

private:
    Command check(const fs::path& file) const { return {teskhost_, "check", file}; }

    fs::path write(const std::string& name, const Partnership& partnership) const {
        std::ostringstream frame;
        frame << std::ifstream(examples_ / "minimal.xml").rdbuf();
        fs::path file = work_ / (name + '_' + std::to_string(partnership.partners) + ".xml");
        std::ofstream(file) << addPartners(frame.str(), partnership);
        return file;
    }

    Cost againstParser(const char* what, const fs::path& file, int rounds) const {
        const auto [ours, parser] = race(check(file), {"SAX2Count", "-v=never", file}, rounds);
        printRow(what, ours.milliseconds, parser.milliseconds, "ms");
        return ours;
    }

    void tenfold(const char* what, const std::string& name, Partnership partnership) const {
        const fs::path many = write(name, partnership);
        partnership.partners /= 10;
        const auto [large, small] = race(check(many), check(write(name, partnership)), 5);
        printRow(what, large.milliseconds, small.milliseconds, "ms");
    }

    fs::path teskhost_;
    fs::path examples_;
    fs::path work_;
};

}  // namespace
}  // namespace tesk::bench

int main(int argc, char** argv) {
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    if (arguments.size() != 4) {
        std::fputs("Usage: teskbench TESKHOST EXAMPLES_DIR WORK_DIR\n", stderr);
        return 2;
    }
    try {
        tesk::bench::Benchmark(arguments[1], arguments[2], arguments[3]).run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "teskbench: %s\n", error.what());
        return 2;
    }
    return 0;
}
