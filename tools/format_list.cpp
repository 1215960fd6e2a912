/*
 * Turns each section of the formats file into a `Format` that keeps the section, its record layout
 * and its schema type. Enumerations also get their categories and values. The keys are checked
 * last, against the layout and the extra keys that the type allows.
 */
#include "tools/format_list.h"

#include <string_view>

namespace tesk::tools {
namespace {

void readEnumeration(Format& format) {
    format.categories = splitList(format.section.textOf("kategorien"), '|');
    // The key may occur repeatedly, once for each value, so all settings are walked instead of
    // looking up one.
    for (const Setting& setting : format.section.settings) {
        if (setting.key != "wert") {
            continue;
        }
        const std::vector<std::string> parts = splitList(setting.value, '|');
        // With two categories a line needs four parts.
        if (parts.size() != 2 + format.categories.size()) {
            throw DescriptionError(setting.where, "expected the value, its display text and a text for each category");
        }
        format.values.push_back(
            {.value = parts[0], .displayText = parts[1], .categoryValues = {parts.begin() + 2, parts.end()}});
    }
    if (format.values.empty()) {
        throw DescriptionError(format.section.where, "[" + format.name() + "] lacks 'wert'");
    }
}

Format readFormat(const Section& section) {
    const Setting& type = section.require("type");
    const Setting& schemaType = section.require("schemaType");
    requireIdentifier(schemaType.value, schemaType.where);
    Format format{.section = section, .layout = &formatLayout(type), .schemaType = schemaType.value};

    // These keys have no member in the runtime record, so the layout check must be told of them.
    std::vector<std::string_view> otherKeys = {"type", "schemaType", "schemaPattern"};
    if (type.value == "Enumeration") {
        otherKeys.insert(otherKeys.end(), {"kategorien", "wert"});
        readEnumeration(format);
    }
    checkSettings(section, *format.layout, otherKeys);
    return format;
}

}  // namespace

std::vector<Format> readFormats(const SourceFile& file) {
    std::vector<Format> formats;
    for (const Section& section : readSections(file)) {
        formats.push_back(readFormat(section));
    }
    return formats;
}

}  // namespace tesk::tools
