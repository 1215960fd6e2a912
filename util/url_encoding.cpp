/*
 * Writes a text byte by byte with "%" escapes and reads it back; since "%" is itself escaped,
 * urlDecode can take it for the start of an escape.
 */
#include "util/url_encoding.h"

#include <cstdlib>
#include <stdexcept>

#include "util/conversion.h"
#include "util/utf8.h"

namespace tesk::util::utf8str {
namespace {

constexpr std::string_view kReserved = "$&+,/:;=?@ #%";
constexpr std::size_t kEscapeDigits = 2;

char escapedByte(const std::string& digits) {
    char* stop = nullptr;
    const long value = std::strtol(digits.c_str(), &stop, 16);
    // strtol leaves the pointer at the start when it finds no number, as for the empty text after
    // a final "%". The value alone would not tell, since "00" gives 0 too.
    if (stop == digits.c_str()) {
        throw std::invalid_argument("invalid stoi argument");
    }
    return static_cast<char>(value);
}

}  // namespace

std::string urlEncode(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char byte : text) {
        if (!utf8::isAscii(byte) || byte < ' ' || kReserved.find(byte) != std::string_view::npos) {
            result += '%';
            // Without the cast, a byte such as 0xE4 would be negative where char is signed.
            result += toHexString(static_cast<unsigned char>(byte), true);
        } else {
            result += byte;
        }
    }
    return result;
}

std::string urlDecode(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t position = 0; position < text.size(); ++position) {
        if (text[position] == '%') {
            result += escapedByte(std::string(text.substr(position + 1, kEscapeDigits)));
            position += kEscapeDigits;
        } else {
            result += text[position];
        }
    }
    return result;
}

}  // namespace tesk::util::utf8str
