/*
 * Indexes the values of a data block by path and hands single ones out as field objects. The
 * constructor walks the print data once and sorts each value that is not empty into the column of
 * its path. occurrencesOf then gives a view of a column, and makeField wraps one occurrence
 * together with its row number. Fields refer to the occurrences and types in the columns, so they
 * must not outlive the data set.
 */
#include "host/print/data_set.h"

#include <algorithm>

#include "hostapi/print/variable_names.h"
#include "util/concat.h"

namespace tesk::host {

using plugin2::iface::IPrintDaten;
using plugin2::iface::IPrintIdentifier;
using Names = print2::DataItemSetTesKData2;

namespace {

// The field is also the identifier under which it asks the print data about itself: it passes
// *this for the Sachbereich, Kennzahl and reference id, which are looked up only when a print
// class wants them.
class Field final : public print2::DataItemDataField, private IPrintIdentifier {
public:
    Field(const IPrintDaten& daten, const Occurrence& occurrence, std::int32_t mzi)
        : daten_(daten), occurrence_(occurrence), type_(*occurrence.type), mzi_(mzi) {
        properties_.reserve(kFixedProperties + type_.indexNames.size());
        properties_ = {{Names::getPropertyFeldkennung(), type_.path},
                       {Names::getPropertyWert(), occurrence.value},
                       {Names::getPropertyMzi(), mzi}};
        for (std::size_t i = 0; i < type_.indexNames.size(); ++i) {
            // Names count from 0 but levels from 1, hence the shift. An occurrence with the single
            // index 2, under a type with two index names, gets 2 and 1.
            properties_.push_back({type_.indexNames[i], occurrence.indexAt(i + 1)});
        }
    }

    std::string_view getFeldkennung() const override { return type_.path; }
    std::string_view getWert() const override { return occurrence_.value; }
    std::string_view getSachbereich() const override { return daten_.getSachbereich(*this); }
    std::string_view getKennzahl() const override { return daten_.getKennzahl(*this); }
    std::optional<std::int32_t> getMzi() const override { return mzi_; }
    bool hasUntersachbereich() const override { return occurrence_.hasLieferung(); }
    bool isRabeMarkiert() const override { return daten_.hasReferenzIds() && !daten_.getReferenzId(*this).empty(); }
    std::string_view getFeldformat() const override { return type_.feldtyp; }
    std::string_view getVordefinierterTyp() const override { return type_.feldtyp; }
    std::string_view getZahlenformat() const override { return type_.format; }
    std::string_view getDatumsformat() const override { return type_.format; }
    std::int32_t getAnzahlNachkommastellen() const override { return type_.nachkommastellen; }
    std::span<const print2::Property> getDataItem() const override { return properties_; }

private:
    static constexpr std::size_t kFixedProperties = 3;

    std::string_view getPath() const override { return type_.path; }
    std::span<const std::int32_t> getIndices() const override { return occurrence_.indices; }
    std::int32_t getLieferung() const override { return occurrence_.lieferung; }
    std::string_view getDefaultText() const override { return {}; }

    const IPrintDaten& daten_;
    const Occurrence& occurrence_;
    const FieldType& type_;
    std::int32_t mzi_;
    std::vector<print2::Property> properties_;
};

// Describes a path by one of its items. An item with two indices yields two index names, ending in
// 0 and 1.
FieldType typeOf(const IPrintDaten& daten, const IPrintIdentifier& item) {
    FieldType type{item.getPath(), daten.getFeldtyp(item), daten.getFormat(item), daten.getNachkommastellen(item)};
    for (std::size_t i = 0; i < item.getIndices().size(); ++i) {
        type.indexNames.push_back(util::concat(Names::getPropertyIndex(), std::to_string(i)));
    }
    return type;
}

bool isFirst(const Occurrence& occurrence) {
    // Indices 1, 1 pass and 1, 2 do not. A field without indices passes too, since there is
    // nothing to contradict it.
    return std::ranges::all_of(occurrence.indices, [](std::int32_t index) { return index == 1; });
}

}  // namespace

DataSet::DataSet(IPrintDaten& daten) : daten_(daten) {
    Column* column = nullptr;
    for (const auto values = daten.createIterator(); values->isValid(); values->next()) {
        const IPrintIdentifier& item = values->getIdentifier();
        // Neighbouring items of one path skip the lookup. If a path comes back later, try_emplace
        // finds its existing column, and the new values are added at the end.
        if (column == nullptr || column->type.path != item.getPath()) {
            column = &columns_.try_emplace(item.getPath(), Column{typeOf(daten, item)}).first->second;
        }
        if (!values->getWert().empty()) {
            // The type's address stays valid because a std::map does not move its elements as it
            // grows. Indices and value are views, which must hold even after the iterator has
            // gone.
            column->occurrences.push_back({&column->type, item.getIndices(), item.getLieferung(), values->getWert()});
        }
    }
}

std::span<const Occurrence> DataSet::occurrencesOf(std::string_view path) const {
    const auto found = columns_.find(path);
    return found != columns_.end() ? found->second.occurrences : std::span<const Occurrence>();
}

std::unique_ptr<print2::DataField> DataSet::makeField(const Occurrence& occurrence, std::int32_t mzi) const {
    return std::make_unique<Field>(daten_, occurrence, mzi);
}

std::unique_ptr<print2::DataField> DataSet::getDataField(std::string_view nameOrPath) const {
    const std::span<const Occurrence> occurrences = nameOrPath.starts_with('/')
                                                        ? occurrencesOf(nameOrPath)
                                                        : occurrencesOf(daten_.getFeldPfad(nameOrPath).value_or(""));
    // Only the occurrence with all indices 1 counts. If that one was empty and merely index 2 has
    // a value, the result is null.
    const auto first = std::ranges::find_if(occurrences, isFirst);
    return first != occurrences.end() ? makeField(*first, 1) : nullptr;
}

}  // namespace tesk::host
