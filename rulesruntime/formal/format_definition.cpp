/*
 * Supplies what concrete formats share: a conversion that yields a text even where nothing
 * changes, the answers to the general property keys, and a three-way order of texts regardless of
 * case.
 */
#include "rulesruntime/formal/format_definition.h"

#include <algorithm>
#include <locale>
#include <utility>

namespace vestrarules_54_0 {

std::string IFormatDefinition::convert(std::string_view text, const DarstellungsInformation& darstellung,
                                       Conversion direction, IDefdatenSteuernummer* defdaten) const {
    std::optional<std::string> converted = convertIfNeeded(text, darstellung, direction, defdaten);
    return converted ? std::move(*converted) : std::string(text);
}

boost::any IFormatDefinition::getProperty(std::string_view key) const {
    if (key == format_property::kFeldtyp) {
        // Stored as an owning string, because a cast out of the `boost::any` must name the exact
        // type.
        return std::string(getFeldtyp());
    }
    if (key == format_property::kMinLaenge) {
        return getLengthLimits().min;
    }
    if (key == format_property::kMaxLaenge) {
        return getLengthLimits().max;
    }
    return {};
}

int IFormatDefinition::compareIgnoringCase(std::string_view a, std::string_view b) {
    const std::locale locale;
    const auto& characters = std::use_facet<std::ctype<char>>(locale);
    // The cast fixes the order whether or not plain `char` is signed: the byte 0xC3 counts as -61
    // and sorts before 'A' with 65.
    const auto upper = [&characters](char c) { return static_cast<signed char>(characters.toupper(c)); };
    if (std::ranges::lexicographical_compare(a, b, {}, upper, upper)) {
        return -1;
    }
    return std::ranges::lexicographical_compare(b, a, {}, upper, upper) ? 1 : 0;
}

}  // namespace vestrarules_54_0
