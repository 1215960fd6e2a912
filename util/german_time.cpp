#include "util/german_time.h"

#include <ctime>

namespace tesk::util {
namespace {

namespace gregorian = boost::gregorian;
using boost::posix_time::hours;
using boost::posix_time::ptime;

/// The clocks change at 02:00 CET in spring and at 03:00 CEST in autumn, which is 01:00 UTC both times.
ptime clockChange(gregorian::greg_year year, gregorian::greg_month month) {
    return {gregorian::last_day_of_the_week_in_month(gregorian::Sunday, month).get_date(year), hours(1)};
}

}  // namespace

ptime toGermanTime(ptime utc) {
    const gregorian::greg_year year = utc.date().year();
    const bool isSummer = utc >= clockChange(year, gregorian::Mar) && utc < clockChange(year, gregorian::Oct);
    return utc + hours(isSummer ? 2 : 1);
}

ptime nowLocal() {
    // Counted from the epoch, because the C library reads the machine's zone file even to break down a UTC time.
    return toGermanTime(
        ptime(gregorian::date(1970, gregorian::Jan, 1), boost::posix_time::seconds(std::time(nullptr))));
}

gregorian::date todayLocal() {
    return nowLocal().date();
}

}  // namespace tesk::util
