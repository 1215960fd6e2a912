/*
 * Binds the form's meta data and rule set to a RuleSetEntry, which does the work of checkAll and
 * getMetaDatenartVZApp. The two exported functions create and destroy such an object for outside
 * callers.
 */
#include "form/kv_validator_tesk_e77_2025.h"

#include "form/meta_tesk_e77_2025.h"
#include "form/r_tesk_e77_2025.h"

namespace tesk_e77_2025 {
namespace {

using namespace vestrarules_54_0;

std::unique_ptr<const IValidatorIntern> makeRules(const IMetaDatenartVZApp& meta) {
    return std::make_unique<const R_tesk_e77_2025>(meta);
}

// Holds functions instead of finished objects, so the meta data and the rules need not exist when
// an entry object is constructed.
constexpr RuleSetEntry::Form kForm{
    .meta = Meta_tesk_e77_2025::getInstance,
    .makeRules = makeRules,
    .unexpectedFailure = "Unerwarteter Fehler in Validator_tesk_e77_2025::checkAll(): ",
    .unknownFailure = "Unbekannte exception in Validator_tesk_e77_2025::checkAll().",
};

}  // namespace

KVValidator_tesk_e77_2025::KVValidator_tesk_e77_2025() noexcept : entry_(kForm) {}

void KVValidator_tesk_e77_2025::checkAll(const IDaten& daten, const ApplicationConditions& conditions,
                                         IErgebnis& ergebnis, const PruefParameter& parameters, ILogger& logger) const {
    entry_.checkAll(daten, conditions, ergebnis, parameters, logger);
}

const IMetaDatenartVZApp& KVValidator_tesk_e77_2025::getMetaDatenartVZApp() const {
    return entry_.getMetaDatenartVZApp();
}

// Bypasses entry_ and reads the constants directly, so a query does not build the meta data. An
// unknown key throws.
boost::any KVValidator_tesk_e77_2025::getProperty(std::string_view key) const {
    return Meta_tesk_e77_2025::getProperty(key);
}

// The caller owns the result and must return it through the release function, so that this library
// also frees what it allocated.
const KVValidator_tesk_e77_2025* ErzeugeKVValidator_tesk_e77_2025() {
    return new KVValidator_tesk_e77_2025();
}

void ReleaseKVValidator_tesk_e77_2025(const KVValidator_tesk_e77_2025* validator) {
    delete validator;
}

}  // namespace tesk_e77_2025
