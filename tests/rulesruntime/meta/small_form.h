// A form of a few fields that uses every feature of the records.
#pragma once

#include <array>

#include "rulesruntime/meta/meta_datenart.h"

namespace vestrarules_54_0::small_form {

inline constexpr std::array<std::string_view, 2> kPersons = {"A", "Bär"};
inline constexpr FormatParameterSatz kPerson = EnumerationFormatSatz{.werte = kPersons};
inline constexpr FormatParameterSatz kAmount =
    ZahlFormatSatz{.nullErlaubt = true, .nachkommastellen = 2, .nachkommastellenBis = 2, .minLaenge = 4};
inline constexpr FormatParameterSatz kText = StringFormatSatz{.maxLaenge = 5, .minLaengeFeld = 2, .maxLaengeFeld = 4};
inline constexpr FormatParameterSatz kUnchecked = StringFormatSatz{.maxLaenge = 1, .ohneFormalePruefung = true};
inline constexpr FormatParameterSatz kDate = DatumFormatSatz{.pattern = "dd.MM.yyyy"};
inline constexpr FormatParameterSatz kYes = JaFormatSatz{.wahrWert = "1"};
inline constexpr FormatParameterSatz kYesNo = JaNeinFormatSatz{.wahrWert = "1", .falschWert = "2"};
inline constexpr FormatParameterSatz kTaxNumber = VordefiniertFormatSatz{13, 13, "Steuernummer"};

// "note" occurs twice with different values and "bare" has no value, so a lookup by name meets
// both a duplicate and a missing value. Both the container /Main and the field Text share this
// list.
inline constexpr auto kNotes = std::to_array<Annotation>({{"note", "first"}, {"bare"}, {"note", "last"}});
inline constexpr std::array<std::int32_t, 1> kFirstLayer = {0};
// The last two entries have the same indices and the same "20" and differ in the last text alone.
// A lookup for index 2 therefore tells which of two equal keys is kept, so their order matters.
inline constexpr auto kCodesByPerson = std::to_array<SbKzSatz>({
    {{1, -1, -1, -1, -1}, "10", "100"},
    {{2, -1, -1, -1, -1}, "20", "replaced"},
    {{2, -1, -1, -1, -1}, "20", "200"},
});
inline constexpr auto kCodesByRow = std::to_array<SbKzSatz>({{{1, 2, -1, -1, -1}, "30", "302"}});

inline constexpr MetaDatenartBeschreibung kBeschreibung{
    .generatorVersion = "1.0", .datenart = "T1", .vz = 2024, .startJahr = 2024, .anwendung = "app"};

// Index fields are written in two ways here: /Annex gives bare names separated by a comma,
// /Annex/Row a full path. /Main/Open sets maxIndex to 0 explicitly, while /Main leaves it at its
// default.
inline constexpr auto kContainer = std::to_array<MetaContainerSatz>({
    {.pfadName = "/Main", .annotations = kNotes},
    {.pfadName = "/Main/Open", .maxIndex = 0},
    {.pfadName = "/Annex", .maxIndex = 9, .indexFields = "Other,Person", .maxUsb = 4, .usbIndexFeld = "/Annex/Person"},
    {.pfadName = "/Annex/Row", .maxIndex = 3, .indexFields = "/Annex/Row/Amount"},
});

// The format pointers refer to constants at namespace scope, whose static storage lets this table
// be constexpr. Unique name and path may differ: "Person_0" lies at /Annex/Person, and Total
// refers to it by its unique name while the container uses the path.
inline constexpr auto kFelder = std::to_array<MetaFeldSatz>({
    {.uniqueName = "Text", .pfadName = "/Main/Text", .format = &kText, .annotations = kNotes},
    {.uniqueName = "Date",
     .pfadName = "/Main/Date",
     .format = &kDate,
     .explicitlyMandatory = true,
     .customErrorMessageForRequired = "Datum fehlt"},
    {.uniqueName = "Yes", .pfadName = "/Main/Yes", .format = &kYes},
    {.uniqueName = "YesNo", .pfadName = "/Main/YesNo", .format = &kYesNo},
    {.uniqueName = "TaxNumber", .pfadName = "/Main/TaxNumber", .format = &kTaxNumber},
    {.uniqueName = "Free", .pfadName = "/Main/Open/Free", .format = &kUnchecked, .maxZeile = 7},
    {.uniqueName = "Person_0", .pfadName = "/Annex/Person", .format = &kPerson, .indexField = true},
    {.uniqueName = "Total",
     .pfadName = "/Annex/Total",
     .format = &kAmount,
     .indexFieldRequired4SbKzQuery = "Person_0",
     .sbKz = kCodesByPerson},
    {.uniqueName = "Amount",
     .pfadName = "/Annex/Row/Amount",
     .format = &kAmount,
     .sbKzRepetition1 = kFirstLayer,
     .sbKz = kCodesByRow},
});

// The instance is built on the first call, from the fields before the containers, and lives until
// the program ends. References handed out by field() therefore stay valid between tests.
inline const MetaDatenartVZApp& meta() {
    static const MetaDatenartVZApp instance(kBeschreibung, kFelder, kContainer);
    return instance;
}

inline const IMetaFeld& field(std::string_view name) {
    return meta().getValidierung().getMetaFeld(name);
}

// The cast needs the exact type stored under the key: boost::any_cast converts nothing and throws
// boost::bad_any_cast on a mismatch, for example if an int is stored and a long is asked for.
template <class Value>
Value valueOf(const IMetaEntity& entity, std::string_view key) {
    return boost::any_cast<Value>(entity.getWert(key));
}

}  // namespace vestrarules_54_0::small_form
