/*
 * Handles UTF-8 texts as byte views and decodes code points where counting or set membership needs
 * it. `takeBytes` and `takeLeft` move a prefix out of a view, and most of the cutting and
 * splitting is built on them. Functions with a reference parameter shorten the caller's view,
 * while those with a value parameter shorten their own copy. The copying cuts pass their result
 * through `reencode`.
 */
#include "util/text.h"

#include <algorithm>

#include "util/concat.h"
#include "util/text_validation.h"
#include "util/utf8.h"

namespace tesk::util::utf8str {
namespace {

// Undecodable input in the text and in the set reads as the same value, so a match on
// `kUndecodable` is refused; otherwise broken bytes would count as members.
bool isMember(char16_t codePoint, std::string_view set) noexcept {
    for (std::size_t position = 0; position < set.size();) {
        if (nextCodePoint(position, set) == codePoint) {
            return codePoint != kUndecodable;
        }
    }
    return false;
}

/// The size of the member of the set that the text begins with, or 0. No UTF-8 sequence occurs inside or across
/// others, so a search for its bytes finds whole members only.
std::size_t leadingMemberSize(std::string_view text, std::string_view set) noexcept {
    const auto first = utf8::decodeLeniently(text);
    return first && contains(set, text.substr(0, first->size)) ? first->size : 0;
}

// A malformed set finds nothing for either value of `wanted`. Without that test, a search for
// non-members would report a position based on a set that cannot be read.
std::size_t findByMembership(std::string_view text, std::string_view set, std::size_t start, bool wanted) noexcept {
    if (!isUtf8(set)) {
        return kNoPosition;
    }
    for (std::size_t position = start; position < text.size();) {
        // `nextCodePoint` moves the position on, so the start of the character is kept for the
        // result.
        const std::size_t candidate = position;
        if (isMember(nextCodePoint(position, text), set) == wanted) {
            return candidate;
        }
    }
    return kNoPosition;
}

std::string reencode(std::string_view text) {
    std::string result;
    // The size is an estimate: a single undecodable byte grows to the three bytes of U+FFFF.
    result.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        utf8::append(result, nextCodePoint(position, text));
    }
    return result;
}

// The count may exceed the text, as it does when a failed search passes `kNoPosition`: `substr`
// then takes everything. The prefix is removed by the size actually taken, because `remove_prefix`
// must not go past the end.
std::string_view takeBytes(std::string_view& text, std::size_t count) noexcept {
    const std::string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

}  // namespace

std::string_view trim(std::string_view text, std::string_view set) noexcept {
    return trimRight(trimLeft(text, set), set);
}

std::string_view trimLeft(std::string_view text, std::string_view set) noexcept {
    while (const std::size_t size = leadingMemberSize(text, set)) {
        text.remove_prefix(size);
    }
    return text;
}

std::string_view trimRight(std::string_view text, std::string_view set) noexcept {
    while (!text.empty()) {
        // Steps back over continuation bytes to where the last character begins, such as two bytes
        // for "ä".
        std::size_t lastStart = text.size() - 1;
        while (lastStart > 0 && utf8::isContinuation(text[lastStart])) {
            --lastStart;
        }
        const std::string_view last = text.substr(lastStart);
        // The member must fill the whole tail. A space followed by a stray continuation byte is
        // one byte of two, so trimming stops there.
        if (leadingMemberSize(last, set) != last.size()) {
            break;
        }
        text.remove_suffix(last.size());
    }
    return text;
}

std::string left(std::string_view text, std::size_t count) {
    return reencode(takeLeft(text, count));
}

std::string right(std::string_view text, std::size_t count) {
    return reencode(takeRight(text, count));
}

std::string skipCodePoints(std::string_view text, std::size_t count) {
    // The returned prefix is not needed; the call serves to shorten the local view.
    takeLeft(text, count);
    return reencode(text);
}

std::string dropLastCodePoints(std::string_view text, std::size_t count) {
    takeRight(text, count);
    return reencode(text);
}

// A count beyond the end takes the whole text and leaves it empty.
std::string_view takeLeft(std::string_view& text, std::size_t count) noexcept {
    std::size_t position = 0;
    for (; count > 0 && position < text.size(); --count) {
        nextCodePoint(position, text);
    }
    return takeBytes(text, position);
}

// Counts code points from the front, so that malformed bytes are divided as in the other cuts,
// which also read forward.
std::string_view takeRight(std::string_view& text, std::size_t count) noexcept {
    std::size_t length = 0;
    for (std::size_t position = 0; position < text.size(); ++length) {
        nextCodePoint(position, text);
    }
    std::string_view taken = text;
    // With five code points and a count of 2, `takeLeft` moves three into `text` and leaves two in
    // `taken`. The minimum keeps the unsigned subtraction from wrapping when the count exceeds the
    // length.
    text = takeLeft(taken, length - std::min(length, count));
    return taken;
}

std::string_view nextToken(std::string_view& text, std::string_view delimiter) noexcept {
    // If the delimiter is missing, the token is all of the text, and the next step finds nothing
    // to drop.
    const std::string_view token = takeBytes(text, text.find(delimiter));
    takeLeft(text, 1);
    return token;
}

std::string_view splitOffAfterLast(std::string_view& text, std::string_view set) noexcept {
    // Starts with the result for no cut: everything after, nothing before.
    Halves halves{.after = text};
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        // Later members overwrite earlier ones, so "12:34:56" ends as "12:34" and "56". A member
        // at offset 0 makes no cut: ":30" comes back whole.
        if (isMember(nextCodePoint(position, text), set) && start > 0) {
            halves = {text.substr(0, start), text.substr(position)};
        }
    }
    text = halves.before;
    return halves.after;
}

Halves splitOnce(std::string_view delimiter, std::string_view text) noexcept {
    // A missing delimiter empties the local view, and removing the delimiter's size from it then
    // does nothing.
    const std::string_view before = takeBytes(text, text.find(delimiter));
    takeBytes(text, delimiter.size());
    return {before, text};
}

std::vector<std::string_view> splitAny(std::string_view text, std::string_view set) {
    std::vector<std::string_view> parts;
    // The condition drops the separator and ends the loop at the end of the text. "a,b," gives
    // "a", "b" and an empty part, because the last comma was still there to drop; an empty text
    // gives one empty part.
    do {
        parts.push_back(takeBytes(text, findFirstOf(text, set)));
    } while (!takeLeft(text, 1).empty());
    return parts;
}

std::string_view substringBefore(std::string_view text, std::string_view delimiter) noexcept {
    return text.substr(0, text.find(delimiter));
}

std::string_view substringBeforeLast(std::string_view text, std::string_view delimiter) noexcept {
    return text.substr(0, text.rfind(delimiter));
}

std::string_view substringFrom(std::string_view text, std::string_view delimiter) noexcept {
    const std::size_t position = text.find(delimiter);
    return position == kNoPosition ? text : text.substr(position);
}

std::string_view substringAfterLast(std::string_view text, std::string_view delimiter) noexcept {
    const std::size_t position = text.rfind(delimiter);
    return position == kNoPosition ? text : text.substr(position + delimiter.size());
}

std::string joinWithOr(std::span<const std::string> elements) {
    if (elements.empty()) {
        return "{ leer! }";
    }
    std::string result = elements.front();
    for (std::size_t index = 1; index < elements.size(); ++index) {
        result.append(index + 1 < elements.size() ? ", " : " oder ").append(elements[index]);
    }
    return result;
}

std::string joinSet(const std::set<std::string>& elements, std::string_view separator) {
    std::string result;
    for (const std::string& element : elements) {
        result.append(element).append(separator);
    }
    return result;
}

std::string replaceAll(std::string_view text, std::string_view pattern, std::string_view replacement) {
    // An empty pattern would be found at offset 0 again and again without shortening the text, and
    // the loop would not end.
    if (pattern.empty()) {
        return std::string(text);
    }
    std::string result;
    result.reserve(text.size());
    for (std::size_t found = text.find(pattern); found != kNoPosition; found = text.find(pattern)) {
        result.append(text.substr(0, found)).append(replacement);
        text.remove_prefix(found + pattern.size());
    }
    result.append(text);
    return result;
}

std::string eraseAll(std::string_view text, std::string_view pattern) {
    std::string result;
    result.reserve(text.size());
    // The result never holds an occurrence, so a new one can only end at the byte just added.
    for (const char byte : text) {
        result += byte;
        // Erasing "ab" from "aabb" leaves "a" after the third byte, and the last "b" completes a
        // second occurrence. An empty pattern matches here but removes nothing.
        if (result.ends_with(pattern)) {
            result.resize(result.size() - pattern.size());
        }
    }
    return result;
}

std::string removeCodePoint(std::string_view text, char16_t codePoint) {
    return eraseAll(text, utf8::encode(codePoint));
}

std::string removeAnyOf(std::string_view text, std::string_view set) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        if (!isMember(nextCodePoint(position, text), set)) {
            // Copies the original bytes instead of encoding again, so malformed bytes stay as they
            // were.
            result.append(text.substr(start, position - start));
        }
    }
    return result;
}

std::size_t findFirstOf(std::string_view text, std::string_view set, std::size_t start) noexcept {
    return findByMembership(text, set, start, true);
}

std::size_t findFirstNotOf(std::string_view text, std::string_view set, std::size_t start) noexcept {
    return set.empty() && start < text.size() ? 0 : findByMembership(text, set, start, false);
}

std::size_t findInLeft(std::string_view text, std::string_view pattern, std::size_t count) noexcept {
    // The text is cut before the search, so an occurrence that crosses the limit is not found:
    // "bc" is not in the first two code points of "abc".
    return takeLeft(text, count).find(pattern);
}

std::size_t countChar(std::string_view text, std::string_view character) noexcept {
    // `front` needs at least one byte, hence the test for an empty character.
    return character.empty() ? 0 : static_cast<std::size_t>(std::ranges::count(text, character.front()));
}

std::string ensurePrefix(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix) ? std::string(text) : concat(prefix, text);
}

std::string ensureSuffix(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix) ? std::string(text) : concat(text, suffix);
}

}  // namespace tesk::util::utf8str
