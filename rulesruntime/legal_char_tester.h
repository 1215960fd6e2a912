// Tests a text against the characters and character sequences that a data type allows.
// Immutable; it borrows the sets from the meta data.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "rulesruntime/meta/meta_data_validierung.h"

namespace vestrarules_54_0 {

class LegalCharTester {
public:
    /// Without ranges and sequences the basic multilingual plane is allowed, or anything if `deactivated` is set.
    LegalCharTester(std::span<const Zeichenbereich> ranges, const Zeichenfolgen& sequences, bool deactivated);

    bool test(std::string_view text) const;

private:
    bool isAllowed(char32_t codePoint) const;
    /// Moves past the allowed sequence or character at the position, if there is one.
    bool consume(std::string_view text, std::size_t& position) const;

    std::span<const Zeichenbereich> ranges_;
    const Zeichenfolgen& sequences_;
    bool allowsAnything_;
    /// The bytes that are an allowed character on their own and begin no sequence.
    std::array<bool, 256> isPlain_{};
};

}  // namespace vestrarules_54_0
