/*
 * Builds a form's parts on demand and puts each validation through a command made for that call.
 * Both public methods get the parts from `init`, so whichever is called first bears the cost of
 * building. If the meta data carries the annotation, data and results pass through respelling
 * wrappers, and callers are given the matching view of the meta data.
 */
#include "rulesruntime/rule_set_entry.h"

#include <optional>
#include <string>

#include "rulesruntime/exml/ebilanz_daten.h"
#include "rulesruntime/exml/ebilanz_ergebnis.h"
#include "rulesruntime/exml/ebilanz_meta.h"
#include "rulesruntime/validation_command.h"
#include "rulesruntime/validator_intern.h"

namespace vestrarules_54_0 {

struct RuleSetEntry::Parts {
    explicit Parts(const Form& form) : meta(form.meta()), rules(form.makeRules(meta)) {
        if (findAnnotation(meta.getBeschreibung().annotations, kEBilanzAnnotation)) {
            eBilanzMeta.emplace(meta);
        }
    }

    // Declared before `rules`, because members are initialised in this order and `makeRules` takes
    // `meta`.
    const IMetaDatenartVZApp& meta;
    std::unique_ptr<const IValidatorIntern> rules;
    /// Only for a data type whose element names the rules spell differently from the host.
    std::optional<EBilanzMetaDatenartVZApp> eBilanzMeta;
};

RuleSetEntry::RuleSetEntry(const Form& form) noexcept : form_(form) {}
// Defined here because destroying `parts_` needs the complete type `Parts`.
RuleSetEntry::~RuleSetEntry() = default;

const RuleSetEntry::Parts& RuleSetEntry::init() const {
    // Threads that arrive during the building wait here, so `parts_` is set when it is
    // dereferenced below.
    std::call_once(initFlag_, [this] { parts_ = std::make_unique<const Parts>(form_); });
    return *parts_;
}

void RuleSetEntry::checkAll(const IDaten& daten, const ApplicationConditions& conditions, IErgebnis& ergebnis,
                            const PruefParameter& parameters, ILogger& logger) const {
    const Parts& parts = init();
    try {
        ValidationCommand command(*parts.rules, parameters, parts.meta.getValidierung(), logger);
        if (parts.eBilanzMeta) {
            // Shared by both wrappers, but local to the call, so concurrent validations do not
            // touch each other's cache.
            EBilanzIdentifierCache cache;
            EBilanzErgebnis respelledErgebnis(ergebnis, cache);
            command.validate(EBilanzDaten(daten, cache), {}, respelledErgebnis);
        } else {
            command.validate(daten, conditions, ergebnis);
        }
    } catch (const std::exception& error) {
        if (logger.isErrorEnabled()) {
            logger.error(std::string(form_.unexpectedFailure) + error.what());
        }
        throw;
    } catch (...) {
        if (logger.isErrorEnabled()) {
            logger.error(form_.unknownFailure);
        }
        throw;
    }
}

const IMetaDatenartVZApp& RuleSetEntry::getMetaDatenartVZApp() const {
    const Parts& parts = init();
    return parts.eBilanzMeta ? *parts.eBilanzMeta : parts.meta;
}

}  // namespace vestrarules_54_0
