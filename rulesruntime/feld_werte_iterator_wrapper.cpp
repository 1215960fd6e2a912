/*
 * Passes calls on to an iterator over field values and logs its creation, accesses and steps. Each
 * message carries the iterator's address, so that the lines of several iterators can be told
 * apart.
 */
#include "rulesruntime/feld_werte_iterator_wrapper.h"

#include <sstream>
#include <stdexcept>

#include "rulesruntime/logger.h"

namespace vestrarules_54_0 {
namespace {

std::string addressText(const void* address) {
    std::ostringstream text;
    text << address;
    return text.str();
}

}  // namespace

// Tracing is decided once, here; a later change of the logger's level has no effect on it. If
// traces_ is true, the logger is not null, so the trace calls need no check of their own.
FeldWerteIteratorWrapper::FeldWerteIteratorWrapper(ILogger* logger, std::unique_ptr<IDatenIterator> iterator)
    : logger_(logger), iterator_(std::move(iterator)), traces_(logger != nullptr && logger->isTraceEnabled()) {
    if (traces_) {
        logger_->trace("Neuer FeldWerteIteratorWrapper fuer iterator " + taggedAddress());
    }
}

const IIdentifier& FeldWerteIteratorWrapper::current() const {
    if (!isValid()) {
        // Built before the logger is asked, because the exception carries the same text even when
        // nothing is logged.
        const std::string text = "Es wird versucht das aktuelle Element fuer den FeldWerteIterator " + taggedAddress()
                                 + " abzufragen, aber dieser iterator ist nicht gueltig.";
        if (logger_ != nullptr && logger_->isErrorEnabled()) {
            logger_->error(text);
        }
        throw std::runtime_error(text);
    }
    const IIdentifier& identifier = iterator_->getIdentifier();
    if (traces_) {
        logger_->trace("Aktuelles Element des FeldWerteIterators " + taggedAddress() + " liefert <"
                       + addressText(&identifier) + ">.");
    }
    return identifier;
}

// Passes the step on without asking isValid, unlike current.
void FeldWerteIteratorWrapper::next() {
    if (traces_) {
        logger_->trace("FeldWerteIterator " + taggedAddress() + " wird weitergeschaltet.");
    }
    iterator_->next();
}

std::string FeldWerteIteratorWrapper::taggedAddress() const {
    return '@' + addressText(iterator_.get());
}

}  // namespace vestrarules_54_0
