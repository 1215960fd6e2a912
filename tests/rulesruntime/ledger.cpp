/*
 * Defines the ledger form as constexpr records, turns them into meta data on first use and runs
 * validations on it. A run parses each written occurrence, stores its value, executes the
 * validation command with the test's function as the rule phase, and writes the findings in the
 * same notation as the input. The meta data and the town table are function-local statics shared
 * by all tests, while values, rules and results last for one run only.
 */
#include "tests/rulesruntime/ledger.h"

#include <array>

#include <zlib.h>

#include "rulesruntime/meta/ergebnis_facade.h"
#include "rulesruntime/meta/meta_datenart.h"
#include "rulesruntime/meta/table_cache.h"
#include "rulesruntime/text_functions.h"
#include "rulesruntime/validation_command.h"
#include "rulesruntime/validator_intern.h"
#include "rulesruntime/value_map.h"

namespace vestrarules_54_0::ledger {
namespace {

constexpr std::array<std::string_view, 2> kCodes = {"1", "2"};
constexpr std::array<std::string_view, 1> kCategories = {"Size"};
constexpr std::array<std::string_view, 2> kSizes = {"small", "large"};
// Kind and Sort both use this record, so a change to its codes or its preset 2 reaches both. The
// category values run parallel to the codes: 1 is small and 2 is large.
constexpr FormatParameterSatz kKind =
    EnumerationFormatSatz{.werte = kCodes, .kategorien = kCategories, .kategorieWerte = kSizes, .sValue = "2"};
constexpr std::array<std::string_view, 1> kPlaceCategories = {"Ort.Land"};
// The table and column names must match the name and the header line of the csv text in tables().
constexpr FormatParameterSatz kPlace =
    TabellenEnumerationFormatSatz{.tabellenName = "Orte", .wertSpalte = "Ort", .kategorieSpalten = kPlaceCategories};
constexpr FormatParameterSatz kAmount = ZahlFormatSatz{.nullErlaubt = true, .nachkommastellen = 2};
// Differs from kAmount only in allowing a minus.
constexpr FormatParameterSatz kSigned =
    ZahlFormatSatz{.minusErlaubt = true, .nullErlaubt = true, .nachkommastellen = 2};
// Leading zeros are allowed, so 010 and 10 are two ways to write the same key.
constexpr FormatParameterSatz kKey = ZahlFormatSatz{.fuehrendeNullenErlaubt = true, .nachkommastellen = 0};
constexpr FormatParameterSatz kText = StringFormatSatz{.maxLaenge = 200'000, .zeilenumbruchErlaubt = true};
constexpr FormatParameterSatz kDate = DatumFormatSatz{.pattern = "dd.MM.yyyy"};
constexpr FormatParameterSatz kRange = DatumBereichFormatSatz{.pattern = "dd.MM.yyyy", .separator = "-"};

constexpr MetaDatenartBeschreibung kBeschreibung{.datenart = "Ledger", .vz = 2025, .startJahr = 2025};

// Serves both forms, which differ only in the index field named for /Usb. A parent has to stand
// before its children, because building the meta data throws when a group precedes its parent.
constexpr auto containers(std::string_view usbIndexFeld) {
    return std::to_array<MetaContainerSatz>({
        {.pfadName = "/Main"},
        {.pfadName = "/Main/Row", .maxIndex = 99},
        {.pfadName = "/A", .maxIndex = 999, .indexFields = "Key"},
        {.pfadName = "/A/Data"},
        {.pfadName = "/B", .maxIndex = 999, .indexFields = "Key"},
        {.pfadName = "/Opt", .maxIndex = 5, .indexFields = "Sort"},
        {.pfadName = "/Usb", .maxUsb = 9, .usbIndexFeld = usbIndexFeld},
    });
}

constexpr auto kContainer = containers("");
constexpr auto kKeyedContainer = containers("/Usb/No");

// Short records give unique name, path and format by position; those that set further members name
// them all. Each record points to its format, which works because the formats have static storage.
// The group of each path must be among the containers, or building the form throws.
constexpr auto kFelder = std::to_array<MetaFeldSatz>({
    {"Name", "/Main/Name", &kText},
    {"Kind", "/Main/Kind", &kKind},
    {"Day", "/Main/Day", &kDate},
    {"Until", "/Main/Until", &kDate},
    {"Period", "/Main/Period", &kRange},
    {"Total", "/Main/Total", &kSigned},
    {"Label", "/Main/Row/Label", &kText},
    {"Amount", "/Main/Row/Amount", &kAmount},
    {"Price", "/Main/Row/Price", &kAmount},
    {"Span", "/Main/Row/Span", &kRange},
    {.uniqueName = "KeyA", .pfadName = "/A/Key", .format = &kKey, .explicitlyMandatory = true, .indexField = true},
    {"Value", "/A/Data/Value", &kAmount},
    {.uniqueName = "KeyB", .pfadName = "/B/Key", .format = &kKey, .explicitlyMandatory = true, .indexField = true},
    {"Other", "/B/Other", &kAmount},
    {.uniqueName = "Sort", .pfadName = "/Opt/Sort", .format = &kKind, .indexField = true},
    {"Note", "/Opt/Note", &kText},
    {"Part", "/Usb/Part", &kAmount},
    {"No", "/Usb/No", &kKey},
    {"Place", "/Main/Place", &kPlace},
});

// Builds the town table once, on the first call. The text, its compressed bytes and the cache are
// statics, each made from the one before, so the order of their declarations matters.
const ITableCache& tables() {
    static const std::string csv = "Ort;Ort.Land\nM;BY\nK;NW\nD;NW\n";
    static const std::vector<unsigned char> data = [] {
        // compressBound gives the largest size the result can have. compress then writes the true
        // length back into size, to which the buffer is cut.
        uLongf size = compressBound(csv.size());
        std::vector<unsigned char> compressed(size);
        compress(compressed.data(), &size, reinterpret_cast<const unsigned char*>(csv.data()), csv.size());
        compressed.resize(size);
        return compressed;
    }();
    static const ITableCache cache(std::array{CompressedTable{"Orte", csv.size(), data}});
    return cache;
}

// Reads the path, then the indices in written order. A word such as d3 sets the delivery instead
// of adding an index and may stand anywhere after the path: "/Usb/Part 1 1 d3" gives the indices
// 1, 1 and the delivery 3. Without such a word the delivery stays kNone.
RtExternalIdentifier parseOccurrence(std::string_view text) {
    const auto words = splitByChar(text, ' ');
    IndexVector indices;
    std::int32_t lieferung = IndexCode::kNone;
    for (const std::string_view word : std::span(words).subspan(1)) {
        if (word.starts_with('d')) {
            lieferung = parseDecimalLong(word.substr(1));
        } else {
            indices.push_back(parseDecimalLong(word));
        }
    }
    return {std::string(words.front()), indices, lieferung};
}

// Holds the values of one run and writes identifiers the way parseOccurrence reads them, so a test
// can compare findings with the occurrences it entered.
class Daten final : public IDaten {
public:
    std::string_view getWert(const IIdentifier& identifier) const override {
        // A missing occurrence reads as empty text, just like a stored empty value.
        return values_.find(identifier).value_or("");
    }
    std::string getIdentifierText(const IIdentifier& identifier) const override {
        std::string text(identifier.getPath());
        for (const std::int32_t index : identifier.getIndices()) {
            text.append(" ").append(std::to_string(index));
        }
        const std::int32_t lieferung = identifier.getLieferung();
        return lieferung == IndexCode::kNone ? text : text + " d" + std::to_string(lieferung);
    }
    std::unique_ptr<IDatenIterator> createIterator() const override {
        return std::make_unique<ValueMap::Cursor>(values_);
    }
    void addWert(const IIdentifier& identifier, std::string_view value) override { values_.assign(identifier, value); }

private:
    ValueMap values_;
};

// Runs the test's function in the structure phase and does nothing in the other one. It keeps only
// a reference, so the function must outlive it; in Validation::run it does, being the caller's
// argument.
class LambdaRules final : public IValidatorIntern {
public:
    explicit LambdaRules(const std::function<void(MainValidatorController&)>& rules) : rules_(rules) {}

    void checkStructure(MainValidatorController& controller) const override { rules_(controller); }
    void checkRegelart(MainValidatorController&, const PruefParameter&) const override {}

private:
    const std::function<void(MainValidatorController&)>& rules_;
};

}  // namespace

// Takes the instance from datenart(), so elements reached through either function are the same
// objects and can be compared by address.
const IMetaDataValidierung& meta() {
    return datenart().getValidierung();
}

const IMetaDatenartVZApp& datenart() {
    static const MetaDatenartVZApp instance(kBeschreibung, kFelder, kContainer, &tables());
    return instance;
}

const IMetaDataValidierung& keyedMeta() {
    // A second instance over the same field records and tables; only the containers differ.
    static const MetaDatenartVZApp instance(kBeschreibung, kFelder, kKeyedContainer, &tables());
    return instance.getValidierung();
}

FieldRef ref(std::string_view text) {
    // Names resolve against meta(), not against keyedMeta().
    return parseFieldRef(meta(), text);
}

std::vector<FieldRef> refs(std::initializer_list<std::string_view> texts) {
    std::vector<FieldRef> references;
    std::ranges::transform(texts, std::back_inserter(references), ref);
    return references;
}

// Validates the current values and may be called again on the same object. The returned lines and
// texts run in parallel: entry i of both belongs to finding i.
Lines Validation::run(const std::function<void(MainValidatorController&)>& rules) {
    Daten daten;
    for (const auto& [occurrence, text] : values) {
        daten.addWert(parseOccurrence(occurrence), text);
    }
    ErgebnisFacade results;
    ValidationCommand(LambdaRules(rules), parameters, *form, logger).validate(daten, conditions, results);
    Lines findings;
    // texts is a member and would otherwise still hold the messages of an earlier run.
    texts.clear();
    for (const ErgebnisFacade::Finding& finding : results.getFindings()) {
        findings.push_back(finding.ruleNumber + ' ' + daten.getIdentifierText(finding.field));
        texts.push_back(finding.text);
    }
    return findings;
}

}  // namespace vestrarules_54_0::ledger
