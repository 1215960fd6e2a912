/*
 * Deflates a file's content at zlib's highest level and prints the resulting bytes as a static
 * array inside a generated function, which returns the array with the uncompressed size.
 */
#include "tools/embedding.h"

#include <sstream>
#include <stdexcept>
#include <vector>

#include <zlib.h>

#include "tools/cpp_text.h"

namespace tesk::tools {
namespace {

constexpr std::size_t kBytesPerLine = 24;

std::vector<Bytef> compressed(std::string_view content) {
    const std::vector<Bytef> input(content.begin(), content.end());
    // The bound covers the worst case, so the buffer has room even for content that grows;
    // `compress2` then replaces `size` with the true length.
    uLongf size = compressBound(input.size());
    std::vector<Bytef> output(size);
    const int status = compress2(output.data(), &size, input.data(), input.size(), Z_BEST_COMPRESSION);
    if (status != Z_OK) {
        throw std::runtime_error(std::string("cannot compress: ") + zError(status));
    }
    output.resize(size);
    return output;
}

}  // namespace

std::string writeEmbedding(std::string_view content, std::string_view header, std::string_view function) {
    std::ostringstream out;
    out << kGeneratedNotice << "#include " << literal(header) << "\n\n"
        << "auto " << function << "() -> Resource {\n"
        << "    static constexpr unsigned char kStream[] = {";
    std::size_t written = 0;
    // Widened to `unsigned`, since a stream prints a `Bytef` as a character and not as a number.
    for (const unsigned byte : compressed(content)) {
        out << (written++ % kBytesPerLine == 0 ? "\n        " : " ") << byte << ',';
    }
    out << "\n    };\n"
        << "    return {kStream, " << content.size() << "};\n"
        << "}\n";
    return out.str();
}

}  // namespace tesk::tools
