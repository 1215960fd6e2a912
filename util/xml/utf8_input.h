// Checks, before a document is parsed as UTF-8, that it is: the parser names only the start of the buffer in which it
// failed to decode, whatever byte was at fault. Pure functions; any thread may call them.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "util/xml/xml_result_set.h"

namespace tesk::util::xml {

/// Whether the name of an encoding is UTF-8's; case and surrounding white space do not count.
[[nodiscard]] bool isUtf8(std::string_view encoding);

/// The offset of the first byte that begins no well-formed character, or npos.
[[nodiscard]] std::size_t findMalformedUtf8(std::string_view text) noexcept;

/// Why `document` cannot be read as UTF-8, as a failed result with no rows; nothing if it can. A document in UTF-16 or
/// UTF-32, or one that declares another encoding, is read in the wrong encoding; a byte that is not UTF-8 is reported
/// at its line and column.
[[nodiscard]] std::optional<XmlResultSet> refuseUnlessUtf8(std::string_view document);

}  // namespace tesk::util::xml
