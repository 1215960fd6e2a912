/*
 * Fetches tax-number definitions from the host, copies them into objects of the rule runtime's
 * types and returns references to those copies. Each of the three lookups here has one member for
 * its answer, so a caller must take what it needs before asking the same question again.
 */
#include "comp/teskquo2/pipeline/defdaten_steuernummer_impl.h"

#include <stdexcept>

namespace tesk::quo2 {

// Takes over all values at once, so the host's object may go away afterwards.
FormatierungImpl::FormatierungImpl(const plugin2::iface::ISteuernummerFormat& format)
    : stellenBezirk_(format.getStellenBezirk()),
      stellenFinanzamt_(format.getStellenFinanzamt()),
      stellenZusatz_(format.getStellenZusatz()),
      stellenUnterscheidung_(format.getStellenUnterscheidung()),
      praefix_(format.getPraefix()),
      trennerNachFinanzamt_(format.getTrennerNachFinanzamt()),
      trennerNachBezirk_(format.getTrennerNachBezirk()),
      trennerVorPruefziffer_(format.getTrennerVorPruefziffer()) {}

PruefziffernverfahrenDefinitionImpl::PruefziffernverfahrenDefinitionImpl(
    const plugin2::iface::IPruefziffernverfahren& verfahren)
    : verfahren_(verfahren.getVerfahren()), faktoren_(verfahren.getFaktoren()), summanden_(verfahren.getSummanden()) {}

// A second call, even for another land, overwrites the object that the first reference points to.
const vestrarules_54_0::IFormatierung& DefdatenSteuernummerImpl::getFormatierung(int land) const {
    const auto format = defdaten_.getSteuernummerFormat(land);
    if (!format) {
        throw std::runtime_error("Kein Steuernummernformat fuer die Landesnummer " + std::to_string(land));
    }
    // The host's answer is held by a local and ends with this call, hence the copy into a member.
    // After a throw above, the member still holds the previous answer.
    formatierung_ = FormatierungImpl(*format);
    return formatierung_;
}

const vestrarules_54_0::IPruefziffernverfahrenDefinition& DefdatenSteuernummerImpl::getPruefziffernverfahren(
    int land, int bufaNr, int bezirk) const {
    const auto verfahren = defdaten_.getPruefziffernverfahren(land, bufaNr, bezirk);
    if (!verfahren) {
        throw std::runtime_error("Kein Pruefziffernverfahren fuer die Bundesfinanzamtsnummer "
                                 + std::to_string(bufaNr));
    }
    pruefverfahren_ = PruefziffernverfahrenDefinitionImpl(*verfahren);
    return pruefverfahren_;
}

// Unlike the two lookups above, this one has no error case: an empty list is passed on as it is.
const std::vector<std::string>& DefdatenSteuernummerImpl::getNegativmuster(int land) const {
    negativmuster_ = defdaten_.getNegativmuster(land);
    return negativmuster_;
}

}  // namespace tesk::quo2
