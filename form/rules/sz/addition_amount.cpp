// SZ line 30: the interest that is not deductible, which line 96 of the EÜR adds back to the profit.

#include "form/rules/families/computed_line.h"
#include "form/rules/families/transfers.h"
#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::sz {
namespace {

constexpr FieldKey kAddition = E6013901;

void lowerAmount(const Section& section) {
    const FieldKey sixPercent = E6013401;
    const FieldKey ceiling = E6013801;
    const ComputedLine addition{.result = kAddition, .inputs = {sixPercent, ceiling}};

    section.error(606468).at(kAddition)
        .when(addition.lacksInputs())
        .say("In Zeile 30 wurden nicht abziehbare Schuldzinsen angegeben, jedoch weder die Position in Zeile 25 (\"6 "
             "Prozent des niedrigeren Betrags aus Zeile 17 oder 24\") noch der Höchstbetrag der nicht abziehbaren "
             "Schuldzinsen in Zeile 29.");

    section.error(606469).at(kAddition)
        .when(addition.isMissing())
        .say("Es wurde die Position in Zeile 25 (\"6 Prozent des niedrigeren Betrags aus Zeile 17 oder 24\") und/oder "
             "der Höchstbetrag der nicht abziehbaren Schuldzinsen in Zeile 29 angegeben, die nicht abziehbaren "
             "Schuldzinsen in Zeile 30 jedoch nicht.");

    section.error(606475).at(kAddition)
        .when(addition.differsFrom(min(number(sixPercent), number(ceiling))))
        .say("Bei den nichtabziehbaren Schuldzinsen sind entweder 6 Prozent des niedrigeren Betrages aus Zeile 17 oder "
             "24 oder der Höchstbetrag der nicht abziehbaren Schuldzinsen zu erfassen. Einzutragen ist der niedrigere "
             "Betrag.");
}

void transferToEuer(const Section& section) {
    const Transfer inEuer{.sources = kAddition, .target = E6007102};

    section.error(606473).at(kAddition).global()
        .when(inEuer.targetIsMissing())
        .say("Der anzusetzende niedrigere Betrag bei den Schuldzinsen in Zeile 30 (Anlage SZ: \"Niedrigerer Betrag aus "
             "Zeile 25 oder 29\") wurde nicht als Hinzurechnungsbetrag nach § 4 Absatz 4a EStG in die Anlage EÜR "
             "übertragen.");

    section.error(606476).at(kAddition).global()
        .when(inEuer.targetDiffers())
        .say("Der anzusetzende niedrigere Betrag bei den Schuldzinsen in Zeile 30 (Anlage SZ: \"Niedrigerer Betrag aus "
             "Zeile 25 oder 29\") entspricht nicht dem in die Anlage EÜR übertragenen Hinzurechnungsbetrag nach § 4 "
             "Absatz 4a EStG.");

    // A partnership works the amount out partner by partner, without this annex.
    section.error(606622).at(kAddition).global()
        .when(legalFormIsIn({"TID"}) && areAllGiven(inEuer.target) && number(inEuer.target) > 0_n
              && areAllEmpty(kAddition))
        .say("Auf der Anlage EÜR wurde ein Hinzurechnungsbetrag nach § 4 Absatz 4a EStG eingetragen, der anzusetzende "
             "niedrigere Betrag bei den Schuldzinsen in Zeile 30 (Anlage SZ: \"Niedrigerer Betrag aus Zeile 25 oder "
             "29\") jedoch nicht.");
}

}  // namespace

void additionAmount(RuleBook& rules) {
    const Section section = rules.section("/SZ/Hinzurechnungsbetrag");
    lowerAmount(section);
    transferToEuer(section);
}

}  // namespace tesk_e77_2025::rules::sz
