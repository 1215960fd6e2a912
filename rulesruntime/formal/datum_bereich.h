// Ranges of dates: the value, and the reading of a text that joins two dates with a separator.
// Plain values and stateless functions.
#pragma once

#include <span>
#include <string_view>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rulesruntime/formal/datum_mit_muster.h"
#include "rulesruntime/formal/format_parameters.h"

namespace vestrarules_54_0 {

class DatumBereich {
public:
    /// Throws `std::runtime_error` if either is a special value.
    DatumBereich(const boost::posix_time::ptime& start, const boost::posix_time::ptime& end);

    const boost::posix_time::ptime& getStart() const { return start_; }
    const boost::posix_time::ptime& getEnd() const { return end_; }
    bool isValid() const { return start_ <= end_; }
    /// A single shared day is enough; a range that is not valid overlaps nothing.
    bool overlaps(const DatumBereich& other) const;

private:
    boost::posix_time::ptime start_;
    boost::posix_time::ptime end_;
};

bool overlapsAny(const DatumBereich& range, std::span<const DatumBereich> others);

template <typename T>
struct StartAndEnd {
    T start;
    T end;
};

/// Splits at the first separator, or in the middle if the separator is empty. A text without it is both start and end.
StartAndEnd<std::string_view> splitDatumBereich(std::string_view text, std::string_view separator);

/// The years in which the two dates are read if they have none of their own.
StartAndEnd<int> inferYears(const StartAndEnd<std::string_view>& texts, std::string_view pattern, bool align, int year,
                            Jahreswechsel jahreswechsel);

/// The two dates of a range text, each prepared for parsing with its year.
StartAndEnd<DatumMitMuster> parseDatumBereich(std::string_view text, std::string_view separator,
                                              std::string_view pattern, bool align, int year,
                                              Jahreswechsel jahreswechsel);

}  // namespace vestrarules_54_0
