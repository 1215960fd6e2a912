// The name of a field in source code. A form has one constant for each field, so a mistyped key does not compile.
// A plain value.
#pragma once

#include <cstdint>

namespace vestrarules_54_0 {

struct FieldKey {
    /// The field's position in the field table; negative in a key that names no field.
    std::int32_t number = -1;

    constexpr explicit operator bool() const { return number >= 0; }
    friend constexpr bool operator==(FieldKey, FieldKey) = default;
};

}  // namespace vestrarules_54_0
