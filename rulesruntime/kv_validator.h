// The one door from the plug-in frame into a form's rule set and meta data.
// An entry object keeps nothing of a run, so threads may share it.
#pragma once

#include <string_view>

#include <boost/any.hpp>

#include "rulesruntime/applikationsbed.h"

namespace vestrarules_54_0 {

class IErgebnis;
class IMetaDatenartVZApp;
struct PruefParameter;

class IKVValidator {
public:
    virtual ~IKVValidator() = default;

    /// Validates one data block: the formal check of its values, then the rules that `parameters` selects.
    virtual void checkAll(const IDaten& daten, const ApplicationConditions& conditions, IErgebnis& ergebnis,
                          const PruefParameter& parameters, ILogger& logger) const = 0;
    virtual const IMetaDatenartVZApp& getMetaDatenartVZApp() const = 0;
    /// A constant of the data type, such as "Datenart" or "VZ". Builds nothing.
    virtual boost::any getProperty(std::string_view key) const = 0;
};

}  // namespace vestrarules_54_0
