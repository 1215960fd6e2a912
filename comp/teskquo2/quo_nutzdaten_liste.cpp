/*
 * Logs the submission's blocks and guards access to them by index.
 */
#include "comp/teskquo2/quo_nutzdaten_liste.h"

#include <stdexcept>

#include "comp/teskquo2/host_logger.h"

namespace tesk::quo2 {

void QUONutzdatenListe::dump() const {
    logLine(LogLevel::Info, "QUONutzdatenListe  Nutzdatenliste mit ", size(), " Nutzdatensaetzen");
    // Without debug logging only the headline appears, and no block is asked to dump itself.
    if (!isLogEnabled(LogLevel::Debug)) {
        return;
    }
    for (std::uint32_t index = 0; index < size(); ++index) {
        logLine(LogLevel::Debug, "QUONutzdatenListe  - ", index + 1, ". Nutzdatensatz:");
        blocks_[index]->dump();
    }
}

// Both `at` overloads dereference the result, so the bound is tested here first; an empty list
// rejects even index 0.
const std::unique_ptr<QUODaten>& QUONutzdatenListe::checkedAt(std::uint32_t index) const {
    if (index >= size()) {
        throw std::out_of_range("invalid vector subscript");
    }
    return blocks_[index];
}

}  // namespace tesk::quo2
