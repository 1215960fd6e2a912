/*
 * Draws a Telenummer, stores it in the declaration, reports it to the sink and, if asked to,
 * writes it to the payload.
 */
#include "comp/teskquo2/pipeline/anreichern_tele_nummer.h"

#include "comp/teskquo2/host_logger.h"
#include "comp/teskquo2/quo_erkl_daten.h"
#include "comp/teskquo2/quo_identifier.h"
#include "util/random_generator.h"

namespace tesk::quo2 {

namespace {

constexpr std::size_t kTeleNummerLength = 3;

}  // namespace

TeskErrorCode AnreichernTeleNummer::process(const IProcessingParameters& /*parameters*/, QUOErklDaten& erklaerung,
                                            const ProcessingContext& context, IResultSink& sink) {
    logLine(LogLevel::Debug, "Telenummer wird generiert");
    const std::string teleNummer = generateTeleNummer(context.getDefdaten().getTeleNummerAusschluesse());
    // The order term reads the number from here and not from the payload, so it is set whatever
    // the flag says, and before the term is built.
    erklaerung.setTeleNummer(teleNummer);
    sink.setTeleNummer(teleNummer, erklaerung.getNutzdatenTicket());
    if (writeToPayload_) {
        erklaerung.addWert(QUOIdentifier::firstOccurrence("/Vorsatz/TeleNummer"), teleNummer);
    }
    return TESK_OK;
}

std::string generateTeleNummer(const std::set<std::string>& excluded) {
    // The excluded texts go into the draw itself, so the callers do not check the result again.
    return util::RandomGenerator().randomString(kTeleNummerLength, excluded);
}

}  // namespace tesk::quo2
