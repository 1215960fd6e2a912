// The engine's side of a rendering, in memory, over a block of the real form: a test sets it up and reads it back.
// A test derives from `PrintTest`, which is also the host.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "comp/teskquo2/print/print_daten.h"
#include "form/kv_validator_tesk_e77_2025.h"
#include "hostapi/print/format_state.h"
#include "tests/comp/teskquo2/pipeline/fake_host.h"

namespace tesk::quo2::test {

using namespace print2;

using Texts = std::map<std::string, std::string>;

// Keeps variables by name with one typed value each. Setting a name again under another type
// replaces the old value, and reading it as the wrong type gives nothing, although hasVariable
// still answers true.
struct FakeVariables : FormatStateVariables {
    using Value = std::variant<std::string, std::int32_t, std::uint32_t>;

    FakeVariables() = default;
    explicit FakeVariables(const Texts& texts) : values(texts.begin(), texts.end()) {}

    template <typename Type>
    std::optional<Type> get(std::string_view name) const {
        const auto found = values.find(name);
        // get_if yields null when the variable holds another type, so a missing name and a wrong
        // type end alike in nullopt.
        const Type* const value = found != values.end() ? std::get_if<Type>(&found->second) : nullptr;
        return value != nullptr ? std::optional(*value) : std::nullopt;
    }

    bool hasVariable(std::string_view name) const override { return values.contains(name); }
    std::optional<std::string> getStringVariable(std::string_view name) const override {
        return get<std::string>(name);
    }
    std::optional<std::int32_t> getIntVariable(std::string_view name) const override { return get<std::int32_t>(name); }
    void setStringVariable(std::string_view name, std::string_view value) override {
        values[std::string(name)] = std::string(value);
    }
    void setIntVariable(std::string_view name, std::int32_t value) override { values[std::string(name)] = value; }
    void setUnsignedVariable(std::string_view name, std::uint32_t value) override { values[std::string(name)] = value; }
    std::uint32_t getContextId() const override { return 1; }

    /// The text variables whose names begin with the prefix, without it.
    Texts texts(std::string_view prefix = "") const {
        Texts found;
        for (const auto& [name, value] : values) {
            // Numbers are left out even if their name fits. With the prefix "f.", the text
            // variable "f.A" comes back under "A"; an empty prefix fits each name.
            if (name.starts_with(prefix) && std::holds_alternative<std::string>(value)) {
                found[name.substr(prefix.size())] = std::get<std::string>(value);
            }
        }
        return found;
    }

    // std::less<> allows lookups by string_view without building a string first; only the setters
    // need a real key.
    std::map<std::string, Value, std::less<>> values;
};

// Tests fill this by position as well as by name, for instance {"7", "Zahl", "", 2} for wert,
// feldformat, format and nachkommastellen. Moving a member would silently change the meaning of
// such rows or break designated initializers, which must keep this order.
struct FieldFacts {
    std::string wert;
    std::string feldformat = "String";
    std::string format;
    // Matches the -1 that PrintDaten answers for a date field.
    std::int32_t nachkommastellen = -1;
    std::string kennung = "/EUER/Feld";
    std::string sachbereich;
    std::string kennzahl;
    std::optional<std::int32_t> mzi;
    bool inUsb = false;
    bool rabe = false;
    std::vector<Property> properties;
};

// Owns its facts, so the views and the span it hands out are valid only while this field lives and
// its facts stay unchanged.
struct FakeField : DataItemDataField {
    explicit FakeField(FieldFacts given = {}) : facts(std::move(given)) {}

    std::string_view getFeldkennung() const override { return facts.kennung; }
    std::string_view getWert() const override { return facts.wert; }
    std::string_view getSachbereich() const override { return facts.sachbereich; }
    std::string_view getKennzahl() const override { return facts.kennzahl; }
    std::optional<std::int32_t> getMzi() const override { return facts.mzi; }
    bool hasUntersachbereich() const override { return facts.inUsb; }
    bool isRabeMarkiert() const override { return facts.rabe; }
    std::string_view getFeldformat() const override { return facts.feldformat; }
    // One fact answers for two getters here, as `format` does for the number and the date format,
    // so a test need not know which of them a formatter asks.
    std::string_view getVordefinierterTyp() const override { return facts.feldformat; }
    std::string_view getZahlenformat() const override { return facts.format; }
    std::string_view getDatumsformat() const override { return facts.format; }
    std::int32_t getAnzahlNachkommastellen() const override { return facts.nachkommastellen; }
    std::span<const Property> getDataItem() const override { return facts.properties; }

    FieldFacts facts;
};

// Plays both the state and the service that the state hands out, so a test sets up one object for
// both. Clearing hasVariables or hasService makes the matching getters return null.
struct FakeState : FormatState, DataSetServiceTesKDataImpl {
    FormatStateVariables* getVariables(Scope scope) override {
        if (!hasVariables) {
            return nullptr;
        }
        // Any scope other than Global ends up in the same local variables.
        return scope == Scope::Global ? &globals : &locals;
    }
    FormatStateVariables* getScopeVariables(Scope scope) override { return getVariables(scope); }
    DataSetServiceTesKDataImpl* getService(std::string_view /*name*/) override { return hasService ? this : nullptr; }

    IPrintDaten* getPrintDaten() override { return daten; }
    // Points into `current`, so the pointer is no longer good once a test replaces or clears the
    // field.
    const DataField* getCurrentDataField() const override { return current ? &*current : nullptr; }
    // The caller gets its own copy of the field, or null for an unknown id; later changes to
    // `fields` do not reach it.
    std::unique_ptr<DataField> getDataField(std::string_view id) const override {
        const auto field = fields.find(std::string(id));
        return field != fields.end() ? std::make_unique<FakeField>(field->second) : nullptr;
    }

    // Drops the earlier fields first. Only the value is given, so the other facts, such as
    // feldformat "String", keep their defaults.
    void setFields(const Texts& values) {
        fields.clear();
        for (const auto& [id, value] : values) {
            fields[id] = {.wert = value};
        }
    }

    FakeVariables globals;
    FakeVariables locals;
    std::map<std::string, FieldFacts> fields;
    std::optional<FakeField> current;
    // Not owned: PrintTest::view points it at its own view, and a test may put a local object or
    // null here.
    IPrintDaten* daten = nullptr;
    bool hasVariables = true;
    bool hasService = true;
};

/// Converts every number but "bad", and knows the tax office 9198.
struct PrintDefdaten : FakeDefdaten {
    // The prefix shows in the printed text which conversion ran: "91" becomes "st/91" as a tax
    // number, "17" becomes "az/17" as a file number.
    static std::optional<std::string> convert(std::string_view prefix, std::string_view text) {
        return text != "bad" ? std::optional(std::string(prefix).append(text)) : std::nullopt;
    }
    std::optional<std::string> formatSteuernummer(std::string_view text) const override { return convert("st/", text); }
    std::optional<std::string> convertToBescheidEWAz(std::string_view text) const override {
        return convert("az/", text);
    }
    std::optional<FinanzamtDaten> getFinanzamtDaten(std::string_view bufaNr) const override {
        return bufaNr == "9198" ? std::optional(FinanzamtDaten{"München", "Süd"}) : std::nullopt;
    }
};

class PrintTest : public StepTest {
public:
    // Tests compare host.lines as a whole, so the level is fixed at Warning before a step runs.
    PrintTest() { host.logLevel = LogLevel::Warning; }

    // Built on the first call and then shared by the tests of the program, hence handed out as
    // const.
    static const vestrarules_54_0::IKVValidator& form() {
        static const tesk_e77_2025::KVValidator_tesk_e77_2025 validator;
        return validator;
    }

    /// A fresh view of `block` as it is now, which the state hands out from here on.
    PrintDaten& view(const vestrarules_54_0::IKVValidator& validator = form()) {
        // emplace destroys the view made before, so references from an earlier call dangle.
        // Pointing state.daten at the new one in the same statement keeps the state from holding
        // the old one.
        state.daten =
            &view_.emplace(block, 0, 1, validator.getMetaDatenartVZApp(), parameters, "out.pdf", printDefdaten);
        return *view_;
    }

    FakeState state;
    PrintDefdaten printDefdaten;

private:
    // Declared after printDefdaten, which it is built from, and therefore destroyed before it.
    std::optional<PrintDaten> view_;
};

}  // namespace tesk::quo2::test
