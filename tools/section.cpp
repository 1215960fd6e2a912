/*
 * Turns the lines of a settings file into sections in one forward pass, then answers lookups by
 * key. `readSections` relies on `SourceFile::lines` to drop blanks and comments, and puts each
 * setting into the section opened last. A repeated section name fails while reading; a repeated
 * key fails only once that key is looked up, since `require` and `textOf` both go through `find`.
 */
#include "tools/section.h"

#include <algorithm>

#include "util/text.h"

namespace tesk::tools {

const Setting* Section::find(std::string_view key) const {
    const Setting* found = nullptr;
    for (const Setting& setting : settings) {
        if (setting.key != key) {
            continue;
        }
        // The search runs on after a match to catch this, and reports the place of the second
        // setting.
        if (found != nullptr) {
            throw DescriptionError(setting.where, "'" + setting.key + "' is set twice");
        }
        found = &setting;
    }
    return found;
}

const Setting& Section::require(std::string_view key) const {
    const Setting* setting = find(key);
    if (setting == nullptr) {
        throw DescriptionError(where, "[" + name + "] lacks '" + std::string(key) + "'");
    }
    return *setting;
}

std::string Section::textOf(std::string_view key) const {
    const Setting* setting = find(key);
    return setting != nullptr ? setting->value : std::string();
}

std::vector<Section> readSections(const SourceFile& file) {
    std::vector<Section> sections;
    for (const auto& [where, text] : file.lines()) {
        if (text.starts_with('[') && text.ends_with(']')) {
            // "[]" passes the test above and gives an empty name, which `requireIdentifier`
            // rejects.
            const std::string name = text.substr(1, text.size() - 2);
            requireIdentifier(name, where);
            if (std::ranges::find(sections, name, &Section::name) != sections.end()) {
                throw DescriptionError(where, text + " is defined twice");
            }
            sections.push_back({.where = where, .name = name});
            continue;
        }
        if (!util::utf8str::contains(text, "=") || sections.empty()) {
            throw DescriptionError(where, "expected '[name]', or 'key = value' below one");
        }
        const auto [key, value] = util::utf8str::splitOnce("=", text);
        sections.back().settings.push_back({.where = where,
                                            .key = std::string(util::utf8str::trim(key)),
                                            .value = std::string(util::utf8str::trim(value))});
    }
    return sections;
}

}  // namespace tesk::tools
