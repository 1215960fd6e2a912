// A print class that follows the engine's walk over a block and prepares the variables that the layouts print.
// The engine owns it for one block; one thread uses it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "hostapi/print/format_state.h"
#include "hostapi/print/object_factory.h"

namespace tesk::print2 {

/// The engine calls each hook on all attendants, in the order of "benutzeKomponenten". It opens the local scope of a
/// Vordruck, partner, block, row or field before it calls the hook that announces it.
class IteratorAttendant : public BaseObject {
public:
    /// Once, after the fixation. `configuration` holds the variables of the attendant's own `komponente`.
    virtual void beginIteration(FormatState& /*state*/, const SimplyTypedMap& /*configuration*/) {}
    /// For each instance of an annex, counted from 1.
    virtual void beginVordruck(FormatState& /*state*/, std::string_view /*name*/, std::int32_t /*number*/) {}
    /// For each instance whose values carry a Lieferung index.
    virtual void beginUntersachbereich(FormatState& /*state*/, std::int32_t /*usb*/) {}
    virtual void beginBlock(FormatState& /*state*/) {}
    /// For each item row.
    virtual void beginMzi(FormatState& /*state*/, std::int32_t /*mzi*/) {}

    /// For each heading or note. An attendant may keep the context and rewrite its "block.text" in the next
    /// `processItem`, so the engine draws the text only after that, and without expanding it again.
    virtual void contextReady(FormatState& /*state*/, const std::shared_ptr<FormatContext>& /*context*/) {}

    /// The field is current, and its fresh scope holds the attributes "jaWert" and "oberflaechenwertDrucken" of its
    /// `feld` as texts, where it has them. Afterwards the engine chooses the layout and draws.
    virtual void processItem(FormatState& /*state*/, const DataField& /*field*/) {}
    /// The field is drawn and still current.
    virtual void afterItem(FormatState& /*state*/, const DataField& /*field*/) {}
};

}  // namespace tesk::print2
