// The members of the runtime's constant records, as far as a section of the description sets them.
// Constant data and pure functions.
#pragma once

#include <span>
#include <string_view>

#include "tools/cpp_text.h"
#include "tools/section.h"

namespace tesk::tools {

enum class MemberType { Text, Character, Integer, Boolean, Teilbekanntheit };

struct Member {
    std::string_view name;
    MemberType type = MemberType::Text;
};

struct RecordLayout {
    std::string_view name;
    /// In the order of their declaration.
    std::span<const Member> members;
};

const RecordLayout& dataTypeLayout();
/// The layout of the parameter record for a format type such as "Zahl". Throws `DescriptionError` for an unknown type.
const RecordLayout& formatLayout(const Setting& type);

/// Throws `DescriptionError` for a value of the wrong type, and for a key that is no member and not among `otherKeys`.
void checkSettings(const Section& section, const RecordLayout& layout,
                   std::span<const std::string_view> otherKeys = {});
/// Sets the members that the section names.
Initialiser initialiserOf(const Section& section, const RecordLayout& layout);

}  // namespace tesk::tools
