#include "comp/teskquo2/print/print_order.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "rulesruntime/meta/meta_data_validierung.h"
#include "rulesruntime/meta/meta_feld.h"
#include "util/conversion.h"

namespace tesk::quo2 {

using namespace vestrarules_54_0;

namespace {

/// A number or a text by which a row sorts. A row without a usable key sorts behind both.
using SortKey = std::variant<std::int32_t, std::string_view, std::monostate>;

struct Row {
    std::string_view indexValue;
    SortKey sortKey;
    std::int32_t newIndex = 0;
};

/// A repeated group that is ordered by an index field, and those of its rows that hold values.
struct IndexOrder {
    const FormElement* group;
    const MetaFeldSatz* indexField;
    std::size_t indexDepth;
    /// Null unless the index field is an enumeration.
    const EnumerationFormatSatz* enumeration;
    /// By their indices in the block.
    std::map<IndexVector, Row> rows;

    std::size_t depth() const { return group->layerCount(); }

    bool contains(std::string_view path) const {
        return path.starts_with(group->path) && path.substr(group->path.size()).starts_with('/');
    }

    IndexVector rowOf(IndexSpan indices) const { return sliceIndices(indices, 0, depth()); }

    QUOIdentifier indexOccurrence(IndexVector row) const {
        row.append(IndexVector::filled(indexDepth - depth(), 1));
        return {std::string(indexField->pfadName), std::move(row)};
    }

    SortKey sortKeyOf(std::string_view indexValue) const {
        if (enumeration != nullptr) {
            const TextList keys = enumeration->werte;
            const auto key = std::ranges::find(keys, indexValue);
            return key != keys.end() ? SortKey(static_cast<std::int32_t>(key - keys.begin()) + 1) : std::monostate();
        }
        if (std::get_if<ZahlFormatSatz>(indexField->format) != nullptr) {
            const std::optional<std::int32_t> number = util::parseInteger<std::int32_t>(indexValue);
            return number ? SortKey(*number) : std::monostate();
        }
        return !indexValue.empty() ? SortKey(indexValue) : std::monostate();
    }
};

/// Nothing for a group without an index field, and for one whose index field is an enumeration without keys.
std::optional<IndexOrder> collectIndexOrder(const FormElement& group, const IMetaDataValidierung& form) {
    if (group.indexFields.empty()) {
        return std::nullopt;
    }
    const FormElement& field = *group.indexFields.front();
    const MetaFeldSatz& satz = form.getMetaFeld(field).getSatz();
    const auto* const enumeration = std::get_if<EnumerationFormatSatz>(satz.format);
    if (enumeration != nullptr && enumeration->werte.empty()) {
        return std::nullopt;
    }
    return IndexOrder{&group, &satz, field.layerCount(), enumeration, {}};
}

/// A group stands before the groups within it.
std::vector<IndexOrder> collectIndexOrders(const IMetaDataValidierung& form) {
    std::vector<IndexOrder> orders;
    for (const FormElement& group : form.getElements()) {
        if (std::optional<IndexOrder> order = collectIndexOrder(group, form)) {
            orders.push_back(std::move(*order));
        }
    }
    return orders;
}

void collectRows(const QUODaten& block, std::vector<IndexOrder>& orders) {
    for (const auto value = block.createIterator(); value->isValid(); value->next()) {
        const IIdentifier& identifier = value->getIdentifier();
        for (IndexOrder& order : orders) {
            if (order.contains(identifier.getPath())) {
                order.rows.try_emplace(order.rowOf(identifier.getIndices()));
            }
        }
    }
}

/// Gives each row its index value, and adds those that come from the field's default to `defaults`.
void fillDefaultIndexValues(const QUODaten& block, IndexOrder& order, ValueMap& defaults) {
    for (auto& [indices, row] : order.rows) {
        const QUOIdentifier occurrence = order.indexOccurrence(indices);
        row.indexValue = block.getWert(occurrence);
        if (row.indexValue.empty() && order.enumeration != nullptr && !order.enumeration->sValue.empty()) {
            row.indexValue = order.enumeration->sValue;
            defaults.insert(occurrence, row.indexValue);
        }
        row.sortKey = order.sortKeyOf(row.indexValue);
    }
}

/// Numbers the rows that share a parent. An enumeration's row gets the position of its key, unless that is taken.
void numberSiblings(std::vector<Row*> siblings, bool byPosition) {
    std::ranges::stable_sort(siblings, {}, &Row::sortKey);
    std::int32_t last = 0;
    for (Row* const row : siblings) {
        const std::int32_t* const position = byPosition ? std::get_if<std::int32_t>(&row->sortKey) : nullptr;
        last = std::max(last + 1, position != nullptr ? *position : 0);
        row->newIndex = last;
    }
}

void numberRows(IndexOrder& order) {
    std::map<IndexVector, std::vector<Row*>> rowsByParent;
    for (auto& [indices, row] : order.rows) {
        rowsByParent[sliceIndices(indices, 0, order.depth() - 1)].push_back(&row);
    }
    for (auto& [parent, siblings] : rowsByParent) {
        numberSiblings(std::move(siblings), order.enumeration != nullptr);
    }
}

/// Takes texts under their old identifiers and hands them back under the new ones. It views what it is given.
class Renumbering {
public:
    Renumbering(const std::vector<IndexOrder>& orders, const IMetaDataValidierung& form)
        : orders_(orders), form_(form) {}

    void add(const IIdentifier& old, std::string_view text) {
        if (old.getPath() != path_) {
            endPath();
            beginPath(old.getPath());
        }
        IndexVector indices(old.getIndices());
        std::string_view indexValue;
        for (const IndexOrder* const order : enclosing_) {
            const Row& row = order->rows.at(order->rowOf(old.getIndices()));
            indexValue = row.indexValue;
            if (order->depth() <= indices.size()) {
                indices[order->depth() - 1] = row.newIndex;
            }
        }
        const std::int32_t usb = orders_.empty() ? old.getLieferung() : usbNumber(indices, indexValue);
        column_.push_back({usb, std::move(indices), text});
    }

    ValueMap finish() && {
        endPath();
        return std::move(values_);
    }

private:
    struct Entry {
        std::int32_t usb;
        IndexVector indices;
        std::string_view text;
    };

    /// A `ValueMap` takes the occurrences of a path in constant time only if they ascend.
    void endPath() {
        std::ranges::stable_sort(column_, {}, [](const Entry& entry) { return std::tie(entry.usb, entry.indices); });
        for (const Entry& entry : column_) {
            values_.insert(IdentifierView(*path_, entry.indices, entry.usb), entry.text);
        }
        column_.clear();
    }

    void beginPath(std::string_view path) {
        path_ = path;
        const IMetaFeld* const feld = form_.findMetaFeld(path);
        usbLevel_ = feld != nullptr ? feld->getSatz().hierarchyLevel4UsbMapping : -1;
        enclosing_.clear();
        for (const IndexOrder& order : orders_) {
            if (order.contains(path)) {
                enclosing_.push_back(&order);
            }
        }
    }

    std::int32_t usbNumber(const IndexVector& indices, std::string_view indexValue) const {
        if (usbLevel_ < 0 || std::cmp_greater_equal(usbLevel_, indices.size())) {
            return IndexCode::kNone;
        }
        return indexValue.empty() ? indices[static_cast<std::size_t>(usbLevel_)]
                                  : util::toIntOrDefault(indexValue, IndexCode::kNone);
    }

    const std::vector<IndexOrder>& orders_;
    const IMetaDataValidierung& form_;
    ValueMap values_;

    // Values arrive path by path, so what follows from the path is worked out once for all of them.
    std::optional<std::string_view> path_;
    std::vector<Entry> column_;
    std::vector<const IndexOrder*> enclosing_;
    std::int32_t usbLevel_ = -1;
};

}  // namespace

PrintValues reindexForPrint(const QUODaten& block, const IMetaDataValidierung& form) {
    std::vector<IndexOrder> orders = collectIndexOrders(form);
    collectRows(block, orders);
    ValueMap defaults;
    for (IndexOrder& order : orders) {
        fillDefaultIndexValues(block, order, defaults);
        numberRows(order);
    }

    Renumbering werte(orders, form);
    for (const auto value = block.createIterator(); value->isValid(); value->next()) {
        werte.add(value->getIdentifier(), value->getWert());
    }
    for (ValueMap::Cursor value(defaults); value.isValid(); value.next()) {
        werte.add(value.getIdentifier(), value.getWert());
    }
    Renumbering referenzIds(orders, form);
    for (const auto id = block.getRabeDaten().getReferenzIds(); id->isValid(); id->next()) {
        if (!block.getWert(id->getIdentifier()).empty()) {
            referenzIds.add(id->getIdentifier(), id->getWert());
        }
    }
    return {std::move(werte).finish(), std::move(referenzIds).finish()};
}

}  // namespace tesk::quo2
