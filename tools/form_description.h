// All that a folder of description files says about a form, checked for consistency. Every output is written from it.
// A plain value.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/element_table.h"
#include "tools/format_list.h"
#include "tools/section.h"

namespace tesk::tools {

struct FormDescription {
    /// Reads data_type.ini, formats.ini and elements.tsv.
    static FormDescription read(const std::filesystem::path& folder);
    /// Throws `DescriptionError` for the first fault.
    static FormDescription parse(const SourceFile& dataType, const SourceFile& formats, const SourceFile& elements);

    const Format& formatOf(const Element& field) const;
    std::vector<const Element*> formParts() const;
    std::vector<const Element*> childrenOf(const Element& group) const;
    /// The fields whose values tell the repetitions of the group apart.
    std::vector<const Element*> indexFieldsOf(const Element& group) const;
    /// One element for each layer, from the form part down to the element itself.
    std::vector<const Element*> wayTo(const Element& element) const;

    /// Its name is the namespace of the form's code.
    Section dataType;
    std::vector<Format> formats;
    std::vector<Element> elements;
};

}  // namespace tesk::tools
