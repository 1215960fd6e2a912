/*
 * Reads the three description files, parses them into one value and checks that they fit together,
 * then answers questions about the tree of elements. The tree is held as positions in `elements`,
 * and the queries turn these into pointers. Such pointers point into the form's own vector, so
 * they hold only while that form lives and its elements stay unchanged.
 */
#include "tools/form_description.h"

#include <algorithm>

namespace tesk::tools {

FormDescription FormDescription::read(const std::filesystem::path& folder) {
    return parse(SourceFile::read(folder / "data_type.ini"), SourceFile::read(folder / "formats.ini"),
                 SourceFile::read(folder / "elements.tsv"));
}

FormDescription FormDescription::parse(const SourceFile& dataType, const SourceFile& formats,
                                       const SourceFile& elements) {
    const std::vector<Section> sections = readSections(dataType);
    if (sections.size() != 1) {
        throw DescriptionError({dataType.name, 1}, "expected exactly one section");
    }
    // The settings are checked before the other two files are parsed, so a fault in them is
    // reported first.
    checkSettings(sections.front(), dataTypeLayout());

    FormDescription form{
        .dataType = sections.front(), .formats = readFormats(formats), .elements = readElements(elements)};
    for (const Element& element : form.elements) {
        if (element.isField()) {
            // Called only for its exception; the format found is not needed here.
            form.formatOf(element);
        }
    }
    for (const Format& format : form.formats) {
        // The converse check: a format that no field uses is an error too.
        if (std::ranges::find(form.elements, format.name(), &Element::format) == form.elements.end()) {
            throw DescriptionError(format.section.where, "no field has the format '" + format.name() + "'");
        }
    }
    return form;
}

const Format& FormDescription::formatOf(const Element& field) const {
    const auto format = std::ranges::find(formats, field.format, &Format::name);
    if (format == formats.end()) {
        throw DescriptionError(field.where, "unknown format '" + field.format + "'");
    }
    return *format;
}

std::vector<const Element*> FormDescription::formParts() const {
    std::vector<const Element*> parts;
    for (const Element& element : elements) {
        if (!element.parent) {
            parts.push_back(&element);
        }
    }
    return parts;
}

std::vector<const Element*> FormDescription::childrenOf(const Element& group) const {
    std::vector<const Element*> children;
    for (const std::size_t position : group.children) {
        children.push_back(&elements[position]);
    }
    return children;
}

std::vector<const Element*> FormDescription::indexFieldsOf(const Element& group) const {
    std::vector<const Element*> fields = childrenOf(group);
    std::erase_if(fields, [](const Element* child) { return !child->isIndex; });
    return fields;
}

std::vector<const Element*> FormDescription::wayTo(const Element& element) const {
    std::vector<const Element*> way{&element};
    // Climbs by putting each parent in front until the first element has none: for C in B in A,
    // the way grows from C to B, C and then to A, B, C.
    while (way.front()->parent) {
        way.insert(way.begin(), &elements[*way.front()->parent]);
    }
    return way;
}

}  // namespace tesk::tools
