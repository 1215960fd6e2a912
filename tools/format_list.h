// The formats of a form's fields, read from the settings file whose head explains its keys.
// Plain values.
#pragma once

#include <string>
#include <vector>

#include "tools/record_layout.h"
#include "tools/section.h"

namespace tesk::tools {

struct EnumerationValue {
    std::string value;
    std::string displayText;
    /// One for each category of the format.
    std::vector<std::string> categoryValues;
};

struct Format {
    const std::string& name() const { return section.name; }

    Section section;
    const RecordLayout* layout = nullptr;
    std::string schemaType;
    /// Both are empty unless the format is an enumeration.
    std::vector<std::string> categories;
    std::vector<EnumerationValue> values;
};

/// Throws `DescriptionError` for the first fault.
std::vector<Format> readFormats(const SourceFile& file);

}  // namespace tesk::tools
