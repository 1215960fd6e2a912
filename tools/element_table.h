// The groups and fields of a form, read from the table whose head explains its columns.
// Plain values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/source_file.h"

namespace tesk::tools {

struct ElementAnnotation {
    std::string key;
    std::string value;
};

struct Element {
    bool isField() const { return !format.empty(); }

    Location where;
    std::string path;
    std::string name;
    /// A field's name, with a number after it where several fields share the name.
    std::string uniqueName;
    /// Positions in the table.
    std::optional<std::size_t> parent;
    std::vector<std::size_t> children;

    std::int32_t maxOccurs = 1;
    std::string format;
    bool isIndex = false;
    bool isMandatory = false;
    bool isTransient = false;
    std::string insertedMark;
    std::string line;
    std::string sachbereich;
    std::string kennzahl;
    std::vector<ElementAnnotation> annotations;
    std::string caption;
};

/// The rows in the order of a payload. Throws `DescriptionError` for a row that is malformed or out of place.
std::vector<Element> readElements(const SourceFile& file);

}  // namespace tesk::tools
