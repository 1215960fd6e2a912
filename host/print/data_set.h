// The values of one data block, indexed by path in a single pass, and presented as the fields that print classes read.
// It views the plug-in's print data, which must outlive it; one thread uses it.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hostapi/print/format_state.h"

namespace tesk::host {

/// What all occurrences of a field have in common.
struct FieldType {
    std::string_view path;
    std::string feldtyp;
    std::string format;
    std::int32_t nachkommastellen = 0;
    /// The names of the properties that hold the indices.
    std::vector<std::string> indexNames;
};

struct Occurrence {
    /// The index on a level of the path, counted from 1 like the index itself; 1 on a level that the path lacks.
    std::int32_t indexAt(std::size_t level) const { return level <= indices.size() ? indices[level - 1] : 1; }
    bool hasLieferung() const { return lieferung >= 0; }

    const FieldType* type = nullptr;
    std::span<const std::int32_t> indices;
    std::int32_t lieferung = 0;
    std::string_view value;
};

class DataSet final : public print2::DataSetServiceTesKDataImpl {
public:
    explicit DataSet(plugin2::iface::IPrintDaten& daten);

    std::span<const Occurrence> occurrencesOf(std::string_view path) const;
    /// `mzi` is the number of the item row in which the occurrence is printed.
    std::unique_ptr<print2::DataField> makeField(const Occurrence& occurrence, std::int32_t mzi) const;
    void setCurrentDataField(const print2::DataField* field) { current_ = field; }

    plugin2::iface::IPrintDaten* getPrintDaten() override { return &daten_; }
    const print2::DataField* getCurrentDataField() const override { return current_; }
    std::unique_ptr<print2::DataField> getDataField(std::string_view nameOrPath) const override;

private:
    struct Column {
        FieldType type;
        std::vector<Occurrence> occurrences;
    };

    plugin2::iface::IPrintDaten& daten_;
    std::map<std::string_view, Column> columns_;
    const print2::DataField* current_ = nullptr;
};

}  // namespace tesk::host
