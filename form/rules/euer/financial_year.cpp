// EÜR line 4: a financial year that deviates from the calendar year.

#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::euer {

void financialYear(RuleBook& rules) {
    const Section section = rules.section("/EUER/Abw_Zeitraum");
    const Date begin = date(E6000302);
    const Date end = date(E6000303);

    section.error(600022).at(E6000302)
        .when(isPartlyGiven(E6000302, E6000303))
        .say("Beginn und Ende des Wirtschaftsjahres müssen gemeinsam angegeben werden.");

    // The year ends in the tax year or in the one after it.
    section.error(600023).at(E6000303)
        .when((areAllGiven(E6000303) && year(end) < taxYear()) || year(end) - 1_n > taxYear())
        .say("Das beim Ende des Wirtschaftsjahres angegebene Jahr ist nicht plausibel.");

    // The beginning has no year of its own: it lies in the tax year.
    section.error(600025).at(E6000303)
        .when(areAllGiven(E6000302) && areAllGiven(E6000303)
              && (year(end) < taxYear()
                  || (year(end) == taxYear() && month(end) < month(begin))
                  || (year(end) == taxYear() && month(end) == month(begin) && day(end) < day(begin))))
        .say("Das angegebene Ende des Wirtschaftsjahres liegt vor dem Beginn des Wirtschaftsjahres.");

    section.error("Euer_600026_tesk").reportsAs(600028).at(E6000303).global()
        .when(areAllGiven(E6000303) && end > today() && releaseDateIsChecked(E6000303))
        .say("Das erklärte Ende des abweichenden Wirtschaftsjahres liegt in der Zukunft. Die Abgabe einer Anlage EÜR "
             "für ein abweichendes Wirtschaftsjahr kann jedoch erst nach dem Ablauf des erklärten abweichenden "
             "Wirtschaftsjahres erfolgen.");
}

}  // namespace tesk_e77_2025::rules::euer
