/*
 * Orders dates and picks the earlier or later of two, with one sort key behind both comparison
 * operators so that equality and order agree.
 */
#include "rulesruntime/values/quo_date.h"

#include <tuple>

namespace vestrarules_54_0 {
namespace {

/// Boost leaves `not_a_date_time` unordered, which would make it the equal of every date in a set.
auto sortKey(const QUODate& date) {
    return std::tuple(!date.hasValue(), date.getValue(), date.isUndetermined(), date.isNotExistent());
}

}  // namespace

const QUODate QUODate::undeterminedDate({}, true, false);
const QUODate QUODate::notExistentDate({}, false, true);
const QUODate QUODate::noDate;

bool QUODate::operator==(const QUODate& other) const {
    return sortKey(*this) == sortKey(other);
}

bool QUODate::operator<(const QUODate& other) const {
    return sortKey(*this) < sortKey(other);
}

QUODate QUODate::choose(const QUODate& other, bool otherWins) const {
    if (isNotExistent() || other.isNotExistent()) {
        return notExistentDate;
    }
    // If this date is missing, the other is taken, even if it is missing too. otherWins counts
    // only when both are present, and on a tie this date stays.
    const bool takeOther = !hasValue() || (other.hasValue() && otherWins);
    return QUODate(takeOther ? other.value_ : value_, isUndetermined() || other.isUndetermined());
}

}  // namespace vestrarules_54_0
