// A print class that works out, before anything is drawn, the variables that hold for the whole document.
// The engine owns it for one evaluation; one thread uses it.
#pragma once

#include <string>
#include <string_view>

#include "hostapi/print/format_state.h"
#include "hostapi/print/object_factory.h"

namespace tesk::print2 {

class FormatFixationExternalClass : public BaseObject {
public:
    /// `fixationVariables` are those declared inside the `fixierungsklasse`. `exportVariables` starts empty, and
    /// afterwards the engine copies all of it into the global variables. Its texts hold submitted values.
    virtual void evaluate(FormatState& state, const SimplyTypedMap& fixationVariables,
                          SimplyTypedMap& exportVariables) = 0;

protected:
    static DataSetServiceTesKDataImpl* getDataSetService(FormatState& state) {
        return state.getService(DataSetServiceTesKDataImpl::getDataSetServiceName());
    }

    /// Copies a field's value, behind the prefix, into a variable, and says whether the field has a value. For a field
    /// without one that is not optional, the variable becomes the empty text.
    static bool exportDataField(FormatState& state, std::string_view nameOrPath, SimplyTypedMap& target,
                                std::string_view variable, bool optional, std::string_view prefix = {}) {
        const DataSetServiceTesKDataImpl* const service = getDataSetService(state);
        const auto field = service != nullptr ? service->getDataField(nameOrPath) : nullptr;
        if (field) {
            target.setStringVariable(variable, std::string(prefix).append(field->getWert()));
        } else if (!optional) {
            target.setStringVariable(variable, "");
        }
        return field != nullptr;
    }
};

}  // namespace tesk::print2
