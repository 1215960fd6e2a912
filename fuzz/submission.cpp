// Fuzz target: the bytes are the text of a submission. It tries the readers of the envelope and the payload.

#include <cstddef>
#include <cstdint>

#include "fuzz/round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tesk::fuzz::runRoundTrip({data, data + size}, tesk::fuzz::Printing::Yes);
    return 0;
}
