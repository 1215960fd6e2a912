// The plug-in's reasons for giving up the rendering of a block.
// Plain values.
#pragma once

#include "hostapi/print/print_exception.h"

namespace tesk::print2 {

/// The data lacks something that the print cannot do without.
class AbortPrintException : public PrintException {
public:
    using PrintException::PrintException;
};

/// The engine asks something that has no answer in its present state.
class IllegalStateException : public PrintException {
public:
    using PrintException::PrintException;
};

}  // namespace tesk::print2
