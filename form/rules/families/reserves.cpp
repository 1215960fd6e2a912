/*
 * Writes the rules for a section with two halves, one for amounts formed or transferred and one
 * for amounts dissolved. formationLines and dissolutionLines cover the itemised groups of their
 * half and add checks on the compensating items; the dissolution checks also read the total of the
 * formation half, so both functions need the common parent section. ReserveTotal covers the grand
 * total of one half, with one method per rule, which leaves the order and the numbers to the
 * caller.
 */
#include "form/rules/families/reserves.h"

#include <string>
#include <utility>

namespace tesk_e77_2025::rules {
namespace {

// Path steps below the section that callers pass in. The first two select a half; the third is a
// group that occurs in both.
constexpr std::string_view kFormation = "Bildung_Uebertragung";
constexpr std::string_view kDissolution = "Aufloesung";
constexpr std::string_view kCompensatingItems = "Ausgleichsposten_P4g";

// Finds the total through ItemList, so the checks across the halves need not spell out the field's
// path themselves.
FieldKey compensatingTotal(const Section& half) {
    return ItemList::of(half / kCompensatingItems).total;
}

}  // namespace

// The last rule compares the compensating item with the proceeds only if both are given: 5000
// formed against proceeds of 4000 is an error, 4000 against 4000 is not, and empty proceeds raise
// nothing here.
void formationLines(const Section& reserves, const FormationLines& lines) {
    const Section section = reserves / kFormation;
    const FieldKey formed = compensatingTotal(section);

    expenseLine(section, {.group = "Ruecklage_P6c_P6b", .numbers = lines.reserves,
                          .subject = "zu Rücklagen nach § 6c in Verbindung mit § 6b EStG, R 6.6 EStR "
                                     "(Bildung/Übertragung)"});
    // This group's name differs from the one above only in its abbreviated first word. They are
    // separate groups with separate numbers.
    expenseLine(section, {.group = "Rueckl_P6c_P6b", .numbers = lines.hiddenReserves,
                          .subject = "zur Übertragung von stillen Reserven nach § 6c in Verbindung mit § 6b EStG, R "
                                     "6.6 EStR (Bildung/Übertragung)"});
    expenseLine(section, {.group = kCompensatingItems, .numbers = lines.compensatingItems,
                          .subject = "zu Ausgleichsposten nach § 4g EStG (Bildung/Übertragung)"});

    (section / kCompensatingItems / "Sum").error(lines.itemsAboveProceeds).at(formed)
        .when(areAllGiven(formed, lines.proceeds) && number(formed) > number(lines.proceeds))
        .say(concat("Es wurde ein Ausgleichsposten bei Entnahme nach § 4g EStG gebildet. Der Betrag übersteigt jedoch "
                    "die erklärten ", lines.incomeNoun, " aus der Veräußerung oder Entnahme von Anlagevermögen."));
}

// The two checks on the compensating item exclude each other, since one needs an empty dissolved
// amount and the other a given one. For 1000.03 formed, a fifth is 200.006 and the limit after the
// cent's tolerance 199.996, so 199.99 is rejected and 200.00 accepted.
void dissolutionLines(const Section& reserves, const DissolutionLines& lines) {
    const Section section = reserves / kDissolution;
    const Section compensatingSum = section / kCompensatingItems / "Sum";
    const FieldKey formed = compensatingTotal(reserves / kFormation);
    const FieldKey dissolved = compensatingTotal(section);

    expenseLine(section, {.group = "Ruecklage_P6c_P6b", .numbers = lines.reserves,
                          .subject = "zu Rücklagen nach § 6c in Verbindung mit § 6b EStG, R 6.6 EStR (Auflösung)"});
    expenseLine(section, {.group = kCompensatingItems, .numbers = lines.compensatingItems,
                          .subject = "zu Ausgleichsposten nach § 4g EStG (Auflösung)"});

    // A formed amount of 0 requires no dissolution, hence the test for more than 0.
    compensatingSum.error(lines.nothingDissolved).at(dissolved)
        .when(areAllGiven(formed) && number(formed) > 0_n && areAllEmpty(dissolved))
        .say("Es wurde ein Ausgleichsposten nach § 4g EStG gebildet, ein Auflösungsbetrag wurde jedoch nicht "
             "angegeben.");

    // A fifth is dissolved in the year of formation. It is not rounded, but may be missed by a cent.
    compensatingSum.error(lines.tooLittleDissolved).at(dissolved)
        .when(areAllGiven(formed, dissolved) && number(dissolved) < number(formed) * 0.20_n - 0.01_n)
        .say("Es wurde ein Ausgleichsposten nach § 4g EStG gebildet. Der Auflösungsbetrag beträgt jedoch nicht "
             "mindestens 20 Prozent vom angegebenen Ausgleichsposten (§ 4g Absatz 2 EStG).");
}

// The local messages may go out of scope on return: the object copies the views, and these point
// to string literals, which live as long as the program.
ReserveTotal ReserveTotal::ofFormation(const Section& reserves, ComputedLine total) {
    constexpr Messages kMessages{
        .missing = "Es wurden Einzelwerte zu Bildung/Übertragung der Rücklagen, stillen Reserven und Ausgleichsposten "
                   "angegeben, die Gesamtsumme (Bildung/Übertrag) wurde jedoch nicht erklärt.",
        .withoutLines = "Es wurde die Gesamtsumme der Bildung/Übertragung der Rücklagen, stillen Reserven und "
                        "Ausgleichsposten angegeben, aber keine Einzelwerte zur Berechnung der Gesamtsumme.",
        .wrong = "Der als Gesamtsumme der Bildung/Übertragung der Rücklagen, stillen Reserven und Ausgleichsposten "
                 "berechnete Wert entspricht nicht der Summe der Einzelwerte.",
    };
    return {reserves / kFormation, std::move(total), kMessages};
}

ReserveTotal ReserveTotal::ofDissolution(const Section& reserves, ComputedLine total) {
    constexpr Messages kMessages{
        .missing = "Es wurden Einzelwerte zu Rücklagen und Ausgleichsposten nach § 4g EStG angegeben, die Gesamtsumme "
                   "(Auflösung) wurde jedoch nicht erklärt.",
        .withoutLines = "Es wurde die Gesamtsumme (Auflösung) der Rücklagen und Ausgleichsposten nach § 4g EStG "
                        "angegeben, aber keine Einzelwerte.",
        .wrong = "Der als Gesamtsumme (Auflösung) Rücklagen und Ausgleichsposten nach § 4g EStG eingetragene Wert "
                 "entspricht nicht der Summe der Einzelwerte.",
    };
    return {reserves / kDissolution, std::move(total), kMessages};
}

// Private, so that a half and its texts can only be paired by the two factories. The rules are
// filed under the half's GesamtSum.
ReserveTotal::ReserveTotal(const Section& half, ComputedLine total, const Messages& messages)
    : section_(half / "GesamtSum"), total_(std::move(total)), messages_(messages) {}

void ReserveTotal::mustBeGiven(int rule) const {
    section_.error(rule).at(total_.result)
        .when(total_.isMissing())
        .say(std::string(messages_.missing));
}

// Reported at the total although the lines are what is missing, because the total is the field
// that was filled in.
void ReserveTotal::mustHaveLines(int rule) const {
    section_.error(rule).at(total_.result)
        .when(total_.lacksInputs())
        .say(std::string(messages_.withoutLines));
}

// Like its two siblings it copies the text into a new string and leaves the object unchanged, so
// the methods can be called in whatever order an annex needs.
void ReserveTotal::mustMatchLines(int rule) const {
    section_.error(rule).at(total_.result)
        .when(total_.differsFromSum())
        .say(std::string(messages_.wrong));
}

}  // namespace tesk_e77_2025::rules
