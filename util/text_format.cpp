/*
 * Pads texts by code points and formats into a string that grows to the length the output needs.
 */
#include "util/text_format.h"

#include <cstdarg>
#include <cstdio>

#include "util/code_points.h"
#include "util/utf8.h"

namespace tesk::util::utf8str {
namespace {

// Returns the fill alone, for the callers to put on either side of the text. "ä" at width 3 gets
// two fill characters, although it has two bytes.
std::string padding(std::string_view text, std::size_t width, char16_t fill) {
    std::string result;
    for (std::size_t length = codePointLength(text); length < width; ++length) {
        utf8::append(result, fill);
    }
    return result;
}

}  // namespace

std::string padLeft(std::string_view text, std::size_t width, char16_t fill) {
    return padding(text, width, fill).append(text);
}

std::string padRight(std::string_view text, std::size_t width, char16_t fill) {
    return padding(text, width, fill).insert(0, text);
}

std::string formatText(std::size_t lengthHint, const char* format, ...) {
    if (format == nullptr) {
        return {};
    }
    std::string text(lengthHint, '\0');
    std::size_t room = 0;
    // With a hint of 4 and ten characters of output, the first pass resizes the text to 10 and the
    // second fills it. The argument list is started anew for each pass, since `vsnprintf` uses it
    // up. A negative result gives the empty text and ends the loop.
    do {
        room = text.size();
        std::va_list arguments;
        va_start(arguments, format);
        const int length = std::vsnprintf(text.data(), room + 1, format, arguments);
        va_end(arguments);
        text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    } while (text.size() > room);
    return text;
}

}  // namespace tesk::util::utf8str
