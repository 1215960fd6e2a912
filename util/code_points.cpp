/*
 * Steps through UTF-8 text forwards and backwards by byte offset, one code point at a time. A byte
 * that starts no sequence of up to three bytes is a step of one, so loops over damaged text still
 * move on and end.
 */
#include "util/code_points.h"

#include <ostream>

#include "util/utf8.h"

namespace tesk::util::utf8str {

char16_t nextCodePoint(std::size_t& position, std::string_view text) noexcept {
    if (position >= text.size()) {
        position = kNoPosition;
        return kUndecodable;
    }
    const auto decoded = utf8::decodeLeniently(text, position);
    // Sequences of four bytes are refused here, so the cast below loses no bits.
    if (!decoded || decoded->size > kLongestSequence) {
        ++position;
        return kUndecodable;
    }
    position += decoded->size;
    return static_cast<char16_t>(decoded->codePoint);
}

std::size_t nextCodePointPosition(std::size_t position, std::string_view text) noexcept {
    // The empty test comes first because `size() - 1` would wrap around to the largest value.
    if (text.empty() || position >= text.size() - 1) {
        return kNoPosition;
    }
    const std::size_t size = utf8::sequenceSize(text[position]);
    return position + (size == 0 || size > kLongestSequence ? 1 : size);
}

std::size_t previousCodePointPosition(std::size_t position, std::string_view text) noexcept {
    const std::size_t end = position == kNoPosition ? text.size() : position;
    if (end == 0 || end > text.size()) {
        return kNoPosition;
    }
    if (!utf8::isAscii(text[end - 1])) {
        for (std::size_t size = 2; size <= kLongestSequence && size <= end; ++size) {
            // Accepts a lead byte only if its sequence ends exactly at `end`. In "aä", read from
            // the end, size 2 finds the lead byte at 1.
            if (utf8::sequenceSize(text[end - size]) == size) {
                return end - size;
            }
        }
    }
    return end - 1;
}

void writeCodePoint(std::ostream& stream, char16_t codePoint) {
    stream << utf8::encode(codePoint);
}

std::size_t codePointLength(std::string_view text) noexcept {
    std::size_t length = 0;
    for (std::size_t position = 0; position < text.size(); ++length) {
        // An encoded U+FFFF equals the marker, so it also yields the byte count.
        if (nextCodePoint(position, text) == kUndecodable) {
            return text.size();
        }
    }
    return length;
}

}  // namespace tesk::util::utf8str
