/*
 * Decides by length how the key of a declaration is to be read and sends it down one of two paths.
 * A short key is a manufacturer's id, which the host must permit along with the sender's own. A
 * longer one is decoded from Base64 and given to the host's key checker. Failures go to the log
 * and into the returned code, while the result sink stays unused.
 */
#include "comp/teskquo2/pipeline/check_schluessel_rueckuebermittlung.h"

#include <exception>

#include "comp/teskquo2/failure.h"
#include "comp/teskquo2/host_components.h"
#include "comp/teskquo2/host_logger.h"
#include "comp/teskquo2/quo_erkl_daten.h"
#include "util/base64.h"
#include "util/text.h"

namespace tesk::quo2 {

namespace {

using plugin2::iface::IPluginContext;

// Measured after trimming: "12345" is still taken for an id, while a key of six characters goes to
// the Base64 path.
constexpr std::size_t kMaxHerstellerIdLength = 5;
/// What the host must permit both the manufacturer whom the key names and the sender's.
constexpr std::int32_t kKeyPermission = 4;

constexpr std::string_view kInvalidKey =
    "Das Element <SchluesselRueckuebermittlung> enthaelt keinen gueltigen oeffentlichen Schluessel";

// The id is state of the component and has to be set before the question is put. One component can
// thus serve two ids in turn.
bool isPermitted(plugin2::iface::IHersteller& hersteller, std::string_view herstellerId) {
    hersteller.setHerstellerId(herstellerId);
    return hersteller.isPermitted(kKeyPermission);
}

// A host without the component leads to the same refusal as a missing permission, since an id that
// cannot be checked is not accepted. This is the reverse of checkPublicKey.
TeskErrorCode checkHerstellerId(std::string_view key, const plugin2::iface::ISenderInfo& sender,
                                IPluginContext& context) {
    const auto hersteller = createHersteller(context);
    if (!hersteller) {
        logLine(LogLevel::Info, "Das Interface 'IHersteller' wird vom vorliegenden TesK-Kern nicht angeboten");
    } else if (isPermitted(*hersteller, key) && isPermitted(*hersteller, sender.getHerstellerId())) {
        return TESK_OK;
    }
    return fail(TESK_GLOBAL_OEFFENTLICHER_SCHLUESSEL_UNGUELTIG, kInvalidKey);
}

TeskErrorCode checkPublicKey(std::string_view key, IPluginContext& context) {
    const auto pruefer = createSchluesselPruefer(context);
    // Without a checker the key passes with a warning, so a host lacking this component can still
    // process the declaration.
    if (!pruefer) {
        logLine(LogLevel::Warning,
                "Das Element <SchluesselRueckuebermittlung> kann mit der vorliegenden Version des TesK-Kerns nicht "
                "geprueft werden");
        return TESK_OK;
    }
    std::string bytes;
    try {
        bytes = util::base64Decode(key);
    } catch (const std::exception& error) {
        return fail(
            TESK_GLOBAL_OEFFENTLICHER_SCHLUESSEL_UNGUELTIG,
            "Die Daten im Element <SchluesselRueckuebermittlung> liegen nicht in einer gueltigen Base64-Kodierung "
            "vor: ",
            error.what());
    }
    // The checker's code is handed on unchanged, so callers may see other codes than the one for
    // an invalid key.
    const TeskErrorCode result = pruefer->check(bytes);
    if (result != TESK_OK) {
        logLine(LogLevel::Error, kInvalidKey);
    }
    return result;
}

}  // namespace

TeskErrorCode CheckSchluesselRueckuebermittlungE::process(const IProcessingParameters& parameters,
                                                          QUOErklDaten& erklaerung, const ProcessingContext& context,
                                                          IResultSink& /*sink*/) {
    const std::string_view key = util::utf8str::trim(erklaerung.getSchluesselRueckuebermittlung());
    // With Bescheid "2" even a malformed key is ignored. A key of nothing but blanks counts as
    // absent.
    if (erklaerung.getBescheid() == "2" || key.empty()) {
        return TESK_OK;
    }
    return key.size() <= kMaxHerstellerIdLength
               ? checkHerstellerId(key, parameters.getSenderInfo(), context.getContext())
               : checkPublicKey(key, context.getContext());
}

}  // namespace tesk::quo2
