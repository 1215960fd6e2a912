/*
 * Decodes by consuming the source from the front. Each pass of decodeValue either resolves one
 * reference or lets appendPiece handle one comment, CDATA section, processing instruction or run
 * of other text, and then drops the bytes used. Because those sections are taken whole, an '&'
 * inside them is not read as a reference.
 */
#include "util/xml/xml_value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <system_error>
#include <utility>

#include "util/letter_case.h"
#include "util/utf8.h"
#include "util/xml/xml_result_set.h"

namespace tesk::util::xml {
namespace {

// The names must be lower case, because characterOf lowers the reference's name before comparing;
// "&LT;" thus gives '<'.
constexpr std::array<std::pair<std::string_view, char32_t>, 5> kPredefinedEntities{
    {{"amp", U'&'}, {"apos", U'\''}, {"gt", U'>'}, {"lt", U'<'}, {"quot", U'"'}}};

/// A stretch of the source between two markers.
struct Section {
    std::string_view whole;
    std::string_view content;
};

/// The section with which the source begins, if it does. One that is never closed takes the rest of the source.
std::optional<Section> leadingSection(std::string_view source, std::string_view opening, std::string_view closing) {
    if (!source.starts_with(opening)) {
        return std::nullopt;
    }
    // The search starts after the opening, so the dashes of "<!-->" do not also close it. Without
    // a closing marker, `end` is the source's size and substr clamps the longer count: "<!--a"
    // gives the content "a".
    const std::size_t end = std::min(source.find(closing, opening.size()), source.size());
    return Section{source.substr(0, end + closing.size()), source.substr(opening.size(), end - opening.size())};
}

std::optional<char32_t> characterNumbered(std::string_view digits, int base) {
    if (digits.empty()) {
        throw XmlResultSet::ParseException("Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei ");
    }
    std::uint32_t number = 0;
    const char* const end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, number, base);
    // The check of ptr is needed because from_chars stops without an error at the first character
    // that is no digit: "12a" parses as 12.
    if (result.ec != std::errc() || result.ptr != end || !utf8::isScalarValue(number)) {
        return std::nullopt;
    }
    return number;
}

std::optional<char32_t> characterOf(const Section& reference) {
    const std::string_view name = reference.content;
    if (!reference.whole.ends_with(';')) {
        return std::nullopt;
    }
    if (name.starts_with('#')) {
        return name.starts_with("#x") ? characterNumbered(name.substr(2), 16) : characterNumbered(name.substr(1), 10);
    }
    const std::string lowerCaseName = utf8str::toLower(name);
    for (const auto& [entity, character] : kPredefinedEntities) {
        if (entity == lowerCaseName) {
            return character;
        }
    }
    return std::nullopt;
}

/// Appends what the markup or plain text at the start of the source stands for. Returns the number of bytes used.
std::size_t appendPiece(std::string& text, std::string_view source, ValueDecoding decoding) {
    if (const auto comment = leadingSection(source, "<!--", "-->")) {
        if (!decoding.removeComments) {
            text += comment->whole;
        }
        return comment->whole.size();
    }
    if (const auto cdata = leadingSection(source, "<![CDATA[", "]]>")) {
        text += decoding.resolveReferences ? cdata->content : cdata->whole;
        return cdata->whole.size();
    }
    const auto instruction = leadingSection(source, "<?", "?>");
    // Searching from index 1 takes at least one byte, even a leading '<' or '&', so the caller's
    // loop advances: "<b>x&lt;" gives "<b>x".
    const std::string_view piece = instruction ? instruction->whole : source.substr(0, source.find_first_of("&<", 1));
    text += piece;
    return piece.size();
}

}  // namespace

std::string decodeValue(std::string_view source, ValueDecoding decoding) {
    std::string text;
    while (!source.empty()) {
        const auto reference = decoding.resolveReferences ? leadingSection(source, "&", ";") : std::nullopt;
        if (!reference) {
            source.remove_prefix(appendPiece(text, source, decoding));
        } else if (const auto character = characterOf(*reference)) {
            // The character goes to the result and is not scanned again, so "&amp;lt;" becomes
            // "&lt;" and not '<'.
            utf8::append(text, *character);
            source.remove_prefix(reference->whole.size());
        } else {
            return {};
        }
    }
    return text;
}

}  // namespace tesk::util::xml
