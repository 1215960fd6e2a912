// Recognises, normalises, formats and reads German number texts: decimal comma, points between thousands.
// Pure functions that never refuse a text; any thread may call them. A `string_view` result dies with its argument.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tesk::util::utf8str {

/// The text without one leading sign and without the white space around it and the sign.
[[nodiscard]] std::string_view stripSign(std::string_view text) noexcept;
/// `stripSign`, with "0" in place of the empty text.
[[nodiscard]] std::string_view unsignedDigits(std::string_view text) noexcept;
/// `unsignedDigits` after the minus sign, if the text has one.
[[nodiscard]] std::string signedDigits(std::string_view text);
/// `signedDigits` with a digit in the first place: " -,5 " gives "-0,5".
[[nodiscard]] std::string prepareDecimal(std::string_view text);
/// `signedDigits` without needless leading zeros: "007,50" gives "7,50".
[[nodiscard]] std::string normalizeNumber(std::string_view text);
/// "1234567,89" gives "1.234.567,89". What stands in front of a sign is dropped.
[[nodiscard]] std::string insertThousandsSeparators(std::string_view text);

/// At least one digit, and nothing else, after `stripSign`.
[[nodiscard]] bool isInteger(std::string_view text) noexcept;
/// Not blank, and only digits and at most one comma after `stripSign`.
[[nodiscard]] bool isDecimalNumber(std::string_view text) noexcept;
[[nodiscard]] bool hasTwoDecimals(std::string_view text) noexcept;
/// "true", "yes", "ja", "ok" or "1", in any letter case.
[[nodiscard]] bool isTrueText(std::string_view text);

/// 0 for a text that is no decimal number.
[[nodiscard]] double parseDecimal(std::string_view text);
/// A value beyond single precision becomes the infinity of its sign.
[[nodiscard]] float parseDecimalAsFloat(std::string_view text);
/// The integer part of a decimal number, held within the limits of the type; 0 for any other text.
[[nodiscard]] std::int64_t toInt64(std::string_view text);
/// The integer that the text begins with after white space, held within the limits of the type; 0 without one.
[[nodiscard]] std::int32_t parseIntLenient(std::string_view text);
[[nodiscard]] std::int32_t parseLongLenient(std::string_view text);
/// The decimal point of the process's global locale.
[[nodiscard]] std::string globalDecimalPoint();

/// `unsignedDigits`, filled up to the width with leading zeros.
[[nodiscard]] std::string zeroPad(std::string_view text, std::size_t width);
/// A minus sign stays in front and does not count toward the width.
[[nodiscard]] std::string zeroPadSigned(std::string_view text, std::size_t width);
/// Fixed-point notation with exactly that many decimals.
[[nodiscard]] std::string formatDecimalComma(double value, int decimals);

}  // namespace tesk::util::utf8str
