/*
 * Small stateless helpers that split, replace, change case and measure text. Replacement by
 * character set and lower-casing work on bytes, while the `utf8` functions count code points.
 * Results of type `string_view` point into the argument and live no longer than its text.
 */
#include "rulesruntime/text_functions.h"

#include "util/ascii.h"
#include "util/number_text.h"
#include "util/text.h"
#include "util/utf8.h"

namespace vestrarules_54_0 {
namespace {

namespace utf8 = tesk::util::utf8;

constexpr char32_t kReplacementCharacter = 0xFFFD;

}  // namespace

// There is always one part more than separators: "a,,b" gives "a", "" and "b", and an empty text
// gives one empty part.
std::vector<std::string_view> splitByChar(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

std::string replaceAllOccurrences(std::string_view text, std::string_view search, std::string_view replacement) {
    return tesk::util::utf8str::replaceAll(text, search, replacement);
}

std::string replaceCharByChar(std::string_view text, char search, char replacement) {
    return replaceCharsOfSet(text, {&search, 1}, {&replacement, 1});
}

std::string replaceCharsOfSet(std::string_view text, std::string_view set, std::string_view replacement) {
    std::string result;
    for (const char character : text) {
        // Compares single bytes, so the set should be ASCII; the bytes of a longer character would
        // each match on their own.
        if (set.find(character) != std::string_view::npos) {
            result += replacement;
        } else {
            result += character;
        }
    }
    return result;
}

std::string lowerCaseClassic(std::string_view text) {
    std::string result(text);
    for (char& character : result) {
        if (tesk::util::ascii::isUpper(character)) {
            character = static_cast<char>(character - 'A' + 'a');
        }
    }
    return result;
}

std::string lowerCaseFirst(std::string_view text) {
    // `substr(1)` would throw on an empty text, hence the check.
    return text.empty() ? std::string() : lowerCaseClassic(text.substr(0, 1)).append(text.substr(1));
}

std::int32_t parseDecimalLong(std::string_view text) {
    return tesk::util::utf8str::parseLongLenient(text);
}

std::optional<char32_t> decodeUtf8CodePoint(std::string_view text, std::size_t& position) {
    if (const auto decoded = utf8::decode(text, position)) {
        position += decoded->size;
        return decoded->codePoint;
    }
    // On failure the position tells why. It becomes `npos` at the end of the text, moves one byte
    // past a malformed sequence, and stays put if the sequence is cut off by the end. A loop must
    // therefore stop on an empty result or it may never advance.
    if (position >= text.size()) {
        position = std::string_view::npos;
    } else if (utf8::sequenceSize(text[position]) <= text.size() - position) {
        ++position;
    }
    return std::nullopt;
}

void appendUtf8CodePoint(std::string& text, char32_t codePoint) {
    utf8::append(text, codePoint);
}

std::int32_t utf8Length(std::string_view text) {
    // Malformed text has no reliable number of code points, so its bytes are counted instead.
    const bool countBytes = utf8::isAscii(text) || !utf8::isWellFormed(text);
    return static_cast<std::int32_t>(countBytes ? text.size() : utf8::countCodePoints(text));
}

std::string utf8Substring(std::string_view text, std::size_t start, std::size_t count) {
    std::string result;
    std::size_t position = 0;
    // Comparing `index - start` with `count` avoids the sum of the two, which could overflow for a
    // very large count.
    for (std::size_t index = 0; position < text.size() && (index < start || index - start < count); ++index) {
        const auto codePoint = decodeUtf8CodePoint(text, position);
        if (!codePoint) {
            // Malformed input ends the result with one replacement character, even if it lies
            // before `start`.
            return result + utf8::encode(kReplacementCharacter);
        }
        if (index >= start) {
            utf8::append(result, *codePoint);
        }
    }
    return result;
}

std::string_view getPathPrefix(std::string_view path, std::size_t depth) {
    // The search starts at 1 to skip a leading slash. For "/a/b/c", depth 0 gives "/a" and depth 1
    // gives "/a/b"; a depth beyond the last slash gives the whole path.
    std::size_t end = path.find('/', 1);
    for (; depth != 0 && end != std::string_view::npos; --depth) {
        end = path.find('/', end + 1);
    }
    return path.substr(0, end);
}

}  // namespace vestrarules_54_0
