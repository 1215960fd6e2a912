// The end of the EÜR: the tax adviser who helped to prepare it.

#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::euer {

// The three rules form a chain: a client number calls for the statement that an adviser helped,
// and that statement calls for a name. A client number entered alone therefore raises both 600016
// and 600017, but not 600015.
void taxAdviser(RuleBook& rules) {
    const Section section = rules.section("/EUER/Steuerberater");
    const FieldKey adviserHelped = E6000035;
    const FieldKey name = E6000028;
    const FieldKey address = E6000030;
    const FieldKey town = E6000031;
    const FieldKey clientNumber = E6000022;

    // Tests only whether the statement is filled in, not what it says. Address and town are not
    // demanded at this point.
    section.error(600015).at(adviserHelped)
        .when(areAllGiven(adviserHelped) && areAllEmpty(name))
        .say("Es wurde angegeben, dass die Gewinnermittlung unter Mitwirkung eines Angehörigen der steuerberatenden "
             "Berufe im Sinne der §§ 3 und 4 des Steuerberatungsgesetzes erstellt wurde, der Name des oder der "
             "Mitwirkenden wurde jedoch nicht angegeben.");

    // A hint and not an error, because a client number merely suggests that an adviser took part.
    section.hint(600016).at(clientNumber)
        .when(areAllGiven(clientNumber) && areAllEmpty(adviserHelped))
        .say("Es wurden Angaben im Feld Mandantennummer getätigt, die Mitwirkung eines Angehörigen der "
             "steuerberatenden Berufe im Sinne der §§ 3 und 4 des Steuerberatergesetzes wurde jedoch nicht angegeben. "
             "Da die Mandantennummer in der Regel von Angehörigen der steuerberatenden Berufe verwendet wird, "
             "erscheint dies unplausibel. Sofern die Gewinnermittlung unter Mitwirkung eines Angehörigen der "
             "steuerberatenden Berufe im Sinne der §§ 3 und 4 des Steuerberatergesetzes erfolgt ist, geben Sie dies "
             "bitte entsprechend an.");

    // One gap among the three is enough: with name and address given but no town, the error still
    // appears, and it points at the client number.
    section.error(600017).at(clientNumber)
        .when(areAllGiven(clientNumber) && isAnyEmpty(name, address, town))
        .say("Die Angabe einer Mandantennummer ist dem Mitwirkenden an der Gewinnermittlung vorbehalten, daher müssen "
             "bei Angabe einer Mandantennummer auch Angaben zum Namen, zur Adresse und zum Wohnort des Mitwirkenden an "
             "der Gewinnermittlung getätigt werden.");
}

}  // namespace tesk_e77_2025::rules::euer
