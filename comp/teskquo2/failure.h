// How the frame fails: the host learns the reason from the log, and the kind of failure from a result code.
// Any thread may call it.
#pragma once

#include "comp/teskquo2/host_logger.h"
#include "util/error_code.h"

namespace tesk::quo2 {

/// Logs the pieces as one error line and hands `code` back.
template <typename... Pieces>
[[nodiscard]] TeskErrorCode fail(TeskErrorCode code, const Pieces&... pieces) {
    logLine(LogLevel::Error, pieces...);
    return code;
}

}  // namespace tesk::quo2
