#include "form/kv_validator_tesk_e77_2025.h"

#include <optional>
#include <string>

#include "form/meta_tesk_e77_2025.h"
#include "form/r_tesk_e77_2025.h"
#include "rulesruntime/exml/ebilanz_daten.h"
#include "rulesruntime/exml/ebilanz_ergebnis.h"
#include "rulesruntime/exml/ebilanz_meta.h"
#include "rulesruntime/validation_command.h"

namespace tesk_e77_2025 {

using namespace vestrarules_54_0;

struct KVValidator_tesk_e77_2025::Parts {
    Parts() {
        if (findAnnotation(meta.getBeschreibung().annotations, kEBilanzAnnotation)) {
            eBilanzMeta.emplace(meta);
        }
    }

    const IMetaDatenartVZApp& meta = Meta_tesk_e77_2025::getInstance();
    R_tesk_e77_2025 rules{meta};
    /// Only for a data type whose element names the rules spell differently from the host.
    std::optional<EBilanzMetaDatenartVZApp> eBilanzMeta;
};

KVValidator_tesk_e77_2025::KVValidator_tesk_e77_2025() noexcept = default;
KVValidator_tesk_e77_2025::~KVValidator_tesk_e77_2025() = default;

const KVValidator_tesk_e77_2025::Parts& KVValidator_tesk_e77_2025::init() const {
    std::call_once(initFlag_, [this] { parts_ = std::make_unique<const Parts>(); });
    return *parts_;
}

void KVValidator_tesk_e77_2025::checkAll(const IDaten& daten, const ApplicationConditions& conditions,
                                         IErgebnis& ergebnis, const PruefParameter& parameters, ILogger& logger) const {
    const Parts& parts = init();
    try {
        ValidationCommand command(parts.rules, parameters, parts.meta.getValidierung(), logger);
        if (parts.eBilanzMeta) {
            EBilanzIdentifierCache cache;
            EBilanzErgebnis respelledErgebnis(ergebnis, cache);
            command.validate(EBilanzDaten(daten, cache), {}, respelledErgebnis);
        } else {
            command.validate(daten, conditions, ergebnis);
        }
    } catch (const std::exception& error) {
        if (logger.isErrorEnabled()) {
            logger.error(std::string("Unerwarteter Fehler in Validator_tesk_e77_2025::checkAll(): ") + error.what());
        }
        throw;
    } catch (...) {
        if (logger.isErrorEnabled()) {
            logger.error("Unbekannte exception in Validator_tesk_e77_2025::checkAll().");
        }
        throw;
    }
}

const IMetaDatenartVZApp& KVValidator_tesk_e77_2025::getMetaDatenartVZApp() const {
    const Parts& parts = init();
    return parts.eBilanzMeta ? *parts.eBilanzMeta : parts.meta;
}

boost::any KVValidator_tesk_e77_2025::getProperty(std::string_view key) const {
    return Meta_tesk_e77_2025::getProperty(key);
}

const KVValidator_tesk_e77_2025* ErzeugeKVValidator_tesk_e77_2025() {
    return new KVValidator_tesk_e77_2025();
}

void ReleaseKVValidator_tesk_e77_2025(const KVValidator_tesk_e77_2025* validator) {
    delete validator;
}

}  // namespace tesk_e77_2025
