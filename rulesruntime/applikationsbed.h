// A condition that only the calling application can answer, and that a rule asks for by name.
// The caller of the validation owns the conditions; one thread uses them at a time.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "rulesruntime/identifier.h"

namespace vestrarules_54_0 {

class IDaten;
class ILogger;

using IdentifierSet = std::set<RtExternalIdentifier>;

class IApplikationsBed {
public:
    virtual ~IApplikationsBed() = default;

    /// `related` is always empty; `rejected` holds the occurrences with a formal error.
    virtual bool evaluate(const IDaten& daten, const IIdentifier& field, const IdentifierSet& related,
                          const IdentifierSet& rejected, ILogger& logger) = 0;
};

using ApplicationConditions = std::map<std::string, IApplikationsBed*, std::less<>>;

}  // namespace vestrarules_54_0
