// The keys of a field and its subject areas and codes. What tests or converts a value is in meta_feld_values.cpp.
#include "rulesruntime/meta/meta_feld.h"

#include <algorithm>
#include <iterator>

#include "rulesruntime/formal/formal_errors.h"
#include "rulesruntime/formal/format_definition_string.h"
#include "rulesruntime/meta/key_reader.h"
#include "rulesruntime/meta/meta_datenart.h"
#include "rulesruntime/text_functions.h"

namespace vestrarules_54_0 {
namespace {

using namespace format_property;

constexpr std::string_view kValidierung = "Validierung";

/// The field's format if it is a text format of this type, else null.
const FormatDefinitionString* textFormat(const IMetaFeld& feld, std::string_view feldtyp) {
    // The class serves more than one field type, so the type name must match too. The cast of a
    // null format gives null, which covers a field without a format.
    const auto* format = dynamic_cast<const FormatDefinitionString*>(feld.getElement().format);
    return format != nullptr && format->getFeldtyp() == feldtyp ? format : nullptr;
}

// A field without such values gives an empty list, so callers need no test for an empty answer.
std::vector<std::string> enumerationValues(const IMetaFeld& feld) {
    const boost::any values = feld.getWert(kEnumerationWerte);
    return values.empty() ? std::vector<std::string>() : boost::any_cast<std::vector<std::string>>(values);
}

// Keeps a key among the supported ones although no field has a value for it.
boost::any readNothing(const MetaFeld& /*feld*/, std::string_view /*key*/) {
    return {};
}

boost::any readFormat(const MetaFeld& feld, std::string_view key) {
    const IFormatDefinition* format = feld.getElement().format;
    return format != nullptr ? format->getProperty(key) : boost::any();
}

// The lengths of an enumeration follow from its values, as counted by utf8Length: "1", "10" and
// "100" give a minimum of 1 and a maximum of 3.
boost::any readLength(const MetaFeld& feld, std::string_view key) {
    const bool wantsMin = key == kMinLaenge;
    if (textFormat(feld, "Enumeration") != nullptr) {
        std::vector<int> lengths;
        std::ranges::transform(enumerationValues(feld), std::back_inserter(lengths), utf8Length);
        if (lengths.empty()) {
            // The minimum or maximum of an empty range is undefined, so an enumeration without
            // values answers 0 to both keys.
            return 0;
        }
        return wantsMin ? std::ranges::min(lengths) : std::ranges::max(lengths);
    }
    if (const FormatDefinitionString* format = textFormat(feld, "String")) {
        return wantsMin ? format->getMinLaenge() : format->getMaxLaenge();
    }
    return readFormat(feld, key);
}

boost::any readFehlertext(const MetaFeld& feld, std::string_view key) {
    const FormatDefinitionString* format = textFormat(feld, "Enumeration");
    return format != nullptr ? format->getFehlertext() : readFormat(feld, key);
}

// Other fields answer an empty EnumerationCategoryValues rather than an empty any, so a cast to
// that type succeeds for them too.
boost::any readCategoryValues(const MetaFeld& feld, std::string_view key) {
    return textFormat(feld, "Enumeration") != nullptr ? readFormat(feld, key) : EnumerationCategoryValues();
}

boost::any readDezimalTrenner(const MetaFeld& feld, std::string_view /*key*/) {
    return feld.getDatenart().getBeschreibung().dezimaltrenner;
}

boost::any readNumber(const MetaFeld& feld, std::string_view /*key*/) {
    return feld.getKey().number;
}

boost::any readSbKzRepetition1(const MetaFeld& feld, std::string_view /*key*/) {
    const std::span<const std::int32_t> layers = feld.getSatz().sbKzRepetition1;
    return layers.empty() ? boost::any() : std::vector<int>(layers.begin(), layers.end());
}

// A field that is not explicitly mandatory answers nothing, even if its record holds a message.
// The general text stands in only where a mandatory field's record has none.
boost::any readRequiredMessage(const MetaFeld& feld, std::string_view /*key*/) {
    const MetaFeldSatz& satz = feld.getSatz();
    if (!satz.explicitlyMandatory) {
        return {};
    }
    return satz.customErrorMessageForRequired.empty() ? getFormalErrorText(RuntimeFormalErrorEnum::MandatoryField)
                                                      : std::string(satz.customErrorMessageForRequired);
}

// Ties each key to the function that answers it. The key list below is drawn from this table, so a
// new key needs an entry only here.
constexpr auto kReaders = std::to_array<KeyReader<MetaFeld>>({
    {"Name", readAnswer<&MetaFeld::getName>},
    {"PfadName", readRecord<&MetaFeldSatz::pfadName>},
    {"MaxZeile", readRecord<&MetaFeldSatz::maxZeile>},
    {kMaxLaenge, readLength},
    {kMinLaenge, readLength},
    {kFeldtyp, readFormat},
    {kFehlertext, readFehlertext},
    {kNachkommastellen, readFormat},
    {kFormat, readFormat},
    {kWertWahr, readFormat},
    {kWertFalsch, readFormat},
    {kEnumerationWerte, readFormat},
    {"DezimalTrenner", readDezimalTrenner},
    {"FormatKennzeichen", readRecord<&MetaFeldSatz::formatKennzeichen>},
    {"UniqueName", readRecord<&MetaFeldSatz::uniqueName>},
    {"Sonderdruck", readRecord<&MetaFeldSatz::sonderdruck>},
    {"EingefuegtKennzeichen", readRecord<&MetaFeldSatz::eingefuegtKennzeichen>},
    {"EnumerationFreitextBezeichnung", readNothing},
    {"VordruckZeilennummer", readRecord<&MetaFeldSatz::vordruckZeilennummer>},
    {"MaxIndices", readAnswer<&MetaFeld::computeMaxIndices>},
    {kEnumerationOberflaechenwerte, readFormat},
    {kSValue, readFormat},
    {"ExplicitlyMandatory", readRecord<&MetaFeldSatz::explicitlyMandatory>},
    {kEnumerationCategoryValues, readCategoryValues},
    {"InterneNr", readNothing},
    {kValidierung, readNumber},
    {"TransientField", readRecord<&MetaFeldSatz::transientField>},
    {"SbKzRepetition1", readSbKzRepetition1},
    {"SbKz", readAnswer<&MetaFeld::buildSbKz>},
    {"IndexFieldRequired4SbKzQuery", readAnswer<&MetaFeld::getSbKzIndexFeld>},
    {"IndexField", readRecord<&MetaFeldSatz::indexField>},
    {"HierarchyLevel4UsbMapping", readRecord<&MetaFeldSatz::hierarchyLevel4UsbMapping>},
    {"CustomErrorMessageForRequired", readRequiredMessage},
    {kAnnotationKey, readRecord<&MetaFeldSatz::annotations>},
});
constexpr auto kKeys = keysOf(kReaders);

/// The occurrence that an entry stands for: its indices go to the repeated layers, and every other layer has 1.
std::vector<int> occurrenceOf(const SbKzSatz& entry, const std::vector<int>& maxIndices) {
    // A layer with a limit below 2 takes no index from the entry. With limits {1, 3, 1, 2} and
    // entry indices {2, 1, -1, -1, -1}, the 2 goes to the second layer and the 1 to the fourth,
    // which gives {1, 2, 1, 1}.
    std::vector<int> occurrence;
    std::size_t taken = 0;
    for (const int limit : maxIndices) {
        if (limit < 2) {
            occurrence.push_back(1);
        } else {
            // A missing index becomes -1, which matches no valid occurrence because those count
            // from 1.
            occurrence.push_back(taken < entry.indices.size() ? entry.indices[taken++] : -1);
        }
    }
    return occurrence;
}

}  // namespace

std::span<const std::string_view> MetaFeld::getSchluessel() const {
    return kKeys;
}

boost::any MetaFeld::getWert(std::string_view key) const {
    return readKey(kReaders, *this, key);
}

// Validation, lengths and annotations use the parameters; other keys ignore them and answer as
// getWert does. The key "Validierung" has two meanings: getWert gives the field's number, while
// this method checks the value passed as a parameter.
boost::any MetaFeld::getWertParams(std::string_view key, const MetaParameters& parameters) const {
    if (key == kValidierung) {
        return validiere(parameters);
    }
    if (key == kMinLaenge || key == kMaxLaenge) {
        return getLaenge(key, parameters);
    }
    return key == kAnnotationKey ? MetaEntity::getAnnotation(satz_.annotations, parameters) : getWert(key);
}

std::vector<int> MetaFeld::computeMaxIndices() const {
    std::vector<int> limits;
    // A group limit of 0 means that no limit is published, so it is left out. Group limits 1, 0
    // and 5 with a maxZeile of 3 give {1, 5, 3}.
    std::ranges::remove_copy(element_.parent->maxIndices, std::back_inserter(limits), 0);
    limits.push_back(satz_.maxZeile);
    return limits;
}

SbKzMap MetaFeld::buildSbKz() const {
    SbKzMap entries;
    for (const SbKzSatz& entry : satz_.sbKz) {
        // Assignment lets a later entry replace an earlier one for the same occurrence, in step
        // with findSbKz, which searches from the back.
        entries[occurrenceOf(entry, computeMaxIndices())] = {std::string(entry.sachbereich),
                                                             std::string(entry.kennzahl)};
    }
    return entries;
}

// Goes through the data type's validation object, so it must not be called before the data type
// holds one.
const IMetaFeld* MetaFeld::getSbKzIndexFeld() const {
    return datenart_.getValidierung().findMetaFeld(satz_.indexFieldRequired4SbKzQuery);
}

// The record found is a temporary copy, but its views point to the form's static tables, so the
// result stays valid after the return.
std::string_view MetaFeld::getSbKzSachbereich(IndexSpan indices, std::string_view indexValue) const {
    return findSbKz(indices, indexValue).sachbereich;
}

std::string_view MetaFeld::getSbKzKennzahl(IndexSpan indices, std::string_view indexValue) const {
    return findSbKz(indices, indexValue).kennzahl;
}

bool MetaFeld::isIndexVectorValid(IndexSpan indices, std::string_view indexValue) const {
    const auto isWithin = [](int index, int limit) { return 1 <= index && index <= limit; };
    // The comparison also fails if the lengths differ. With limits {1, 5}, {1, 5} is valid, while
    // {1, 6}, {0, 1} and {1} are not.
    if (!std::ranges::equal(indices, computeMaxIndices(), isWithin)) {
        return false;
    }
    const IMetaFeld* indexFeld = getSbKzIndexFeld();
    // An index value must be given exactly when the record names an index field, and it must then
    // be one of that field's enumerated values.
    if (indexFeld == nullptr) {
        return indexValue.empty();
    }
    return !indexValue.empty() && std::ranges::count(enumerationValues(*indexFeld), indexValue) > 0;
}

// Turns a checked occurrence into the one its entry is filed under. Take indices {1, 3, 2}, an
// index field whose group has layer count 2, and its second enumerated value: the second layer
// becomes 2, giving {1, 2, 2}. If layer 2 is listed in sbKzRepetition1, the result is {1, 2, 1}.
std::vector<int> MetaFeld::buildSbKzKey(IndexSpan indices, std::string_view indexValue) const {
    std::vector<int> occurrence(indices.begin(), indices.end());
    if (const IMetaFeld* indexFeld = getSbKzIndexFeld()) {
        const std::vector<std::string> values = enumerationValues(*indexFeld);
        // The value is known to be in the list because findSbKz calls isIndexVectorValid first;
        // otherwise the position would be one past the last value.
        const auto position = std::ranges::find(values, indexValue) - values.begin();
        occurrence.at(indexFeld->getElement().parent->layerCount() - 1) = static_cast<int>(position) + 1;
    }
    // Runs after the index field's step, so a layer listed here ends as 1 even if the index value
    // has just set it.
    for (const std::int32_t layer : satz_.sbKzRepetition1) {
        occurrence.at(static_cast<std::size_t>(layer)) = 1;
    }
    return occurrence;
}

SbKzSatz MetaFeld::findSbKz(IndexSpan indices, std::string_view indexValue) const {
    if (satz_.sbKz.empty() || !isIndexVectorValid(indices, indexValue)) {
        return {};
    }
    const std::vector<int> wanted = buildSbKzKey(indices, indexValue);
    const std::vector<int> limits = computeMaxIndices();
    // Searching backwards makes the last of several entries for the same occurrence win.
    const auto last = std::find_if(satz_.sbKz.rbegin(), satz_.sbKz.rend(),
                                   [&](const SbKzSatz& entry) { return occurrenceOf(entry, limits) == wanted; });
    return last != satz_.sbKz.rend() ? *last : SbKzSatz();
}

}  // namespace vestrarules_54_0
