// How a command has ended, and the exit status that says so.
// A plain value.
#pragma once

#include <string>
#include <vector>

#include "host/result_sink.h"
#include "util/error_code.h"

namespace tesk::host {

enum class ExitStatus : int { Accepted = 0, ErrorsFound = 1, Failed = 2 };

constexpr ExitStatus exitStatusOf(TeskErrorCode code) {
    if (code == TESK_OK || code == TESK_GLOBAL_HINWEISE) {
        return ExitStatus::Accepted;
    }
    return code == TESK_GLOBAL_PRUEF_FEHLER ? ExitStatus::ErrorsFound : ExitStatus::Failed;
}

struct Outcome {
    TeskErrorCode code = TESK_OK;
    /// Why it failed, line by line.
    std::vector<std::string> reasons;
    Tally tally;
};

}  // namespace tesk::host
