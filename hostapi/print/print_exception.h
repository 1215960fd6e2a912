// What a print class throws to abort the rendering of a block. The engine turns it into a result code or lets it pass.
// A plain value.
#pragma once

#include <stdexcept>

namespace tesk::print2 {

class PrintException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tesk::print2
