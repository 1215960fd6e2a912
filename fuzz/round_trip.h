// Takes a submission through the loaded plug-in as a host does: read, process, write and print.
// The plug-in stays loaded until the process ends; one thread calls.
#pragma once

#include <string>

#include "host/parameters.h"

namespace tesk::fuzz {

enum class Printing { No, Yes };

/// Goes on in spite of findings. Throws `std::logic_error` if the verdict contradicts the findings, or if an accepted
/// submission cannot be written, printed and read again.
void runRoundTrip(std::string xml, Printing printing, host::SubmissionOptions options = {});

}  // namespace tesk::fuzz
