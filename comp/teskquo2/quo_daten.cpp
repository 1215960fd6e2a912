/*
 * Gives access to the values of one data block, which are held in a single map keyed by
 * identifier. Reads and writes by identifier pass through `checkIndices` before they reach the
 * map. Two kinds of iterator run over that same map, one for general use and one for printing.
 */
#include "comp/teskquo2/quo_daten.h"

#include "comp/teskquo2/host_logger.h"
#include "comp/teskquo2/quo_daten_iterator.h"
#include "comp/teskquo2/quo_identifier.h"

namespace tesk::quo2 {

using namespace vestrarules_54_0;
using plugin2::iface::IPrintDatenIterator;
using plugin2::iface::IPrintIdentifier;

namespace {

std::string joinIndices(IndexSpan indices) {
    std::string text;
    for (const std::int32_t index : indices) {
        // A number's text is never empty, so empty text means the first index and no separator.
        // Indices 1, 2, 3 give "1, 2, 3"; no indices give an empty text.
        text.append(text.empty() ? "" : ", ").append(std::to_string(index));
    }
    return text;
}

}  // namespace

std::string_view QUODaten::getWert(const IIdentifier& identifier) const {
    // An absent value reads as empty text, so callers cannot tell it from a stored empty one.
    return werte_.find(checkIndices(identifier)).value_or("");
}

std::string QUODaten::getIdentifierText(const IIdentifier& identifier) const {
    return name_ + getPfadMitIndizes(identifier);
}

std::unique_ptr<IDatenIterator> QUODaten::createIterator() const {
    return std::make_unique<ValueMap::Cursor>(werte_);
}

std::unique_ptr<IPrintDatenIterator> QUODaten::createPrintIterator() const {
    return std::make_unique<QUODatenIterator>(werte_);
}

void QUODaten::addWert(const IIdentifier& identifier, std::string_view value) {
    werte_.assign(checkIndices(identifier), value);
}

bool QUODaten::insertWert(const IIdentifier& identifier, std::string_view value) {
    return werte_.insert(checkIndices(identifier), value);
}

void QUODaten::dump() const {
    // Leaves early so that the walk and the joining of indices cost nothing when debug logging is
    // off.
    if (!isLogEnabled(LogLevel::Debug)) {
        return;
    }
    logLine(LogLevel::Debug, "QUODaten  Nutzdaten mit ", werte_.size(), " Feldern.");
    // Uses the iterator type that `createPrintIterator` hands out, so the log shows identifiers as
    // printing sees them. The values are not written.
    for (QUODatenIterator entry(werte_); entry.isValid(); entry.next()) {
        const IPrintIdentifier& identifier = entry.getIdentifier();
        logLine(LogLevel::Debug, "QUODaten  ", identifier.getPath(), " (", joinIndices(identifier.getIndices()),
                "), Usb: ", identifier.getLieferung(), ", Index Lieferung: ", identifier.getDefaultText());
    }
}

}  // namespace tesk::quo2
