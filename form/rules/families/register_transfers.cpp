/*
 * Turns a description of how an expense annex and an asset register belong together into error
 * rules. registerTransfers builds one Writer for the pair and hands it eight amounts. Six of them
 * must reappear unchanged and pass through carried, which writes three rules for each; two are
 * merely contained in a larger expense line and pass through contained, which writes one. Both end
 * in error, where the partner key decides between a rule per partner and a global one. Messages
 * are composed while the rules are written, from the names and line numbers in the description.
 */
#include "form/rules/families/register_transfers.h"

#include <string>
#include <utility>

namespace tesk_e77_2025::rules {
namespace {

// One text for each number in Transfer::Numbers, under the same names. The methods below fill it
// with designated initialisers, which C++ accepts only in the order of declaration, so a
// reordering here has to be repeated in each of them.
struct TransferMessages {
    std::string missingTarget;
    std::string missingSource;
    std::string wrongTarget;
};

/// Writes the rules of one pair of annexes.
struct Writer {
    // The methods down to homeOffice supply only wording; the conditions come from carried and
    // contained. A change to when a rule fires therefore belongs in those two, and reaches several
    // amounts at once.
    void land(const RegisterTransfer& transfer) const;
    void intangibles(const RegisterTransfer& transfer) const;
    void movables(const RegisterTransfer& transfer) const;
    void specialDepreciation(const RegisterTransfer& transfer) const;
    // Needs a second line number because its messages say which register line the total leaves
    // out.
    void disposals(const RegisterTransfer& transfer, std::string_view currentAssetsLine) const;
    void pool(const RegisterTransfer& transfer) const;
    void currentAssets(const ContainedAmount& amount) const;
    void homeOffice(const ContainedAmount& amount) const;

    void carried(const RegisterTransfer& transfer, TransferMessages messages) const;
    void contained(const ContainedAmount& amount, std::string message) const;
    void error(int number, FieldKey field, Condition condition, std::string message) const;

    // A reference, so the methods can be const and still add rules. The rule book must outlive the
    // Writer.
    RuleBook& rules;
    // This and assetRegister are views into the caller's text, which has to stay alive until the
    // last message has been composed.
    std::string_view annex;
    std::string_view assetRegister;
    // Empty for a pair without partners. Both error and carried test it, so the scope of a rule
    // and its condition change together.
    FieldKey partnerKey;
};

// The section comes from the field, so a caller can't file a rule under one section and report it
// in another. With a partner key the rule is tied to both /AVSE and /SE; without one it is global.
void Writer::error(int number, FieldKey field, Condition condition, std::string message) const {
    RuleDraft rule = rules.sectionOf(field).error(number);
    (partnerKey ? rule.perPartnerOf({"/AVSE", "/SE"}) : rule.global()).at(field)
        .when(std::move(condition))
        .say(std::move(message));
}

// Writes the three rules of an amount that must arrive unchanged. With a source of 500, an empty
// target breaks the first rule and a target of 400 the third; a target of 400 with no source
// breaks the second.
void Writer::carried(const RegisterTransfer& transfer, TransferMessages messages) const {
    const Transfer& amount = transfer.amount;
    // Transfer::targetDiffers() passes no condition, so the comparison is built here, where the
    // requirement that the partner key is given can be handed over. Without a partner an empty
    // Condition takes its place.
    const Condition differs = amount.asLine().differsFromSum(partnerKey ? areAllGiven(partnerKey) : Condition());

    error(transfer.numbers.missingTarget, amount.target, amount.targetIsMissing(), std::move(messages.missingTarget));
    error(transfer.numbers.missingSource, amount.target, amount.sourceIsMissing(), std::move(messages.missingSource));
    error(transfer.numbers.wrongTarget, amount.target, differs, std::move(messages.wrongTarget));
}

// The amount may equal the parts but not exceed them: parts of 300 and 200 accept a source of 500
// and reject 600. If the parts are all empty there is no sum to compare with, so the second branch
// rejects a source above 0 and lets 0 pass. An empty source satisfies neither branch.
void Writer::contained(const ContainedAmount& amount, std::string message) const {
    error(amount.number, amount.reportField,
          (isAnyGiven(amount.parts) && areAllGiven(amount.source) && number(amount.source) > sum(amount.parts))
              || (areAllEmpty(amount.parts) && areAllGiven(amount.source) && number(amount.source) > 0_n),
          std::move(message));
}

// The register line appears only in the message about the missing source, where the user has to be
// told what to fill in.
void Writer::land(const RegisterTransfer& transfer) const {
    carried(transfer, {
        .missingTarget = concat("Die Summe der AfA auf Grundstücke und grundstücksgleiche Rechte aus dem "
                                "Anlageverzeichnis wurde nicht in die Anlage ", annex, " (AfA auf unbewegliche "
                                "Wirtschaftsgüter) übertragen."),
        .missingSource = concat("Es wurde in der Anlage ", annex, " AfA auf Grundstücke und grundstücksgleiche Rechte "
                                "erklärt, es fehlt jedoch der entsprechende Wert (Zeile ", transfer.registerLine,
                                ") in der Anlage ", assetRegister, "."),
        .wrongTarget = concat("Die Summe der AfA auf Grundstücke und grundstücksgleiche Rechte wurde fehlerhaft "
                              "übertragen (Wert in Anlage ", annex, " weicht vom Wert in Anlage ", assetRegister,
                              " ab)."),
    });
}

void Writer::intangibles(const RegisterTransfer& transfer) const {
    carried(transfer, {
        .missingTarget = concat("Die Summe der AfA auf immaterielle Wirtschaftsgüter aus dem Anlageverzeichnis wurde "
                                "nicht in die Anlage ", annex, " (AfA auf immaterielle Wirtschaftsgüter) übertragen."),
        .missingSource = concat("Es wurde in der Anlage ", annex, " die AfA auf immaterielle Wirtschaftsgüter "
                                "erklärt, es fehlt jedoch der entsprechende Wert (Zeile ", transfer.registerLine,
                                ") in der Anlage ", assetRegister, "."),
        .wrongTarget = concat("Die AfA/Auflösungsbeträge für immaterielle Wirtschaftsgüter wurden fehlerhaft "
                              "übertragen (Wert in Anlage ", annex, " weicht vom Wert in Anlage ", assetRegister,
                              " ab)."),
    });
}

void Writer::movables(const RegisterTransfer& transfer) const {
    carried(transfer, {
        .missingTarget = concat("Die Summe der AfA für bewegliche Wirtschaftsgüter aus dem Anlageverzeichnis wurde "
                                "nicht in die Anlage ", annex, " (AfA auf bewegliche Wirtschaftsgüter) übertragen."),
        .missingSource = concat("Es wurde in der Anlage ", annex, " die AfA auf bewegliche Wirtschaftsgüter erklärt, "
                                "es fehlt jedoch der entsprechende Wert (Zeile ", transfer.registerLine, ") in der "
                                "Anlage ", assetRegister, "."),
        .wrongTarget = concat("Die Summe der AfA auf bewegliche Wirtschaftsgüter wurde fehlerhaft übertragen (Wert in "
                              "Anlage ", annex, " weicht vom Wert in Anlage ", assetRegister, " ab)."),
    });
}

// Here registerLine follows the plural "Zeilen" in two messages, so it has to name several lines
// in a form that reads well there. The total covers two kinds of special depreciation.
void Writer::specialDepreciation(const RegisterTransfer& transfer) const {
    carried(transfer, {
        .missingTarget = concat("Die Summe der Beträge der Sonderabschreibungen nach § 7b EStG für Grundstücke und "
                                "grundstücksgleiche Rechte (Gebäude) und § 7g Absatz 5 und 6 EStG für bewegliche "
                                "Wirtschaftsgüter aus dem Anlageverzeichnis wurde nicht in die Anlage ", annex,
                                " (Sonderabschreibungen nach § 7b und § 7g Absatz 5 und 6 EStG) übertragen."),
        .missingSource = concat("Es wurden in der Anlage ", annex, " Sonderabschreibungen nach § 7b und § 7g Absatz 5 "
                                "und 6 EStG erklärt, auf der Anlage ", assetRegister, " wurden jedoch keine "
                                "Sonderabschreibungen nach § 7b und § 7g Absatz 5 und 6 EStG in den Zeilen ",
                                transfer.registerLine, " angegeben."),
        .wrongTarget = concat("Die Summe der Sonderabschreibungen nach § 7b und § 7g Absatz 5 und 6 EStG wurde "
                              "fehlerhaft übertragen (Wert in Anlage ", annex, " weicht von Summe der Beträge in den "
                              "Zeilen ", transfer.registerLine, " der Anlage ", assetRegister, " ab)."),
    });
}

// transfer.registerLine is not used: the amount is a total over several register lines, and the
// messages name the one line that is left out instead. Which fields are really summed is decided
// by transfer.amount.sources, so the two must agree.
void Writer::disposals(const RegisterTransfer& transfer, std::string_view currentAssetsLine) const {
    carried(transfer, {
        .missingTarget = concat("Die Summe der Abgänge aus dem Anlageverzeichnis ohne Zeile ", currentAssetsLine,
                                " wurde nicht in die Anlage ", annex, " (Restbuchwerte der ausgeschiedenen "
                                "Anlagegüter) übertragen."),
        .missingSource = concat("Es wurden in der Anlage ", annex, " Restbuchwerte der ausgeschiedenen Anlagegüter "
                                "erklärt, es fehlen jedoch die entsprechenden Werte in der Anlage ", assetRegister,
                                "."),
        .wrongTarget = concat("Die Summe der in der Anlage ", assetRegister, " erklärten Abgänge ohne Zeile ",
                              currentAssetsLine, " entspricht nicht den Restbuchwerten der ausgeschiedenen "
                              "Anlagegüter in der Anlage ", annex, "."),
    });
}

// The text for a wrong amount names neither the register's annex nor its line, unlike that of land
// or movables.
void Writer::pool(const RegisterTransfer& transfer) const {
    carried(transfer, {
        .missingTarget = concat("Der auf dem Anlageverzeichnis angegebene Betrag aus der Auflösung des Sammelpostens "
                                "(Summe) wurde nicht in die Anlage ", annex, " (Auflösung Sammelposten nach § 6 "
                                "Absatz 2a EStG) übertragen."),
        .missingSource = concat("Es wurde in der Anlage ", annex, " die Auflösung eines Sammelpostens nach § 6 "
                                "Absatz 2a EStG erklärt, es fehlt jedoch der entsprechende Wert (Zeile ",
                                transfer.registerLine, ") in der Anlage ", assetRegister, "."),
        .wrongTarget = concat("Der Betrag aus der Auflösung des Sammelpostens (Anlage ", annex, ") entspricht nicht "
                              "dem Wert laut Anlageverzeichnis."),
    });
}

// Two line numbers with different owners: line belongs to the expense annex, registerLine to the
// register.
void Writer::currentAssets(const ContainedAmount& amount) const {
    contained(amount, concat("Der in Zeile ", amount.line, " der Anlage ", annex, " erklärte Betrag darf nicht "
                             "kleiner sein als der in Zeile ", amount.registerLine, " erklärte Betrag der Abgänge vom "
                             "Umlaufvermögen laut Anlageverzeichnis."));
}

// Speaks of a sum because the line may consist of a deductible and a non-deductible part, which
// contained adds up before comparing.
void Writer::homeOffice(const ContainedAmount& amount) const {
    contained(amount, concat("Die Summe der in Zeile ", amount.line, " der Anlage ", annex, " erklärten Beträge darf "
                             "nicht kleiner sein als der in Zeile ", amount.registerLine, " erklärte "
                             "AfA/Auflösungsbetrag zu \"Gebäudeteil\" laut Anlageverzeichnis."));
}

}  // namespace

// Rules are written in the order of these calls, which is not that of the members of
// RegisterTransfers: disposals come before the pool here.
void registerTransfers(RuleBook& rules, const RegisterTransfers& transfers) {
    // Initialised by position. The annex and the register have the same type, so swapping them
    // would compile and only show in the messages.
    const Writer write{rules, transfers.annex, transfers.assetRegister, transfers.partnerKey};
    write.land(transfers.land);
    write.intangibles(transfers.intangibles);
    write.movables(transfers.movables);
    write.specialDepreciation(transfers.specialDepreciation);
    // The line that disposals leave out is the one whose amount is checked by currentAssets below.
    // Taking it from there keeps both messages on the same number.
    write.disposals(transfers.disposals, transfers.currentAssets.registerLine);
    write.pool(transfers.pool);
    write.currentAssets(transfers.currentAssets);
    write.homeOffice(transfers.homeOffice);
}

}  // namespace tesk_e77_2025::rules
