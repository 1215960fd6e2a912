// Thrown for a text that cannot be converted because it is formally invalid in the given presentation.
// A plain value.
#pragma once

#include <stdexcept>

namespace vestrarules_54_0 {

class FormalUngueltigException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace vestrarules_54_0
