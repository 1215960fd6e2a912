// Sets the variables that the layouts print: where the walk stands, and each field's formatted value and codes.
// The engine owns it for one block; one thread uses it. All its state lives in the engine's variables.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "comp/teskquo2/print/formatters.h"
#include "hostapi/print/iterator_attendant.h"

namespace tesk::print2 {

class BasicIteratorAttendant : public IteratorAttendant {
public:
    void beginVordruck(FormatState& state, std::string_view name, std::int32_t number) override;
    void beginUntersachbereich(FormatState& state, std::int32_t usb) override;
    void beginBlock(FormatState& state) override;
    void beginMzi(FormatState& state, std::int32_t mzi) override;
    void processItem(FormatState& state, const DataField& field) override;

    // For the attendants of forms that hold these keys.

    static std::string_view getRechtsformText(const DataField& field);
    static std::string getReligionText(FormatState& state, const DataField& field, std::int32_t year);

protected:
    /// These two log what is missing and answer null.
    static FormatStateVariables* getVariables(FormatState& state, Scope scope);
    static DataSetServiceTesKDataImpl* getDataSetService(FormatState& state);

private:
    static businesslogic::formatter::FormattedValue formatFieldValue(FormatState& state, const DataField& field);
};

}  // namespace tesk::print2
