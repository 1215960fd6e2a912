/*
 * Draws integers and codes from a Mersenne Twister engine. makeSeed digests three values into the
 * seed when a generator is constructed, and each later draw goes through nextBelow, which advances
 * the engine. The results therefore depend on the order of calls.
 */
#include "util/random_generator.h"

#include <ctime>
#include <span>
#include <stdexcept>
#include <string_view>

#include "util/little_endian.h"
#include "util/md5.h"
#include "util/platform.h"
#include "util/tesk_date.h"
#include "util/text.h"

namespace tesk::util {
namespace {

constexpr std::string_view kCodeAlphabet = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

std::uint32_t makeSeed() {
    digest::MD5 mixer;
    mixer.update(toLittleEndian(static_cast<std::uint64_t>(TeskDate().millisCount())));
    mixer.update(toLittleEndian(platform::processId()));
    mixer.update(toLittleEndian(static_cast<std::uint32_t>(std::clock())));
    const digest::MD5::Digest mixed = mixer.digest();
    return fromLittleEndian(std::span(mixed).first<4>());
}

}  // namespace

RandomGenerator::RandomGenerator() : engine_(makeSeed()) {}

std::int32_t RandomGenerator::nextInt(std::int32_t min, std::int32_t max) {
    if (min >= max) {
        throw std::range_error("Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
    }
    const std::int64_t first = min;
    // The width is taken in 64 bits: from -2147483648 to 2147483647 it is 4294967295, too much for
    // an int32.
    return static_cast<std::int32_t>(first + nextBelow(static_cast<std::uint32_t>(max - first)));
}

std::int32_t RandomGenerator::nextInt() {
    return static_cast<std::int32_t>(nextBelow(1U << 31U));
}

std::string RandomGenerator::randomString(std::size_t length, const std::set<std::string>& excluded) {
    std::string text;
    while (text.size() < length) {
        text += kCodeAlphabet[nextBelow(kCodeAlphabet.size())];
        // Erasing may join characters into another unwanted text, so the loop refills and tests
        // again until a pass erases nothing. The excluded texts must leave some code of this
        // length possible.
        if (text.size() == length) {
            for (const std::string& unwanted : excluded) {
                text = utf8str::eraseAll(text, unwanted);
            }
        }
    }
    return text;
}

// The limit must not be 0. For 34 the surplus is 18, so a product whose low half is below 18 is
// drawn again.
std::uint32_t RandomGenerator::nextBelow(std::uint32_t limit) {
    // The value is the high half of draw * limit. The draws that would favour some values are repeated.
    const std::uint32_t surplus = (0U - limit) % limit;
    std::uint64_t product = 0;
    do {
        product = std::uint64_t{limit} * engine_();
    } while (static_cast<std::uint32_t>(product) < surplus);
    return static_cast<std::uint32_t>(product >> 32U);
}

}  // namespace tesk::util
