// Decodes Base64 (RFC 4648), in which a declaration carries the public key for the return transmission.
// Pure functions; any thread may call them.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace tesk::util {

/// Skips line breaks. Throws `std::runtime_error` when the rest is no multiple of four characters long, holds a
/// character outside the alphabet, or has "=" anywhere but as final padding.
[[nodiscard]] std::string base64Decode(std::string_view text);

/// Decodes like `base64Decode` and returns the number of bytes written. Also throws when the buffer or the text is
/// missing, or the buffer too small.
std::size_t base64DecodeBuffer(std::span<char> buffer, std::string_view text);

/// The room that a text of this length needs. Throws `std::runtime_error` for a length that is no multiple of four.
[[nodiscard]] std::size_t base64DecodedSize(std::size_t length);

}  // namespace tesk::util
