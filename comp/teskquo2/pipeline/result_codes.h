// How the result codes of consecutive steps combine, and which of them let processing go on.
// Pure functions.
#pragma once

#include "util/error_code.h"

namespace tesk::quo2 {

/// Findings do not end processing; failures do.
constexpr bool mayContinue(TeskErrorCode code) {
    return code == TeskErrorCode::TESK_OK || code == TeskErrorCode::TESK_GLOBAL_PRUEF_FEHLER
           || code == TeskErrorCode::TESK_GLOBAL_HINWEISE;
}

/// A failure outweighs errors, errors outweigh hints and hints success. The first failure stays.
constexpr TeskErrorCode combineResult(TeskErrorCode accumulated, TeskErrorCode next) {
    const bool nextIsLighter =
        next == TeskErrorCode::TESK_OK
        || (next == TeskErrorCode::TESK_GLOBAL_HINWEISE && accumulated == TeskErrorCode::TESK_GLOBAL_PRUEF_FEHLER);
    return nextIsLighter || !mayContinue(accumulated) ? accumulated : next;
}

}  // namespace tesk::quo2
