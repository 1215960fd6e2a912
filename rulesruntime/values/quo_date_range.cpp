/*
 * Compares periods by handing their start and end to the order that QUODate defines.
 */
#include "rulesruntime/values/quo_date_range.h"

#include <utility>

#include "rulesruntime/values/quo_date.h"

namespace vestrarules_54_0 {
namespace {

std::pair<QUODate, QUODate> sortKey(const QUODateRange& range) {
    // The flags go with the end alone, so they count only once both dates are equal. A missing
    // start sorts after every real one.
    return {QUODate(range.getStart()), QUODate(range.getEnd(), range.isUndetermined(), range.isNotExistent())};
}

}  // namespace

const QUODateRange QUODateRange::undeterminedRange({}, {}, true, false);
const QUODateRange QUODateRange::notExistentRange({}, {}, false, true);
const QUODateRange QUODateRange::noRange;

bool QUODateRange::operator==(const QUODateRange& other) const {
    return sortKey(*this) == sortKey(other);
}

bool QUODateRange::operator<(const QUODateRange& other) const {
    return sortKey(*this) < sortKey(other);
}

}  // namespace vestrarules_54_0
