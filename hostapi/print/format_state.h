// The state of a rendering as the print classes see it: its variables, and the data that is being printed.
// The engine implements it and owns all that it hands out by pointer; one thread uses it at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "hostapi/print/data_field.h"
#include "hostapi/print/print_daten.h"
#include "hostapi/print/variables.h"

namespace tesk::print2 {

class DataSetServiceTesKDataImpl {
public:
    static constexpr std::string_view getDataSetServiceName() { return "DataSetService"; }

    virtual ~DataSetServiceTesKDataImpl() = default;

    /// The view that the engine was handed, or null.
    virtual plugin2::iface::IPrintDaten* getPrintDaten() = 0;
    /// The field from its `processItem` to its `afterItem`, and null at any other time.
    virtual const DataField* getCurrentDataField() const = 0;
    /// The occurrence with every index 1 of a field given by path or by name; null if there is no such value.
    virtual std::unique_ptr<DataField> getDataField(std::string_view nameOrPath) const = 0;
};

enum class Scope : std::int32_t { Global = 1, Local = 2 };

/// Each operation may answer null.
class FormatState {
public:
    virtual ~FormatState() = default;

    /// The local store is the innermost open scope: while a field is printed, the fresh one of that field.
    virtual FormatStateVariables* getVariables(Scope scope) = 0;
    /// The same, except that a field's scope is passed over for that of the block or row around it.
    virtual FormatStateVariables* getScopeVariables(Scope scope) = 0;
    virtual DataSetServiceTesKDataImpl* getService(std::string_view name) = 0;
};

}  // namespace tesk::print2
