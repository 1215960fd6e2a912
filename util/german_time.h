// The date and time in Germany, whatever time zone the machine is in.
// The functions keep no state; any thread may call them.
#pragma once

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace tesk::util {

/// CET, and CEST from the last Sunday of March to the last Sunday of October.
[[nodiscard]] boost::posix_time::ptime toGermanTime(boost::posix_time::ptime utc);

/// The German time now, in whole seconds.
[[nodiscard]] boost::posix_time::ptime nowLocal();
[[nodiscard]] boost::gregorian::date todayLocal();

}  // namespace tesk::util
