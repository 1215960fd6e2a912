/*
 * Writes a form description as a C++ header of constant tables. Formats and elements are first
 * turned into the text of records, while an `ArrayPool` collects the short arrays that those
 * records name. Only then is the header put together, with the arrays ahead of the formats and the
 * formats ahead of the fields, because a C++ constant must be declared before another refers to
 * it. One pool has to serve the whole header, or array names would clash.
 */
#include <algorithm>
#include <map>
#include <sstream>

#include <boost/algorithm/string/join.hpp>

#include "tools/cpp_text.h"
#include "tools/outputs.h"

namespace tesk::tools {
namespace {

/// The index words of an `SbKzSatz`.
constexpr std::size_t kSbKzIndexCount = 5;

/// The short arrays that records point to. Each distinct one is defined once.
class ArrayPool {
public:
    /// The name of the array; empty for no items.
    std::string nameOf(std::string_view type, const std::vector<std::string>& items) {
        // C++ has no arrays of zero length, so an empty list gets no definition and uses up no
        // name.
        if (items.empty()) {
            return {};
        }
        // The size is read before the insertion, so the first list is `kList0` and the third
        // distinct one `kList2`. For a known list the new name is dropped and the old one
        // returned.
        const auto [entry, isNew] = names_.try_emplace({type, items}, "kList" + std::to_string(names_.size()));
        if (isNew) {
            definitions_ += constantArray(type, entry->second, items);
        }
        return entry->second;
    }

    std::string nameOfTexts(std::vector<std::string> texts) {
        // `nameOf` takes items as C++ source, so plain texts are quoted first, in the copy that
        // this method owns.
        std::ranges::transform(texts, texts.begin(), [](const std::string& text) { return literal(text); });
        return nameOf("std::string_view", texts);
    }

    const std::string& definitions() const { return definitions_; }

private:
    // The type is part of the key, so equal items of two types get two arrays. It is kept as a
    // view, so callers must pass text that outlives the pool, such as a literal.
    std::map<std::pair<std::string_view, std::vector<std::string>>, std::string> names_;
    std::string definitions_;
};

std::string constantNameOf(std::string_view format) {
    return "k" + std::string(format) + "Format";
}

std::string formatDefinition(const Format& format, ArrayPool& pool) {
    std::vector<std::string> values;
    std::vector<std::string> displayTexts;
    std::vector<std::string> categoryValues;
    for (const EnumerationValue& value : format.values) {
        values.push_back(value.value);
        displayTexts.push_back(value.displayText);
        // Flattened value by value, while the other two lists get one entry per value. With two
        // category entries for each value, those of the third value stand at 4 and 5.
        categoryValues.insert(categoryValues.end(), value.categoryValues.begin(), value.categoryValues.end());
    }
    const std::string members = initialiserOf(format.section, *format.layout)
                                    .set("werte", pool.nameOfTexts(values))
                                    .set("oberflaechenwerte", pool.nameOfTexts(displayTexts))
                                    .set("kategorien", pool.nameOfTexts(format.categories))
                                    .set("kategorieWerte", pool.nameOfTexts(categoryValues))
                                    .text();
    return "constexpr FormatParameterSatz " + constantNameOf(format.name()) + " = " + std::string(format.layout->name)
           + members + ";\n";
}

std::string annotationsOf(const Element& element, ArrayPool& pool) {
    std::vector<std::string> items;
    for (const ElementAnnotation& annotation : element.annotations) {
        items.push_back(Initialiser().setText("key", annotation.key).setText("value", annotation.value).text());
    }
    return pool.nameOf("Annotation", items);
}

std::string repetitionsOf(const Element& element) {
    // A maximum of 1 gives empty text, 99 gives "99".
    return element.maxOccurs == 1 ? "" : std::to_string(element.maxOccurs);
}

std::string groupRecord(const FormDescription& form, const Element& group, ArrayPool& pool) {
    std::vector<std::string> indexFields;
    for (const Element* field : form.indexFieldsOf(group)) {
        indexFields.push_back(field->name);
    }
    return Initialiser()
        .setText("pfadName", group.path)
        .set("maxIndex", repetitionsOf(group))
        .setText("indexFields", boost::algorithm::join(indexFields, ","))
        .set("annotations", annotationsOf(group, pool))
        .text();
}

/// The code is that of the first occurrence on every repeated layer.
std::string sbKzOf(const FormDescription& form, const Element& field, ArrayPool& pool) {
    if (field.sachbereich.empty()) {
        return {};
    }
    std::vector<std::string> indices;
    for (const Element* layer : form.wayTo(field)) {
        // Layers whose maximum is not above 1 add no index. Two repeated layers give 1, 1, -1, -1,
        // -1 after the padding below.
        if (layer->maxOccurs > 1) {
            indices.emplace_back("1");
        }
    }
    indices.resize(kSbKzIndexCount, "-1");
    // One record in a list of its own, so that fields with equal codes share an array.
    return pool.nameOf("SbKzSatz", {braced({braced(indices), literal(field.sachbereich), literal(field.kennzahl)})});
}

std::string fieldRecord(const FormDescription& form, const Element& field, ArrayPool& pool) {
    // Print numbers the instances of a keyed annex as deliveries, and gives all of them the codes of the first.
    const bool inKeyedAnnex = !field.isIndex && !form.indexFieldsOf(*form.wayTo(field).front()).empty();
    return Initialiser()
        .setText("uniqueName", field.uniqueName)
        .setText("pfadName", field.path)
        .set("format", "&" + constantNameOf(field.format))
        .set("maxZeile", repetitionsOf(field))
        .set("hierarchyLevel4UsbMapping", inKeyedAnnex ? "0" : "")
        .setText("eingefuegtKennzeichen", field.insertedMark)
        .setText("vordruckZeilennummer", field.line)
        .setFlag("transientField", field.isTransient)
        .setFlag("explicitlyMandatory", field.isMandatory)
        .setFlag("indexField", field.isIndex)
        .set("sbKzRepetition1", inKeyedAnnex ? pool.nameOf("std::int32_t", {"0"}) : "")
        .set("sbKz", sbKzOf(form, field, pool))
        .set("annotations", annotationsOf(field, pool))
        .text();
}

}  // namespace

std::string writeTables(const FormDescription& form) {
    ArrayPool pool;
    std::string formats;
    for (const Format& format : form.formats) {
        formats += formatDefinition(format, pool);
    }
    std::vector<std::string> groups;
    std::vector<std::string> fields;
    for (const Element& element : form.elements) {
        if (element.isField()) {
            fields.push_back(fieldRecord(form, element, pool));
        } else {
            groups.push_back(groupRecord(form, element, pool));
        }
    }

    // The pool is complete only now; taking its definitions before the loops have run would leave
    // out arrays that the records name.
    std::ostringstream out;
    out << kGeneratedNotice << "#pragma once\n\n"
        << "#include \"rulesruntime/meta/meta_records.h\"\n\n"
        << "namespace " << form.dataType.name << "::tables {\n\n"
        << "using namespace vestrarules_54_0;\n\n"
        << "constexpr MetaDatenartBeschreibung kBeschreibung" << initialiserOf(form.dataType, dataTypeLayout()).text()
        << ";\n\n"
        << pool.definitions() << '\n'
        << formats << '\n'
        << constantArray("MetaContainerSatz", "kContainer", groups) << '\n'
        << constantArray("MetaFeldSatz", "kFelder", fields) << '\n'
        << "}  // namespace " << form.dataType.name << "::tables\n";
    return out.str();
}

}  // namespace tesk::tools
