/*
 * Holds the names and types of the members of each constant record, and turns settings into C++
 * expressions of those types. A format type selects its layout by name. `checkSettings` and
 * `initialiserOf` share one conversion, so a value that passes the check can later be written out.
 * The check runs while a description is read.
 */
#include "tools/record_layout.h"

#include <algorithm>
#include <array>
#include <string>

namespace tesk::tools {
namespace {

using enum MemberType;

// An entry without a type is `Text`, the default of `Member`. Initialisers follow the order of the
// entries, so a new member belongs at its place in the record's declaration.
constexpr auto kDataTypeMembers = std::to_array<Member>({
    {"generatorVersion"},
    {"dezimaltrenner", Character},
    {"datenart"},
    {"vz", Integer},
    {"startJahr", Integer},
    {"appVersion"},
    {"anwendung"},
    {"version"},
    {"branchUrsprung"},
    {"vzBasiert", Boolean},
    {"eXMLRootGroupLevelAsRoot", Boolean},
    {"eXMLRootElementName"},
    {"eXMLSchemaSpecificationVersion"},
    {"dvlNamespace"},
    {"anhaengeVersion"},
    {"anhaengeNamespace"},
    {"z47dv", Boolean},
});
constexpr auto kZahlMembers = std::to_array<Member>({
    {"minusErlaubt", Boolean},
    {"nullErlaubt", Boolean},
    {"fuehrendeNullenErlaubt", Boolean},
    {"maxVorkommastellen", Integer},
    {"nachkommastellen", Integer},
    {"nachkommastellenBis", Integer},
    {"minLaengePruefung", Integer},
    {"minLaenge", Integer},
    {"maxLaengePruefung", Integer},
    {"maxLaenge", Integer},
    {"geldBetrag", Boolean},
    {"minWert"},
    {"maxWert"},
});
constexpr auto kStringMembers = std::to_array<Member>({
    {"minLaenge", Integer},
    {"maxLaenge", Integer},
    {"minLaengeFeld", Integer},
    {"maxLaengeFeld", Integer},
    {"muster"},
    {"fehlertext"},
    {"zeilenumbruchErlaubt", Boolean},
    {"ohneFormalePruefung", Boolean},
});
constexpr auto kDatumMembers =
    std::to_array<Member>({{"pattern"}, {"zusatzPruefung", Boolean}, {"teilbekanntheit", Teilbekanntheit}});
constexpr auto kJaMembers = std::to_array<Member>({{"wahrWert"}});
constexpr auto kJaNeinMembers = std::to_array<Member>({{"wahrWert"}, {"falschWert"}});
constexpr auto kVordefiniertMembers =
    std::to_array<Member>({{"minLaenge", Integer}, {"maxLaenge", Integer}, {"typName"}});
constexpr auto kEnumerationMembers = std::to_array<Member>({{"fehlertext"}});

constexpr RecordLayout kDataTypeLayout{"MetaDatenartBeschreibung", kDataTypeMembers};
// The names must end in `FormatSatz`, because `formatLayout` builds the name it looks for from the
// type and that ending.
constexpr auto kFormatLayouts = std::to_array<RecordLayout>({
    {"ZahlFormatSatz", kZahlMembers},
    {"StringFormatSatz", kStringMembers},
    {"DatumFormatSatz", kDatumMembers},
    {"JaFormatSatz", kJaMembers},
    {"JaNeinFormatSatz", kJaNeinMembers},
    {"VordefiniertFormatSatz", kVordefiniertMembers},
    {"EnumerationFormatSatz", kEnumerationMembers},
});

// Converts the value and checks it on the way, so a caller that wants only the check can drop the
// result. Text needs no check and leaves the switch to be quoted.
std::string expressionOf(const Setting& setting, MemberType type) {
    switch (type) {
        case Character:
            if (setting.value.size() != 1) {
                throw DescriptionError(setting.where, "'" + setting.value + "' is not a single character");
            }
            return literal(setting.value, '\'');
        case Integer:
            // Printed anew from the number, so no leading zero can make the literal octal in C++.
            return std::to_string(parseInteger(setting.value, setting.where));
        case Boolean:
            if (setting.value != "true" && setting.value != "false") {
                throw DescriptionError(setting.where, "'" + setting.value + "' is neither true nor false");
            }
            return setting.value;
        case Teilbekanntheit:
            requireIdentifier(setting.value, setting.where);
            return "Teilbekanntheit::" + setting.value;
        case Text:
            break;
    }
    return literal(setting.value);
}

}  // namespace

const RecordLayout& dataTypeLayout() {
    return kDataTypeLayout;
}

// The type "Zahl" leads to "ZahlFormatSatz". The layout lies in a constant table, so a `Format`
// may keep its address.
const RecordLayout& formatLayout(const Setting& type) {
    const std::string name = type.value + "FormatSatz";
    const auto* const layout = std::ranges::find(kFormatLayouts, name, &RecordLayout::name);
    if (layout == kFormatLayouts.end()) {
        throw DescriptionError(type.where, "unknown format type '" + type.value + "'");
    }
    return *layout;
}

void checkSettings(const Section& section, const RecordLayout& layout, std::span<const std::string_view> otherKeys) {
    for (const Setting& setting : section.settings) {
        const auto member = std::ranges::find(layout.members, setting.key, &Member::name);
        if (member != layout.members.end()) {
            // The expression is dropped; the call is made for the exception on a bad value.
            expressionOf(section.require(member->name), member->type);
        } else if (std::ranges::find(otherKeys, setting.key) == otherKeys.end()) {
            throw DescriptionError(setting.where, std::string(layout.name) + " has no member '" + setting.key + "'");
        }
    }
}

Initialiser initialiserOf(const Section& section, const RecordLayout& layout) {
    Initialiser initialiser;
    // Goes through the layout and not the section, so the members come in the order of declaration
    // however the file orders them. Members that the section lacks are left out. Keys without a
    // member are passed over here, as reporting them is the task of `checkSettings`.
    for (const Member& member : layout.members) {
        if (const Setting* setting = section.find(member.name)) {
            initialiser.set(member.name, expressionOf(*setting, member.type));
        }
    }
    return initialiser;
}

}  // namespace tesk::tools
