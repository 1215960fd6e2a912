// Short ways to ask the meta data common questions. The data type's own texts and flags are members of
// `MetaDatenartBeschreibung`, a field's of `MetaFeldSatz`. Pure functions; any thread may call them.
#pragma once

#include <cstdint>
#include <string_view>

#include "rulesruntime/formal/format_definition_string.h"
#include "rulesruntime/meta/meta_data_validierung.h"
#include "rulesruntime/meta/meta_entity.h"

namespace vestrarules_54_0 {

inline std::string_view fieldKeyOfPath(const IMetaDataValidierung& meta, std::string_view path) {
    return meta.getUniqueName(path);
}

/// `IndexCode::kNone` for a key that the form does not know; an unknown path throws `std::invalid_argument`.
inline std::int32_t fieldNumberOfPath(const IMetaDataValidierung& meta, std::string_view keyOrPath) {
    const std::string_view key = keyOrPath.starts_with('/') ? fieldKeyOfPath(meta, keyOrPath) : keyOrPath;
    return meta.existiertFeld(key) ? meta.getFeldNummer(key) : IndexCode::kNone;
}

/// What the field's enumeration assigns to the value under the mapping; empty if it has no such entry.
inline std::string_view displayTextOfValue(const FormElement& field, std::string_view value, std::string_view mapping) {
    const auto* const format = dynamic_cast<const FormatDefinitionString*>(field.format);
    return format != nullptr ? format->getCategoryValue(value, mapping) : std::string_view();
}

inline std::string_view displayTextOfValue(const IMetaDataValidierung& meta, std::string_view fieldKey,
                                           std::string_view value, std::string_view mapping) {
    const FormElement* const field = meta.findElement(fieldKey);
    return field != nullptr ? displayTextOfValue(*field, value, mapping) : std::string_view();
}

inline bool isNumberField(const FormElement& field) {
    return field.format != nullptr && field.format->getFieldTypeCode() == FormatTyp::Zahl;
}

inline bool isNumberField(const IMetaDataValidierung& meta, std::string_view fieldKey) {
    const FormElement* const field = meta.findElement(fieldKey);
    return field != nullptr && isNumberField(*field);
}

/// Whether the field takes any text, untested and unconverted.
inline bool skipsFormalCheck(const FormElement& field) {
    return field.format != nullptr && field.format->getFieldTypeCode() == FormatTyp::String
           && static_cast<const FormatDefinitionString*>(field.format)->skipsFormalCheck();
}

inline bool hasEntries(const IMetaEntity& entity) {
    return !entity.getSchluessel().empty();
}

}  // namespace vestrarules_54_0
