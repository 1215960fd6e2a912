// Calendar arithmetic on rule values. A not existent operand makes the result not existent, an undetermined one makes
// it undetermined. Pure functions.
#pragma once

#include <cstdint>

#include "rulesruntime/values/quo_date.h"
#include "rulesruntime/values/quo_rational_number.h"

namespace vestrarules_54_0 {

/// Any other code acts as `Seconds`.
enum class DatePartCode : std::int32_t {
    Years = 1,
    Months = 2,
    Days = 5,
    Hours = 11,
    Minutes = 12,
    Seconds = 13,
};

/// Adds the whole part of `count`. The day is capped at the end of the target month; adding years also keeps the last
/// day of February the last. Throws `std::out_of_range` if years or months lead out of the years 1400 to 9999.
QUODate addToDate(const QUODate& date, const QUORationalNumber& count, DatePartCode unit);

/// The complete units from `first` to `second`, negative if `second` is earlier; 0 if either has no date.
QUORationalNumber dateDifference(const QUODate& first, const QUODate& second, DatePartCode unit);

/// 0 if there is no date.
QUORationalNumber datePart(const QUODate& date, DatePartCode unit);

}  // namespace vestrarules_54_0
