/*
 * Copies a text one code point at a time and keeps those that a predicate admits. The public
 * filters differ in the predicate they hand to `keep`, and the digit sum builds on the digit
 * filter.
 */
#include "util/text_filters.h"

#include "util/code_points.h"
#include "util/utf8.h"

namespace tesk::util::utf8str {
namespace {

bool isGermanLetterOrDigit(char32_t codePoint) {
    return isAsciiLetterOrDigit(codePoint) || std::u32string_view(U"ÄÖÜßäöü").find(codePoint) != kNoPosition;
}

std::string keep(std::string_view text, bool (*isKept)(char32_t)) {
    std::string result;
    for (std::size_t position = 0; position < text.size();) {
        if (const char16_t codePoint = nextCodePoint(position, text); isKept(codePoint)) {
            utf8::append(result, codePoint);
        }
    }
    return result;
}

}  // namespace

std::string keepAsciiLettersAndDigits(std::string_view text) {
    return keep(text, isAsciiLetterOrDigit);
}

std::string keepGermanLettersAndDigits(std::string_view text) {
    return keep(text, isGermanLetterOrDigit);
}

std::string keepDigits(std::string_view text) {
    return keep(text, isDigit);
}

int digitSum(std::string_view text) {
    int sum = 0;
    // Subtracting '0' relies on the filter having left nothing but digits: "1-23" becomes "123"
    // and sums to 6. A text without digits gives 0.
    for (const char digit : keepDigits(text)) {
        sum += digit - '0';
    }
    return sum;
}

}  // namespace tesk::util::utf8str
