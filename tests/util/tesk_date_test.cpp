#include "util/tesk_date.h"

#include <array>
#include <ctime>
#include <utility>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

namespace tesk::util {
namespace {

TEST(TeskDate, ReadsAndFormatsGermanDates) {
    EXPECT_EQ(TeskDate("31.1.2025 23:59:58").format("%c|%d.%m.%Y|%H:%M:%S"), "23:59:58 31.01.2025|31.01.2025|23:59:58");
    EXPECT_EQ(TeskDate("01.02.2025").millisCount() - TeskDate("31.01.2025 23:59:58").millisCount(), 2000);
    EXPECT_LT(TeskDate("31.01.2025 23:59:58"), TeskDate("01.02.2025"));
    EXPECT_THROW(TeskDate("31.01"), boost::bad_lexical_cast);
    EXPECT_THROW(TeskDate("31.01.2025 12:00"), boost::bad_lexical_cast);
}

TEST(TeskDate, ReadsACompactStampAsFarAsItGoes) {
    const std::pair<const char*, const char*> cases[] = {
        {"2025013123595877", "23:59:58 31.01.2025"}, {"2025", "00:00:00 00.00.2025"}, {"abc", "00:00:00 00.00.0000"}};
    for (const auto& [stamp, text] : cases) {
        EXPECT_EQ(parseCompactDateTime(stamp).value().toString(), text);
    }
    EXPECT_FALSE(parseCompactDateTime(""));
    EXPECT_FALSE(parseCompactDateTime(" \t"));
}

TEST(TeskDate, StartsAtTheMachinesLocalTime) {
    const std::time_t seconds = std::time(nullptr);
    std::array<char, 32> before{};
    std::tm local{};
    std::strftime(before.data(), before.size(), "%d.%m.%Y %H:%M:%S", localtime_r(&seconds, &local));
    const std::int64_t elapsed = TeskDate().millisCount() - TeskDate(before.data()).millisCount();
    EXPECT_GE(elapsed, 0);
    EXPECT_LT(elapsed, 60'000);
}

}  // namespace
}  // namespace tesk::util
