// One field occurrence that has a value, as the engine presents it to the print classes.
// The engine implements it from what `IPrintDaten` answers. The texts live as long as the field; one thread uses it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace tesk::print2 {

class DataField {
public:
    virtual ~DataField() = default;

    /// The field's path.
    virtual std::string_view getFeldkennung() const = 0;
    virtual std::string_view getWert() const = 0;

    /// These two are empty for an occurrence that has none.
    virtual std::string_view getSachbereich() const = 0;
    virtual std::string_view getKennzahl() const = 0;
    /// The item row, and 1 outside rows.
    virtual std::optional<std::int32_t> getMzi() const = 0;
    /// Whether the occurrence has a Lieferung index.
    virtual bool hasUntersachbereich() const = 0;
    /// Whether the occurrence has a ReferenzID.
    virtual bool isRabeMarkiert() const = 0;

    /// The name that selects the formatter: `IPrintDaten::getFeldtyp`.
    virtual std::string_view getFeldformat() const = 0;
    /// The name of a predefined type, which is its Feldtyp too.
    virtual std::string_view getVordefinierterTyp() const = 0;
    /// These two are `IPrintDaten::getFormat`, of a number and of a date.
    virtual std::string_view getZahlenformat() const = 0;
    virtual std::string_view getDatumsformat() const = 0;
    /// `IPrintDaten::getNachkommastellen`.
    virtual std::int32_t getAnzahlNachkommastellen() const = 0;

    bool hasSachbereich() const { return !getSachbereich().empty(); }
    bool hasKennzahl() const { return !getKennzahl().empty(); }
    bool hasMzi() const { return getMzi().has_value(); }
};

/// `DataItemSetTesKData2` has the names. The empty alternative stands for a type that cannot be published.
struct Property {
    std::string_view name;
    std::variant<std::monostate, std::string_view, std::int32_t, std::uint32_t> value;
};

/// A field with the properties of its data item. Every field that the engine prints is one.
class DataItemDataField : public DataField {
public:
    virtual std::span<const Property> getDataItem() const = 0;
};

}  // namespace tesk::print2
