// What several print classes need of the engine, with the log line for the case that it is missing.
// Each answers null then. The engine owns what they answer; one thread uses it at a time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "comp/teskquo2/host_logger.h"
#include "hostapi/print/format_state.h"

namespace tesk::print2 {

using quo2::LogLevel;
using quo2::logLine;

inline FormatStateVariables* getLocalVariables(FormatState& state) {
    FormatStateVariables* const locals = state.getVariables(Scope::Local);
    if (locals == nullptr) {
        logLine(LogLevel::Error, "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch");
    }
    return locals;
}

/// `consequence` ends the log line.
inline DataSetServiceTesKDataImpl* findDataSetService(FormatState& state, std::string_view consequence) {
    constexpr std::string_view kName = DataSetServiceTesKDataImpl::getDataSetServiceName();
    DataSetServiceTesKDataImpl* const service = state.getService(kName);
    if (service == nullptr) {
        logLine(LogLevel::Error, "Kann Service ", kName, " zum Zugriff auf TesKData nicht auffinden - ", consequence);
    }
    return service;
}

inline plugin2::iface::IPrintDaten* findPrintDaten(DataSetServiceTesKDataImpl& service) {
    plugin2::iface::IPrintDaten* const daten = service.getPrintDaten();
    if (daten == nullptr) {
        logLine(LogLevel::Error,
                "Keine Steuerfalldaten vorhanden. Besteht eine TesKData Anbindung? Klasse nicht funktionsfaehig!");
    }
    return daten;
}

/// Nothing, without a log line, for an empty id and for a field without a value.
inline std::optional<std::string> readDataSetField(const DataSetServiceTesKDataImpl& service,
                                                   std::string_view fieldId) {
    const auto field = fieldId.empty() ? nullptr : service.getDataField(fieldId);
    return field ? std::optional<std::string>(field->getWert()) : std::nullopt;
}

inline const DataItemDataField* asDataItemField(const DataField& field) {
    const auto* const item = dynamic_cast<const DataItemDataField*>(&field);
    if (item == nullptr) {
        logLine(LogLevel::Error,
                "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen Data API "
                "benutzt werden!");
    }
    return item;
}

}  // namespace tesk::print2
