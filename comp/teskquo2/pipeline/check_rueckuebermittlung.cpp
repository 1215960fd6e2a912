/*
 * Compares a declaration's kind of return transmission with the one its Bescheid value calls for.
 * A mismatch is logged, filed with the sink under the declaration's ticket and answered with a
 * check failure, which still lets later steps run.
 */
#include "comp/teskquo2/pipeline/check_rueckuebermittlung.h"

#include "comp/teskquo2/host_logger.h"
#include "comp/teskquo2/host_settings.h"
#include "comp/teskquo2/quo_erkl_daten.h"
#include "util/conversion.h"

namespace tesk::quo2 {

namespace {

// A manufacturer id that is not a number is looked up as -1.
bool mayUsePk(const IProcessingParameters& parameters, const ProcessingContext& context) {
    const int herstellerId = util::toIntOrDefault(parameters.getSenderInfo().getHerstellerId(), -1);
    return settingNamesHersteller(context.getContext(), kSettingHerstellerPk, herstellerId);
}

}  // namespace

TeskErrorCode CheckRueckuebermittlungE::process(const IProcessingParameters& parameters, QUOErklDaten& erklaerung,
                                                const ProcessingContext& context, IResultSink& sink) {
    const std::string& art = erklaerung.getArtRueckuebermittlung();
    const std::string_view expected = erklaerung.getBescheid() == "1" ? "INTERNET" : "";
    // Bescheid "1" needs "INTERNET" and any other value needs an empty element, so "2" with
    // "INTERNET" fails. "PK" passes whatever Bescheid says, but the settings must name the
    // sender's manufacturer.
    if (art == expected || (art == "PK" && mayUsePk(parameters, context))) {
        return TESK_OK;
    }
    logLine(LogLevel::Error,
            "Falls eine Bescheidabholung gewünscht ist, darf das Element <ArtRueckuebermittlung> nur den Wert "
            "\"INTERNET\" enthalten, andernfalls darf es nicht angegeben werden");
    sink.addBlockError(erklaerung.getNutzdatenTicket(), plugin2::iface::BlockError::ReturnTransmissionInvalid);
    return TESK_GLOBAL_PRUEF_FEHLER;
}

}  // namespace tesk::quo2
