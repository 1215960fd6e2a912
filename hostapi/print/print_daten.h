// One data block as the print engine reads it: its values in print order, their meta data, and the print call.
// The plug-in implements and owns it for one call of the engine, and the texts it views live as long; one thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "hostapi/defdaten.h"
#include "hostapi/nutzdaten.h"
#include "hostapi/print_identifier.h"
#include "hostapi/processing_parameters.h"

namespace tesk::plugin2::iface {

/// The instances of a partner annex are numbered 1, 2, … in the order of their keys, and their values carry the
/// partner's number as Lieferung index. That index is -2 where none applies, as for the key field itself, and two
/// instances may share it: only the indices tell occurrences apart. What is absent or unknown is the empty text.
class IPrintDaten {
public:
    virtual ~IPrintDaten() = default;

    /// The item must name the Lieferung index too.
    virtual std::string_view getWert(const IPrintIdentifier& item) const = 0;
    virtual std::string_view getReferenzId(const IPrintIdentifier& item) const = 0;
    virtual bool hasReferenzIds() const = 0;
    virtual std::string getIdentifierText(const IPrintIdentifier& item) const = 0;

    /// All values: by path, then Lieferung index, then indices. The paths and indices that its identifiers view stay
    /// valid after it has moved on.
    virtual std::unique_ptr<IPrintDatenIterator> createIterator() const = 0;
    /// From the path's occurrence with every index 1 to the end of all values; null if that occurrence has no value.
    virtual std::unique_ptr<IPrintDatenIterator> createIteratorAt(std::string_view path) const = 0;
    virtual bool containsWert(std::string_view path) const = 0;
    /// The value of the occurrence with every index 1. Throws a `PrintException` if the form has no such field.
    virtual std::string_view getWertByName(std::string_view feldName) const = 0;
    virtual std::optional<std::string> getFeldPfad(std::string_view feldName) const = 0;

    // These four depend on the item's path alone, so ask once for each path.

    virtual std::string getFeldtyp(const IPrintIdentifier& item) const = 0;
    virtual std::string getSonderdruck(const IPrintIdentifier& item) const = 0;
    virtual std::string getFormat(const IPrintIdentifier& item) const = 0;
    /// -1 for a field that is no number.
    virtual std::int32_t getNachkommastellen(const IPrintIdentifier& item) const = 0;

    /// These two are empty while suppressed, which the fixation decides: ask only after it has run.
    virtual std::string_view getKennzahl(const IPrintIdentifier& item) const = 0;
    virtual std::string_view getSachbereich(const IPrintIdentifier& item) const = 0;
    virtual void setSbKzUnterdrueckt(bool suppressed) = 0;

    /// The display text of an enumeration's key, or else the key.
    virtual std::string getOberflaechenwert(std::string_view path, std::string_view key) const = 0;
    /// Whether an occurrence has one index for each level of its path, and not just two.
    virtual bool isZ47DV() const = 0;
    /// Two marks that an engine may give to an item.
    virtual bool queryFlagA(const IPrintIdentifier& item) const = 0;
    virtual bool queryFlagB(const IPrintIdentifier& item) const = 0;

    virtual const IProcessingParameters& getProcessingParameters() const = 0;
    virtual const IDefdaten& getDefdaten() const = 0;
    virtual const INutzdatenblock& getNutzdatenblock() const = 0;
    /// Counted from 0.
    virtual std::int32_t getBlockIndex() const = 0;
    virtual std::int32_t getBlockCount() const = 0;
    /// Where the block's PDF is to go.
    virtual std::string getFileName() const = 0;
};

}  // namespace tesk::plugin2::iface
