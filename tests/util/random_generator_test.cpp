#include "util/random_generator.h"

#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

namespace tesk::util {
namespace {

TEST(RandomGenerator, DrawsEveryValueOfTheHalfOpenRange) {
    using Limits = std::numeric_limits<std::int32_t>;
    RandomGenerator generator;
    std::set<std::int32_t> drawn;
    for (int round = 0; round < 500; ++round) {
        drawn.insert(generator.nextInt(-1, 2));
        EXPECT_GE(generator.nextInt(), 0);
        EXPECT_LT(generator.nextInt(Limits::min(), Limits::max()), Limits::max());
    }
    EXPECT_EQ(drawn, (std::set<std::int32_t>{-1, 0, 1}));
    EXPECT_THROW((void)generator.nextInt(5, 5), std::range_error);
}

TEST(RandomGenerator, CodesAvoidConfusableCharactersAndExcludedTexts) {
    RandomGenerator generator;
    const std::string code = generator.randomString(20'000, {"AB", "X"});
    EXPECT_EQ(code.size(), 20'000);
    EXPECT_EQ(code.find("AB"), std::string::npos);
    const std::set<char> used(code.begin(), code.end());
    EXPECT_EQ(std::string(used.begin(), used.end()), "123456789ABCDEFGHIJKLMNPQRSTUVWYZ");
}

}  // namespace
}  // namespace tesk::util
