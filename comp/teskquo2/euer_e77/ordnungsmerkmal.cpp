/*
 * Joins four parts into the order term: the trimmed receiver, four letters for the kind of
 * business, the last two digits of the year and the Telenummer. The Telenummer is read from the
 * declaration, so the step that sets it has to run first.
 */
#include "comp/teskquo2/euer_e77/ordnungsmerkmal.h"

#include "comp/teskquo2/host_logger.h"
#include "comp/teskquo2/pipeline/abbreviate_name.h"
#include "comp/teskquo2/quo_erkl_daten.h"
#include "comp/teskquo2/quo_identifier.h"
#include "util/text.h"

namespace tesk::euer_e77 {

namespace {

constexpr std::string_view kArtDesBetriebs = "E6000017";
constexpr std::size_t kAbbreviationLength = 4;
constexpr std::size_t kYearLength = 4;

}  // namespace

std::string EUEROrdnungsmerkmal::create(const quo2::IProcessingParameters& /*parameters*/,
                                        const quo2::QUOErklDaten& erklaerung,
                                        const quo2::ProcessingContext& /*context*/) const {
    // Each failed check logs its own line and clears this flag, so one run reports all the gaps
    // instead of just the first.
    bool complete = true;
    const auto require = [&complete](bool condition, std::string_view complaint) {
        if (!condition) {
            quo2::logLine(quo2::LogLevel::Error, complaint);
            complete = false;
        }
    };

    const std::string_view empfaenger = util::utf8str::trim(erklaerung.getEmpfaenger());
    require(!empfaenger.empty(), "Ordnungsmerkmal: Kein Empfaenger angegeben");
    const std::string_view betrieb = erklaerung.getWert(quo2::makeFeldIdentifier(kArtDesBetriebs, meta_));
    require(!betrieb.empty(), "Ordnungsmerkmal: Art des Betriebs nicht angegeben");
    const std::string zeitraum = erklaerung.getZeitraum();
    require(zeitraum.size() == kYearLength, "Ordnungsmerkmal: Zeitraum ist nicht 4 Zeichen lang");
    require(!erklaerung.getTeleNummer().empty(), "Ordnungsmerkmal: Telenummer wurde nicht generiert");

    // The empty text is the signal of failure: AnreichernErklOrdnungsbegriff rejects whatever is
    // not 13 characters long.
    if (!complete) {
        return {};
    }
    // The year check above also protects substr(2), which throws for a text shorter than two
    // characters; "2025" gives "25".
    return std::string(empfaenger) + quo2::abbreviateName(betrieb, kAbbreviationLength) + zeitraum.substr(2)
           + erklaerung.getTeleNummer();
}

}  // namespace tesk::euer_e77
