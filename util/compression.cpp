/*
 * Inflates into a string of the declared size; zlib takes `size` as the room and returns the bytes
 * produced, to which the text is cut.
 */
#include "util/compression.h"

#include <zlib.h>

namespace tesk::util {

Inflated uncompress(std::span<const unsigned char> compressed, std::size_t declaredSize) {
    Inflated result{.text = std::string(declaredSize, '\0')};
    uLongf size = declaredSize;
    result.status =
        ::uncompress(reinterpret_cast<Bytef*>(result.text.data()), &size, compressed.data(), compressed.size());
    result.text.resize(size);
    return result;
}

}  // namespace tesk::util
