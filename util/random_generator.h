// Random integers, and short random codes without easily confused characters. Not fit for secrets.
// A generator belongs to one thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <set>
#include <string>

namespace tesk::util {

class RandomGenerator {
public:
    /// Seeds itself from the clock, the process id and the processor time used.
    RandomGenerator();

    /// From `min` up to but excluding `max`. Throws `std::range_error` when that leaves nothing.
    [[nodiscard]] std::int32_t nextInt(std::int32_t min, std::int32_t max);
    /// From 0 to 2147483647.
    [[nodiscard]] std::int32_t nextInt();

    /// Digits and capital letters without "0" and "O", among which none of the excluded texts occurs.
    [[nodiscard]] std::string randomString(std::size_t length, const std::set<std::string>& excluded = {});

private:
    std::uint32_t nextBelow(std::uint32_t limit);

    std::mt19937 engine_;
};

}  // namespace tesk::util
