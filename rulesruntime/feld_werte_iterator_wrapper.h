// The data's iterator with a trace of every step, for finding faults in a host's data.
// Owns the iterator and lives for one formal check.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "rulesruntime/daten.h"

namespace vestrarules_54_0 {

class ILogger;

class FeldWerteIteratorWrapper {
public:
    /// The logger may be null.
    FeldWerteIteratorWrapper(ILogger* logger, std::unique_ptr<IDatenIterator> iterator);

    bool isValid() const { return iterator_->isValid(); }
    /// Throws `std::runtime_error` past the last value.
    const IIdentifier& current() const;
    std::string_view getWert() const { return iterator_->getWert(); }
    void next();

private:
    std::string taggedAddress() const;

    ILogger* logger_;
    std::unique_ptr<IDatenIterator> iterator_;
    bool traces_;
};

}  // namespace vestrarules_54_0
