// Inflates the zlib streams that the plug-in carries: value tables, schemas and the print template.
// A pure function; any thread may call it.
#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace tesk::util {

struct Inflated {
    /// zlib's result code; 0 is `Z_OK`.
    int status = 0;
    /// What zlib produced: never more than the declared size, but less when the stream is shorter or damaged.
    std::string text;

    [[nodiscard]] bool ok() const noexcept { return status == 0; }
};

/// Inflates a stream in zlib format (RFC 1950) whose inflated size is declared beside it.
[[nodiscard]] Inflated uncompress(std::span<const unsigned char> compressed, std::size_t declaredSize);

}  // namespace tesk::util
