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
#include <vector>

#include "bench/partnership.h"
#include "bench/process_timer.h"

namespace tesk::bench {
namespace {

namespace fs = std::filesystem;
using Command = std::vector<std::string>;

/// What the rounds of one measure gave: each side's median, and the median and range of the ratio of the two runs of a
/// round. The two commands take turns, so that a busy moment of the machine hits both, and the range shows how busy it
/// was.
struct Race {
    Cost first;
    Cost second;
    // Wall time of the first command divided by that of the second, so above 1 the first is the
    // slower one. It is the median of the ratios of the rounds and need not equal the quotient of
    // the two median times.
    double ratio;
    double lowestRatio;
    double highestRatio;
    int rounds;
};

// Takes a copy, because sorting would upset the caller's order of rounds. The values must not be
// empty, as the even case reads the element before the middle. {3, 1, 2} gives 2, and {4, 1, 3, 2}
// gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Time and memory get their medians separately, so the result can pair the time of one run with
// the memory of another.
Cost medianCost(const std::vector<Cost>& costs) {
    std::vector<double> milliseconds;
    std::vector<double> megabytes;
    for (const Cost& cost : costs) {
        milliseconds.push_back(cost.milliseconds);
        megabytes.push_back(cost.peakMegabytes);
    }
    return {median(milliseconds), median(megabytes)};
}

// Needs at least one round, since neither the median nor the range exists without values. A run
// that fails throws out of the race, and its earlier rounds are lost.
Race race(const Command& first, const Command& second, int rounds) {
    std::vector<Cost> firsts;
    std::vector<Cost> seconds;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        firsts.push_back(measure(first));
        seconds.push_back(measure(second));
        // The ratio is taken within the round, so a slowdown that hits both runs cancels out: 20
        // ms against 10 ms and 40 ms against 20 ms both give 2.
        ratios.push_back(firsts.back().milliseconds / seconds.back().milliseconds);
    }
    const auto [lowest, highest] = std::ranges::minmax(ratios);
    return {medianCost(firsts), medianCost(seconds), median(ratios), lowest, highest, rounds};
}

// The figure after the equals sign is the median ratio from the race, not `value / against`, so a
// printed row may not divide out exactly.
void printRow(const char* what, double value, double against, const char* unit, const Race& race) {
    std::printf("%-52s %8.1f %s / %6.1f %s = %5.2f times (%.2f to %.2f in %d rounds)\n", what, value, unit, against,
                unit, race.ratio, race.lowestRatio, race.highestRatio, race.rounds);
}

class Benchmark {
public:
    Benchmark(fs::path teskhost, fs::path examples, fs::path work)
        : teskhost_(std::move(teskhost)), examples_(std::move(examples)), work_(std::move(work)) {
        // An output stream creates a file but no directory, so this has to come before the first
        // `write`. A directory that exists already is no error.
        fs::create_directories(work_);
    }

    void run() const {
        againstParser("A small return, against the parser", examples_ / "sole_trader.xml", 100);
        // The defaults of `Partnership` apply, which gives 500 partners and the file
        // partners_500.xml.
        const fs::path large = write("partners", {});
        const Race partners = againstParser("500 partners, against the parser", large, 7);
        // Megabytes of 1e6 bytes, the same unit in which `measure` gives the peak memory.
        const double megabytes = static_cast<double>(fs::file_size(large)) / 1e6;
        std::printf("%-52s %8.1f MB / %6.1f MB = %5.2f times\n", "Peak memory at 500 partners, against the file",
                    partners.first.peakMegabytes, megabytes, partners.first.peakMegabytes / megabytes);
        tenfold("500 partners against 50", "partners", {});
        tenfold("  with one list of 99 rows", "long_list", {.hasLongList = true});
        tenfold("  with equal keys", "equal_keys", {.hasEqualKeys = true});
    }

private:
    Command check(const fs::path& file) const { return {teskhost_, "check", file}; }

    // The file name holds only the name and the number of partners, so variants with other flags
    // need a name of their own or they overwrite each other. "long_list" with 50 partners gives
    // long_list_50.xml.
    fs::path write(const std::string& name, const Partnership& partnership) const {
        std::ostringstream frame;
        frame << std::ifstream(examples_ / "minimal.xml").rdbuf();
        fs::path file = work_ / (name + '_' + std::to_string(partnership.partners) + ".xml");
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // file before a child process opens it.
        std::ofstream(file) << addPartners(frame.str(), partnership);
        return file;
    }

    Race againstParser(const char* what, const fs::path& file, int rounds) const {
        // SAX2Count is a sample program of Xerces-C++, looked up on the PATH; `-v=never` turns its
        // validation off, which leaves the bare parse. The check is the first command, so the
        // ratio tells how many parses it costs.
        const Race result = race(check(file), {"SAX2Count", "-v=never", file}, rounds);
        printRow(what, result.first.milliseconds, result.second.milliseconds, "ms", result);
        return result;
    }

    // Compares a file with one of a tenth of the partners. A ratio near 10 means that time grows
    // in line with the input; a clearly higher one means that it grows faster.
    void tenfold(const char* what, const std::string& name, Partnership partnership) const {
        const fs::path many = write(name, partnership);
        // The parameter is a copy and the large file is written by now, so the same object can
        // describe the small one: 500 / 10 = 50. The flags stay, so both files have the long list
        // or the equal keys.
        partnership.partners /= 10;
        const Race result = race(check(many), check(write(name, partnership)), 9);
        printRow(what, result.first.milliseconds, result.second.milliseconds, "ms", result);
    }

    fs::path teskhost_;
    fs::path examples_;
    fs::path work_;
};

}  // namespace
}  // namespace tesk::bench

int main(int argc, char** argv) {
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    // The program's own name counts as the first of the four.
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
