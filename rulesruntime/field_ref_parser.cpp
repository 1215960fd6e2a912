// The text form of field references, as the placeholders of messages hold it.

#include <charconv>
#include <stdexcept>
#include <utility>

#include "rulesruntime/field_ref.h"
#include "rulesruntime/meta/meta_data_validierung.h"
#include "rulesruntime/text_functions.h"

namespace vestrarules_54_0 {
namespace {

/// Cuts the text at the first `mark` and returns what followed it.
std::optional<std::string_view> cutAfter(std::string_view& text, std::string_view mark) {
    // For "a@1->m" and "->" the text becomes "a@1" and the result is "m". Without the mark the
    // text stays whole; a mark at the very end gives an empty view, not nullopt.
    const std::size_t position = text.find(mark);
    if (position == std::string_view::npos) {
        return std::nullopt;
    }
    return std::exchange(text, text.substr(0, position)).substr(position + mark.size());
}

std::int32_t parseIndex(std::string_view text) {
    std::int32_t index = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    // The parse stops at the first character that is no digit, so the end must be checked too, or
    // "12x" would pass as 12.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error("Fehlerhafter Aufruf: Ungueltiger Index <" + std::string(text) + ">");
    }
    return index;
}

IndexRange parseRange(std::string_view text) {
    if (text == "e") {
        return {IndexCode::kCurrent, IndexCode::kCurrent};
    }
    // These codes start with the range sign; the split below would cut "-2" into an empty start
    // and throw.
    if (text == "-2" || text == "-4" || text == "-6") {
        return {parseIndex(text), parseIndex(text)};
    }
    // "3-7" gives 3 and 7. Without a dash both searches return npos, so both substrings are the
    // whole text and "5" gives 5 to 5.
    return {parseIndex(text.substr(0, text.find('-'))), parseIndex(text.substr(text.rfind('-') + 1))};
}

}  // namespace

SemanticIndexTemplate SemanticIndexTemplate::parse(const IMetaDataValidierung& meta, std::string_view text) {
    if (text.empty() || text.starts_with('"')) {
        return SemanticIndexTemplate(std::string_view(stripFirstAndLast(text)));
    }
    return SemanticIndexTemplate(parseFieldRef(meta, text));
}

FieldRef parseFieldRef(const IMetaDataValidierung& meta, std::string_view text) {
    FieldRefBuilder builder;
    // The template is cut off first because its own reference may hold "->" or another "#". In
    // "a@1#b@1->m" the mapping belongs to b, not to a.
    if (const auto semanticTemplate = cutAfter(text, "#")) {
        builder.setTemplate(SemanticIndexTemplate::parse(meta, *semanticTemplate));
    }
    builder.setMapping(cutAfter(text, "->").value_or(""));

    const auto parts = splitByChar(trimSet(text, " "), '@');
    if (parts.size() < 2) {
        throw std::runtime_error("Fehlerhafter Aufruf: Feldreferenz <" + std::string(text) + "> ohne Indizes");
    }
    const IndexRange delivery = parseRange(parts[1]);
    builder.setFieldKey(meta.getElement(parts[0])).setFirstRange(delivery.from, delivery.to);
    // The key and the delivery layer are parts 0 and 1, so "k@1@e@2-4" adds the loop's index and
    // then 2 to 4.
    for (const std::string_view part : std::span(parts).subspan(2)) {
        const IndexRange range = parseRange(part);
        builder.addIndexRange(range.from, range.to);
    }
    return builder.build();
}

}  // namespace vestrarules_54_0
