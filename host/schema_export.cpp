/*
 * Writes a plug-in's schemas to disk by following references outwards from the entry schema.
 * `exportSchemas` keeps a stack of paths still to write; for each new one, `loadSchema` supplies
 * the text and `referencesOf` reads from it the further paths to push. Texts are found by bare
 * file name, but files are placed by the relative path of the reference, so the tree on disk
 * matches what a validator looks up. The two header schemas come from a built-in table, not from
 * the plug-in.
 */
#include "host/schema_export.h"

#include <array>
#include <set>
#include <utility>
#include <vector>

#include "host/files.h"
#include "util/compression.h"
#include "util/tesk_exception.h"
#include "util/xml/xml_reader.h"

namespace tesk::host {

namespace fs = std::filesystem;
using plugin2::iface::ISchemaResolverService;

namespace {

struct BaseSchema {
    std::string_view fileName;
    std::string_view typeName;
};

constexpr std::array kBaseSchemas{BaseSchema{"th000011_extern.xsd", "TransferHeaderCType"},
                                  BaseSchema{"ndh000011.xsd", "NutzdatenHeaderCType"}};

/// Having no namespace of its own, the schema takes that of the one which includes it.
std::string permissiveSchema(std::string_view typeName) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- The stand-in host allows any content in this header. -->
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" elementFormDefault="qualified">
  <xs:complexType name=")"
           + std::string(typeName) + R"(">
    <xs:sequence>
      <xs:any processContents="skip" minOccurs="0" maxOccurs="unbounded"/>
    </xs:sequence>
    <xs:anyAttribute processContents="skip"/>
  </xs:complexType>
</xs:schema>
)";
}

std::string loadSchema(const ISchemaResolverService& resolver, const std::string& fileName) {
    // The table is searched first, so the resolver is not asked for a schema of the same name.
    for (const BaseSchema& base : kBaseSchemas) {
        if (base.fileName == fileName) {
            return permissiveSchema(base.typeName);
        }
    }
    if (const auto entry = resolver.resolve(fileName)) {
        // A schema that is found but does not inflate ends in the same exception as one that is
        // not found.
        if (util::Inflated schema = util::uncompress(entry->compressed, entry->uncompressedSize); schema.ok()) {
            return std::move(schema.text);
        }
    }
    throw exception::TeskException(TESK_GLOBAL_KEINE_DATEN_VORHANDEN,
                                   "the plug-in does not deliver the schema \"" + fileName + "\"");
}

std::vector<std::string> referencesOf(std::string_view schema) {
    std::vector<std::string> references;
    for (const char* const path : {"/schema/include/@schemaLocation", "/schema/import/@schemaLocation"}) {
        const auto found = util::xml::readXmlResultSet(schema, util::xml::XPathQuery(path)).getValues(0);
        references.insert(references.end(), found.begin(), found.end());
    }
    return references;
}

}  // namespace

// Files already written stay in place if a later schema throws.
fs::path exportSchemas(const ISchemaResolverService& resolver, std::string_view pluginName, const fs::path& directory) {
    // The entry schema looks for the base schemas three levels above itself.
    fs::path entry = directory / "Erklaerung" / pluginName / "Schema" / resolver.getEntrySchemaName().value_or("");
    std::set<fs::path> written;
    for (std::vector<fs::path> pending{entry}; !pending.empty();) {
        // Normalising turns `directory/Erklaerung/X/Schema/../../../ndh000011.xsd` into
        // `directory/ndh000011.xsd`, so a file reached through different references has one entry
        // in `written`.
        const fs::path path = pending.back().lexically_normal();
        pending.pop_back();
        // The path is marked before its references are followed, so schemas that include each
        // other do not loop.
        if (!written.insert(path).second) {
            continue;
        }
        const std::string schema = loadSchema(resolver, path.filename());
        fs::create_directories(path.parent_path());
        replaceFile(path, schema);
        for (const std::string& reference : referencesOf(schema)) {
            // A reference counts from the directory of the schema that contains it, not from that
            // of the entry schema.
            pending.push_back(path.parent_path() / reference);
        }
    }
    return entry;
}

}  // namespace tesk::host
