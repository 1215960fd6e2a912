// A walk over all values of a data block, each with the field or group of the form that it belongs to.
// A function without state of its own.
#pragma once

#include <stdexcept>
#include <string>

#include "comp/teskquo2/host_logger.h"
#include "rulesruntime/daten.h"
#include "rulesruntime/meta/meta_data_validierung.h"

namespace tesk::quo2 {

/// Calls `visit(identifier, element)` for every value; `element` is null for a path that the form does not know.
/// A `std::runtime_error` on the way is logged and ends the walk. Answers whether all values were visited.
template <typename Visitor>
[[nodiscard]] bool walkValues(const vestrarules_54_0::IDaten& daten, const vestrarules_54_0::IMetaDataValidierung& form,
                              Visitor visit) {
    std::string path;
    const vestrarules_54_0::FormElement* element = nullptr;
    for (const auto values = daten.createIterator(); values->isValid(); values->next()) {
        const vestrarules_54_0::IIdentifier& identifier = values->getIdentifier();
        try {
            // The values of one path are adjacent, so one look-up serves them all.
            if (identifier.getPath() != path) {
                path = identifier.getPath();
                element = form.findElement(path);
            }
            visit(identifier, element);
        } catch (const std::runtime_error& error) {
            logLine(LogLevel::Error, "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"", path,
                    "\" : ", error.what());
            return false;
        }
    }
    return true;
}

}  // namespace tesk::quo2
