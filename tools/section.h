// The sections of a settings file: "[name]" and then lines of "key = value", without quoting or escapes.
// Plain values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/source_file.h"

namespace tesk::tools {

struct Setting {
    Location where;
    std::string key;
    std::string value;
};

struct Section {
    /// Null if the key is not set. Throws `DescriptionError` if it is set twice.
    const Setting* find(std::string_view key) const;
    /// Throws `DescriptionError` unless the key is set once.
    const Setting& require(std::string_view key) const;
    /// Empty if the key is not set.
    std::string textOf(std::string_view key) const;

    Location where;
    std::string name;
    std::vector<Setting> settings;
};

std::vector<Section> readSections(const SourceFile& file);

}  // namespace tesk::tools
