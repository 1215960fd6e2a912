// Punycode (RFC 3492) within the Basic Multilingual Plane, and with it the internationalised domains of e-mail
// addresses. Pure functions; any thread may call them.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tesk::util::utf8str {

class PunycodeException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// These four throw `PunycodeException`.

[[nodiscard]] std::string punycodeEncode(std::string_view text);
/// A code point above U+FFFF is an overflow, and a surrogate, which UTF-8 cannot hold, makes the source invalid.
[[nodiscard]] std::string punycodeDecode(std::string_view text);
/// A label with a character outside ASCII is lower-cased and encoded after "xn--"; any other stays as it is.
[[nodiscard]] std::string labelToAscii(std::string_view label);
/// A label that begins with "xn--", in lower case, is decoded; any other stays as it is.
[[nodiscard]] std::string labelToUnicode(std::string_view label);

// These two convert the labels after the last "@". They give nothing when a label fails or the Unicode form is not
// UTF-8.

[[nodiscard]] std::optional<std::string> emailToAscii(std::string_view address);
/// On failure the caller keeps the address as it is.
[[nodiscard]] std::optional<std::string> emailToUnicode(std::string_view address);

}  // namespace tesk::util::utf8str
