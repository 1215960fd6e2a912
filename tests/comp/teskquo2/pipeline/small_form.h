// A form with just the groups and fields that processing steps ask for, and with rules that a test supplies.
// A test owns it.
#pragma once

#include <array>
#include <functional>

#include "rulesruntime/ergebnis.h"
#include "rulesruntime/kv_validator.h"
#include "rulesruntime/meta/meta_datenart.h"
#include "rulesruntime/pruef_parameter.h"

namespace tesk::quo2::test {

using namespace vestrarules_54_0;

// Tests that need another edition change a copy through smallFormWith() and leave this one alone.
// The schema version matters: with 2.0 the validator reports empty groups as errors, with 1.9 it
// does not.
inline constexpr MetaDatenartBeschreibung kSmallForm = {.generatorVersion = "54.0.1",
                                                        .datenart = "E77",
                                                        .vz = 2025,
                                                        .anwendung = "tesk",
                                                        .version = "5.0",
                                                        .eXMLSchemaSpecificationVersion = "2.0"};

inline constexpr std::array<Annotation, 1> kNoReferences = {{{"KEINE_RABE_NUTZDATEN_FELDER", ""}}};
// The field table holds the address of this format, so it needs static storage. Being inline, it
// is one object for all test files that include the header.
inline constexpr FormatParameterSatz kText = StringFormatSatz{};
inline constexpr std::array<std::string_view, 2> kKinds = {"plain", "special"};
// sValue is the default: a finding inside /SE/Zeile shows Art as "plain" when the block has no
// value for it.
inline constexpr FormatParameterSatz kKind = EnumerationFormatSatz{.werte = kKinds, .sValue = "plain"};

// indexFields gives the bare name of the field that tells the repetitions of a group apart, and
// that field lies directly in the group: "Art" stands for /SE/Zeile/Art. The two names must match
// entries of kFields, since findings use them as attribute names.
inline constexpr auto kGroups = std::to_array<MetaContainerSatz>({
    {.pfadName = "/EUER"},
    {.pfadName = "/EUER/Allg"},
    {.pfadName = "/SE", .maxIndex = 99, .indexFields = "Beteiligter"},
    {.pfadName = "/SE/Zeile", .maxIndex = 9, .indexFields = "Art"},
    {.pfadName = "/Vorsatz", .annotations = kNoReferences},
});

// Tests rely on details here. The line number "12" of Betrag appears in findings, while the "0" of
// E6000021 leaves the line out. The marks "J" and "P" make a field in the block an error, but "E"
// does not. A changed entry can thus break tests in several files.
inline constexpr auto kFields = std::to_array<MetaFeldSatz>({
    {.uniqueName = "E6000017", .pfadName = "/EUER/Allg/E6000017", .format = &kText, .vordruckZeilennummer = "4"},
    {.uniqueName = "E6000021",
     .pfadName = "/EUER/Allg/E6000021",
     .format = &kText,
     .vordruckZeilennummer = "0",
     .annotations = kNoReferences},
    {.uniqueName = "Beteiligter", .pfadName = "/SE/Beteiligter", .format = &kText, .indexField = true},
    {.uniqueName = "Art", .pfadName = "/SE/Zeile/Art", .format = &kKind, .indexField = true},
    {.uniqueName = "Betrag", .pfadName = "/SE/Zeile/Betrag", .format = &kText, .vordruckZeilennummer = "12"},
    {.uniqueName = "OrdNrArt", .pfadName = "/Vorsatz/OrdNrArt", .format = &kText},
    {.uniqueName = "Zeitraum", .pfadName = "/Vorsatz/Zeitraum", .format = &kText, .eingefuegtKennzeichen = "E"},
    {.uniqueName = "TeleNummer", .pfadName = "/Vorsatz/TeleNummer", .format = &kText, .eingefuegtKennzeichen = "P"},
    {.uniqueName = "Bundesfinanzamtsnummer",
     .pfadName = "/Vorsatz/Bundesfinanzamtsnummer",
     .format = &kText,
     .eingefuegtKennzeichen = "J"},
});

// Bundles the arguments of one checkAll() call so that a rule takes a single parameter. The
// members are references and hold only during that call, so a rule must copy what it wants to
// keep, as the tests do with regelart.
struct RuleRun {
    const IDaten& daten;
    const ApplicationConditions& conditions;
    IErgebnis& ergebnis;
    const PruefParameter& parameters;
    ILogger& logger;
};

// Takes the place of a real form's validator: the description comes from the tables above, the
// checking from a function that the test may exchange between two runs.
struct SmallForm : IKVValidator {
    explicit SmallForm(const MetaDatenartBeschreibung& beschreibung = kSmallForm)
        : meta(beschreibung, kFields, kGroups) {}

    void checkAll(const IDaten& daten, const ApplicationConditions& conditions, IErgebnis& ergebnis,
                  const PruefParameter& parameters, ILogger& logger) const override {
        // The values are matched to the members of RuleRun by position, so the two orders must
        // stay the same.
        rules({daten, conditions, ergebnis, parameters, logger});
    }
    const IMetaDatenartVZApp& getMetaDatenartVZApp() const override { return meta; }
    boost::any getProperty(std::string_view key) const override { return meta.getWert(key); }

    MetaDatenartVZApp meta;
    // The default does nothing, so a form without rules adds no findings of its own. An empty
    // std::function would throw when called.
    std::function<void(const RuleRun&)> rules = [](const RuleRun&) {};
};

/// The small form's description with one thing changed.
template <typename Member, typename Value>
MetaDatenartBeschreibung smallFormWith(Member MetaDatenartBeschreibung::*member, const Value& value) {
    // Value is a type of its own, so a caller may pass whatever can be assigned to the member, for
    // example a string_view or false.
    MetaDatenartBeschreibung beschreibung = kSmallForm;
    beschreibung.*member = value;
    return beschreibung;
}

}  // namespace tesk::quo2::test
