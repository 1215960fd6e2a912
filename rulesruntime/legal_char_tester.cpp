/*
 * Checks UTF-8 text from left to right, passing plain bytes by a table look-up and decoding the
 * rest. The constructor fills that table from the ranges and sequences. At a byte that is not
 * plain, sequences are tried before the single character.
 */
#include "rulesruntime/legal_char_tester.h"

#include <algorithm>

#include "rulesruntime/text_functions.h"

namespace vestrarules_54_0 {
namespace {

constexpr std::array kBasicPlane{Zeichenbereich{0, 0xFFFF}};
constexpr char32_t kFirstMultiByte = 0x80;

}  // namespace

LegalCharTester::LegalCharTester(std::span<const Zeichenbereich> ranges, const Zeichenfolgen& sequences,
                                 bool deactivated)
    : ranges_(ranges), sequences_(sequences), allowsAnything_(deactivated && ranges.empty() && sequences.next.empty()) {
    // Must come before the table is filled, because `isAllowed` reads the member and not the
    // parameter.
    if (ranges.empty() && sequences.next.empty()) {
        ranges_ = kBasicPlane;
    }
    // Entries from 0x80 on stay false: in UTF-8 such bytes belong to a longer character and have
    // to be decoded.
    for (char32_t codePoint = 0; codePoint < kFirstMultiByte; ++codePoint) {
        isPlain_[codePoint] = isAllowed(codePoint) && !sequences.next.contains(codePoint);
    }
}

bool LegalCharTester::test(std::string_view text) const {
    for (std::size_t position = 0; !allowsAnything_ && position < text.size();) {
        if (isPlain_[static_cast<unsigned char>(text[position])]) {
            ++position;
        } else if (!consume(text, position)) {
            return false;
        }
    }
    return true;
}

bool LegalCharTester::isAllowed(char32_t codePoint) const {
    // Relies on ranges that are sorted and do not overlap. With 0x20-0x7E and 0xA0-0xFF, 0x90
    // finds the second range, whose start lies above it, and is refused.
    const auto range = std::ranges::lower_bound(ranges_, codePoint, {}, &Zeichenbereich::to);
    return range != ranges_.end() && range->from <= codePoint;
}

bool LegalCharTester::consume(std::string_view text, std::size_t& position) const {
    const Zeichenfolgen* node = &sequences_;
    std::size_t end = position;
    while (!node->next.empty() && end < text.size()) {
        std::size_t after = end;
        const auto codePoint = decodeUtf8CodePoint(text, after);
        const auto child = codePoint ? node->next.find(*codePoint) : node->next.end();
        if (child == node->next.end()) {
            break;
        }
        node = &child->second;
        end = after;
    }
    // The position has not moved up to here, so a walk that ends inside a sequence leaves the
    // single character to be tested from the same byte.
    if (node->isEnd && end > position) {
        position = end;
        return true;
    }
    const auto codePoint = decodeUtf8CodePoint(text, position);
    return codePoint && isAllowed(*codePoint);
}

}  // namespace vestrarules_54_0
