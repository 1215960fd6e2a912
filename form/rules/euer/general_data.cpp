// EÜR lines 1 to 11: whose business it is, and what its legal form and its kind of income allow in the rest of the
// return.

#include <array>

#include "form/rules/families/income_type.h"
#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::euer {
namespace {

// Checks who runs the business and whether the rest of the return fits the legal form and the kind
// of income. generalData() runs groups of independent rules on one section; they share no state
// beyond the declared fields, mainly this legal form and the income type. Mandatory fields have a
// rule of their own for being empty, and many other rules first ask whether the field is given, so
// that one gap does not cause a string of findings. What a legal form may not declare is kept in
// tables where a common sentence fits, and in separate rules where it does not.
constexpr FieldKey kLegalForm = E6000602;

void submission(const Section& section) {
    // The value "1" is the request for the notice. It matters only if the return contains an EÜR.
    section.error(600044).at(E6000017).global()
        .when(exists("/EUER") && areAllGiven(Bescheid) && text(Bescheid) == "1")
        .say("Bei der EÜR können Sie keine Bescheidabholung anfordern, da diese im VESTRA-Verfahren nur aus "
             "technischen und organisatorischen Gründen von der Leitsteuererklärung getrennt übertragen wird. Eine "
             "Bescheidabholung können Sie daher nur bei der Übertragung der zugehörigen Leitsteuererklärung (in der "
             "Regel die Einkommensteuererklärung) anfordern.");

    // The two annexes are counted separately and exactly 500 is allowed: 400 SE and 400 ER pass,
    // 501 of either do not.
    section.error(600003).onceAt(E6300001).global()
        .when(instanceCount("/SE") > 500_n || instanceCount("/ER") > 500_n)
        .say("Es sind Werte zu mehr als 500 Beteiligten angegeben. Aktuell sind nur Angaben zu maximal 500 Beteiligten "
             "zulässig.");
}

void nameAndAddress(const Section& section) {
    const FieldKey name = E6000016;
    const FieldKey kindOfBusiness = E6000017;
    const Fields address{E6000023, E6000024, E6000025};
    const FieldKey taxNumberOfLeadReturn = E6000026;

    // The value "O" marks a return without a tax number. One address field or the tax number of
    // the lead return is enough to satisfy this rule; if only the town is given, the next rule
    // asks for the rest of the address.
    section.error(600011).at(E6000023).global()
        .when(text(OrdNrArt) == "O" && areAllEmpty(address, taxNumberOfLeadReturn))
        .say("Damit das Finanzamt die Anlage EÜR bei einer Neuaufnahme (= Fall ohne Steuernummer) eindeutig zuordnen "
             "kann, muss entweder eine vollständige Adressangabe zum Betrieb oder die Angabe der Steuernummer der "
             "Leitsteuererklärung erfolgen.");

    // An address that is left out entirely is fine here. Only the rule above can demand one.
    section.error(600013).at(E6000023)
        .when(isPartlyGiven(address))
        .say("Die Adressangaben zum Betrieb sind unvollständig, die Angaben Straße und Hausnummer, Postleitzahl und "
             "Ort sind gemeinsam anzugeben.");

    section.error(600035).at(name).global()
        .when(areAllEmpty(name))
        .say("Auf der Anlage EÜR muss eine Angabe im Feld '$E6000016@-2@1@1@1$' getätigt werden.");

    section.error(600010).at(kindOfBusiness).global()
        .when(areAllEmpty(kindOfBusiness))
        .say("Die Art des Betriebes wurde auf der Anlage EÜR nicht eingetragen.");

    // Only equal texts are reported. A name that merely contains the kind of business passes.
    section.error(600052).at(kindOfBusiness)
        .when(text(name) == text(kindOfBusiness))
        .say("Der Name des Steuerpflichtigen kann nicht mit der Art des Betriebs übereinstimmen.");
}

void disposalOfLand(const Section& section) {
    const FieldKey landWasDisposedOf = E6000019;
    // Both the rows and their totals are listed, so a disposal is noticed even if only one of them
    // was filled in.
    const Fields disposals{allRows(E6007020), E6007021, allRows(E6007040), E6007041, allRows(E6007060), E6007061,
                           allRows(E6007120), E6007121, allRows(E6007140), E6007141};

    section.error(600050).at(landWasDisposedOf).global()
        .when(areAllEmpty(landWasDisposedOf))
        .say("Auf der Anlage EÜR muss eine Aussage getroffen werden, ob im Kalenderjahr/Wirtschaftsjahr "
             "Grundstücke/grundstücksgleiche Rechte entnommen oder veräußert wurden.");

    // The value "2" is the answer "NEIN". The sum counts an amount in its row and again in its
    // total: a row of 100 with its total gives 200. It therefore serves only as a test against
    // zero and not as the amount of the disposals.
    section.error(600051).at(landWasDisposedOf).global()
        .when(areAllGiven(landWasDisposedOf) && text(landWasDisposedOf) == "2"
              && isAnyGiven(disposals) && sum(disposals) != 0_n)
        .say("Es wurde eine Eintragung mit Wert ungleich 0 zu einem Abgang bei Grundstücken/grundstücksgleichen "
             "Rechten in der Anlage AVEÜR getätigt. Dies widerspricht der Eintragung \"NEIN\" bei der Frage, ob im "
             "Kalenderjahr/Wirtschaftsjahr Grundstücke/grundstücksgleiche Rechte entnommen oder veräußert wurden.");
}

void legalForm(const Section& section) {
    const FieldKey otherDebtInterest = E6004303;

    section.error(600065).at(kLegalForm).global()
        .when(areAllEmpty(kLegalForm))
        .say("Die Rechtsform des Betriebs wurde nicht eingetragen.");

    // The mere presence of the annex is reported, whatever it contains.
    section.error(600066).at(kLegalForm).global()
        .when(legalFormIsIn({"KOE", "PG"}) && exists("/SZ"))
        .say("Die Schuldzinsenberechnung mit der Anlage SZ ist bei der eingegebenen Rechtsform nicht möglich. Bei "
             "Körperschaften ist sie unzulässig, da § 4 Absatz 4a EStG auf Körperschaften nicht anwendbar ist "
             "(vergleiche Richtlinie 32 Absatz 1 KStR). Bei Personengesellschaften ist die Berechnung der nicht "
             "abziehbaren Schuldzinsen gesellschafterbezogen vorzunehmen (vergleiche BMF-Schreiben vom 07.05.2008, "
             "BStBl I Seite 588).");

    // Exactly 2,050 is still allowed, and 2,051 needs the annex. The groups "KOE" and "PG" are not
    // asked for it, as the rule above forbids it to them.
    section.error(600068).at(kLegalForm).global()
        .when(legalFormIsIn({"TID"}) && number(otherDebtInterest) > 2050_n && isAbsent("/SZ"))
        .say("Die geltend gemachten übrigen Schuldzinsen übersteigen den Betrag von 2.050,00 Euro. Angaben zur "
             "Ermittlung der nicht abziehbaren Schuldzinsen (Anlage SZ) liegen jedoch nicht vor.");
}

// One row of the tables below: an entry that certain legal forms may not make. The subject is a
// view that does not own its text, so it has to point to something that outlives the row, as the
// string literals here do.
struct BannedEntry {
    int number;
    FieldKey field;
    /// What follows "Die Angabe".
    std::string_view subject;
};

// The caller decides which legal forms are meant and passes that as a condition, so one function
// serves both tables and single entries. The finding stands on the legal form, not on the
// forbidden field. The subject has to fit into the sentence: "zu Verpflegungsmehraufwendungen"
// becomes "Die Angabe zu Verpflegungsmehraufwendungen ist bei der eingegebenen Rechtsform
// unzulässig."
void ban(const Section& section, const Condition& hasLegalForm, const BannedEntry& entry) {
    section.error(entry.number).at(kLegalForm)
        .when(hasLegalForm && areAllGiven(entry.field))
        .say(concat("Die Angabe ", entry.subject, " ist bei der eingegebenen Rechtsform unzulässig."));
}

// Forbidden to corporations only. std::to_array counts the rows itself, so a new entry needs just
// a new row with a rule number of its own.
constexpr auto kPersonalExpenses = std::to_array<BannedEntry>({
    {600067, E6003703, "zu Miete/Aufwendungen für doppelte Haushaltsführung"},
    {600069, E6005002, "zu Verpflegungsmehraufwendungen"},
    {600070, E6003101, "zu abziehbaren Aufwendungen für ein häusliches Arbeitszimmer"},
    {600071, E6005102, "zu nicht abziehbaren Aufwendungen für ein häusliches Arbeitszimmer"},
    {600072, E6002701, "zu Kraftfahrzeugkosten für Wege zwischen Wohnung und Betriebsstätte"},
    {600073, E6003702, "zu mindestens abziehbaren Kraftfahrzeugkosten für Wege zwischen Wohnung und Betriebsstätte "
                       "(Entfernungspauschale)"},
});

// A separate table because these entries are forbidden to partnerships as well.
constexpr auto kWithdrawalsAndContributions = std::to_array<BannedEntry>({
    {600075, E6006601, "zu Entnahmen einschließlich Sach-, Leistungs- und Nutzungsentnahmen"},
    {600076, E6006701, "zu Einlagen einschließlich Sach-, Leistungs- und Nutzungseinlagen"},
});

/// A corporation has no household and no way to work, and only a sole trader declares withdrawals and contributions.
void privateSphere(const Section& section) {
    const Condition isCorporation = legalFormIsIn({"KOE"});

    // Creates one rule for each row, so every forbidden entry is reported under its own number.
    for (const BannedEntry& entry : kPersonalExpenses) {
        ban(section, isCorporation, entry);
    }
    for (const BannedEntry& entry : kWithdrawalsAndContributions) {
        ban(section, legalFormIsIn({"KOE", "PG"}), entry);
    }

    // Every column of the home office in the asset register counts, except the dates of acquisition.
    const Fields land{allRows(E6007111), allRows(E6007112), E6007113, allRows(E6007114), E6007115,
                      allRows(E6007116), E6007117, allRows(E6007120), E6007121, allRows(E6007122), E6007123};
    // Land and building are two blocks of the register with the same kind of columns. A column
    // added to one of them has to be added to its list, or it would escape the rule below.
    const Fields building{allRows(E6007131), allRows(E6007132), E6007133, allRows(E6007134), E6007135,
                          allRows(E6007136), E6007137, allRows(E6007138), E6007139, allRows(E6007140), E6007141,
                          allRows(E6007142), E6007143};
    // Any entry counts, even a 0, because no amounts are read. The sentence used by ban() does not
    // fit here, as the finding is about a whole part of the register and not about one field.
    section.error(600077).at(kLegalForm).global()
        .when(isCorporation && isAnyGiven(land, building))
        .say("Die Angaben zum häuslichen Arbeitszimmer im Anlageverzeichnis sind bei der eingegebenen Rechtsform "
             "unzulässig.");
}

void assignments(const Section& section) {
    const FieldKey owner = E6000604;

    section.error(600078).at(kIncomeType).global()
        .when(areAllEmpty(kIncomeType))
        .say("Es wurde keine Eintragung zur Zuordnung der Anlage EÜR zur Einkunftsart vorgenommen.");

    section.error(600079).at(owner).global()
        .when(areAllEmpty(owner))
        .say("Es wurde keine Eintragung zur Zuordnung der Anlage EÜR zum Betriebsinhaber vorgenommen.");

    // An empty field is left to the rule above, so the two never report the same return. The value
    // "1" is the usual case that needs no hint.
    section.hint(600031).at(owner)
        .when(areAllGiven(owner) && text(owner) != "1")
        .say("Eine andere Angabe als \"Steuerpflichtige Person/Ehemann/Person A (Ehegatte A/Lebenspartner[in] "
             "A)/Gesellschaft/Körperschaft\" ist nur zulässig, wenn bei zusammenveranlagten "
             "Ehegatten/Lebenspartner(innen) für die vorliegende Anlage EÜR keine gesonderte Betriebssteuernummer "
             "existiert und deswegen unter derselben Steuernummer wie die Einkommensteuererklärung übermittelt wird "
             "und der Betrieb nicht ausschließlich dem Ehemann/Person A zuzurechnen ist.");
}

// Farms have to state their financial year, and others may not have one that ends in the following
// year. For the tax year 2025, an end in 2026 gives 2026 - 1 = 2025 and is reported for a business
// that is no farm, while an end in 2025 passes as a short year.
void financialYearOfFarms(const Section& section) {
    const FieldKey begin = E6000302;
    const FieldKey end = E6000303;

    // Reported only if both dates are missing. A single date is caught by the pairing rule in
    // financial_year.cpp.
    section.error(600080).at(kIncomeType)
        .when(areAllGiven(kIncomeType) && isValueIn(kIncomeType, {kFarming}) && areAllEmpty(begin, end))
        .say("Es liegt ein land- und forstwirtschaftlicher Betrieb vor (Eintrag 1 bei der Zuordnung zur Einkunftsart), "
             "aber es wurden keine Eintragungen zum Beginn und Ende des Wirtschaftsjahres vorgenommen.");

    // Anyone may have a short year that ends within the tax year.
    section.error(600081).at(kIncomeType)
        .when(areAllGiven(kIncomeType) && isNoFarm() && areAllGiven(end) && year(date(end)) - 1_n == taxYear())
        .say("Nach der Eintragung beim Ende des Wirtschaftsjahres liegt ein vom Kalenderjahr abweichendes "
             "Wirtschaftsjahr vor. Bei der Gewinnermittlung nach § 4 Absatz 3 EStG können jedoch nur Land- und "
             "Forstwirte ein abweichendes Wirtschaftsjahr haben (§ 4a Absatz 1 Nummer 1 EStG, § 8c EStDV).");
}

void entriesOfFarms(const Section& section) {
    // The condition and the message come from negativeDepreciation(). The two calls differ in the
    // number, the field and the reach of the finding.
    negativeDepreciation(section.error(600082).at(kIncomeType), E6002101);
    negativeDepreciation(section.error(600084).at(kIncomeType).global(), E6007361);

    // Either the annex or one of the two flat rates is enough. Trade is allowed besides farming,
    // and a missing income type is left to rule 600078.
    section.error(600087).at(kIncomeType).global()
        .when((exists("/LuF") || isAnyGiven(E6002402, E6002403))
              && areAllGiven(kIncomeType) && isValueNotIn(kIncomeType, {kFarming, kTrade}))
        .say("Angaben auf der Anlage LuF, sowie Angaben in den Zeilen 25 und 26 dürfen nur bei den Einkunftsarten "
             "Land- und Forstwirtschaft und Gewerbebetrieb gemacht werden.");
}

void taxationMethods(const Section& section) {
    const FieldKey termination = E6000502;
    const FieldKey changeOfMethod = E6006702;
    const FieldKey incomeAtAverageRates = E6000301;

    // The value "2" stands for a transfer of the business free of charge. Other answers may go
    // together with a change of method.
    section.error(600086).at(termination)
        .when(areAllGiven(termination) && isValueIn(termination, {"2"}) && areAllGiven(changeOfMethod))
        .say("Es wurden sowohl Hinzu- und Abrechnungen beim Wechsel der Gewinnermittlungsart (Zeile 89) als auch eine "
             "unentgeltliche Übertragung des Betriebs im Wirtschaftsjahr (Zeile 10) erklärt. Dies ist nicht zulässig.");

    // Needs the income type, because without it nothing says whether the business is a farm.
    section.error(600232).at(kIncomeType)
        .when(areAllGiven(incomeAtAverageRates, kIncomeType) && isNoFarm())
        .say("Es liegen Eintragungen zur Durchschnittssatzbesteuerung (§ 24 UStG) für Land- und Forstwirte vor, obwohl "
             "es sich nach der Angabe der Zuordnung der Einkunftsart um keinen land- und forstwirtschaftlichen Betrieb "
             "handelt.");
}

/// A corporation derives its taxable profit in its own tax return, and has no home to work from.
void profitOfCorporations(const Section& section) {
    const Condition isCorporation = legalFormIsIn({"KOE"});
    // Lists groups of the form rather than single fields, so the rule below does not have to know
    // which fields a group contains.
    const Fields adjustments{
        group("/EUER/Ermittlung_Gewinn/P3_26_26a_26b_abziehbar"),
        group("/EUER/Ermittlung_Gewinn/P3_sonst"),
        group("/EUER/Ermittlung_Gewinn/P3_26_26a_26b_nicht_abziehbar"),
        group("/EUER/Ermittlung_Gewinn/P3c_1"),
        group("/EUER/Ermittlung_Gewinn/InvestAbzugsbetrag_P7g_VZm3"),
        group("/EUER/Ermittlung_Gewinn/InvestAbzugsbetrag_P7g_VZm2"),
        group("/EUER/Ermittlung_Gewinn/InvestAbzugsbetrag_P7g_VZm1"),
        group("/EUER/Ermittlung_Gewinn/Gewinnzuschlag_6c_u_6b"),
        group("/EUER/Ermittlung_Gewinn/InvestAbzugsbetrag_P7g"),
        group("/EUER/Ermittlung_Gewinn/Wechsel_Gewinnermittlung"),
        group("/EUER/Ermittlung_Gewinn/Ergebnisanteil_Bet_PersG"),
        group("/EUER/Ermittlung_Gewinn/Korrektur_GuV"),
        group("/EUER/Ermittlung_Gewinn/Teilfreistellung_InvStG"),
        group("/EUER/Ermittlung_Gewinn/Teileinkuenfte_P8b"),
    };
    // These two are single fields and so are kept apart from the groups, but the same rule covers
    // both lists.
    const Fields taxableProfit{E6007002, E6007202};
    // Separate from the adjustments because corporations declare these amounts on other annexes,
    // which the message has to name.
    const Fields restructuring{E6007205, E6007208};
    const FieldKey dailyAllowance = E6006405;

    // Uses the common sentence for forbidden entries. The row stands here and not in a table
    // because it belongs to the calculation of the profit.
    ban(section, isCorporation, {600074, E6007102, "zum Hinzurechnungsbetrag nach § 4 Absatz 4a EStG"});

    // One finding covers all these lines, however many of them are filled in.
    section.error(600089).at(kLegalForm)
        .when(isCorporation && (isAnyGiven(adjustments) || isAnyGiven(taxableProfit)))
        .say("Es liegen Eingaben zu mindestens einer der Zeilen 78, 79, 81, 82, 84, 85, 86, 87, 88, 89, 91, 92, 93, "
             "93, 94, 94, 95 oder 97 bei einer Körperschaft vor. Die entsprechenden Angaben sind ab dem "
             "Veranlagungszeitraum 2023 ausschließlich in der Körperschaftsteuererklärung auf der Anlage GK zu "
             "machen.");

    section.error(600679).at(kLegalForm)
        .when(isAnyGiven(restructuring) && isCorporation)
        .say("Eingaben zu Sanierungserträgen in Zeile 80 und/oder zu Sanierungskosten in Zeile 83 sind bei "
             "Körperschaften ausschließlich auf der Anlage ZVE und, soweit erforderlich, auf der Anlage SAN der "
             "Körperschaftsteuererklärung zu machen.");

    // The field is also one of the unsigned expense lines in business_expenses.cpp. There it
    // counts as an expense, here only its presence matters.
    section.error(600004).at(kLegalForm)
        .when(isCorporation && areAllGiven(dailyAllowance))
        .say("Eine Angabe zur Tagespauschale für die Tätigkeit in der häuslichen Wohnung ist bei der eingegebenen "
             "Rechtsform unzulässig.");
}

void partnerAnnexes(const Section& section) {
    // One instance of any of the three annexes is enough. For partnerships the rule is silent, and
    // the number of their partners is limited in submission().
    section.error(600027).at(kLegalForm).global()
        .when(legalFormIsNotIn({"PG"})
              && (instanceCount("/SE") > 0_n || instanceCount("/AVSE") > 0_n || instanceCount("/ER") > 0_n))
        .say("Die Verwendung der Anlage SE, AVSE oder ER zur Einnahmenüberschussrechnung bei Personengesellschaften "
             "ist bei der eingegebenen Rechtsform unzulässig, da es sich nicht um eine Personengesellschaft handelt.");
}

}  // namespace

// All parts get the same section, and rules about other annexes are reported here too, because it
// is the legal form or the income type that rules those annexes out. A new group of rules has to
// be called from here to take effect.
void generalData(RuleBook& rules) {
    const Section section = rules.section("/EUER/Allg");
    submission(section);
    nameAndAddress(section);
    disposalOfLand(section);
    legalForm(section);
    privateSphere(section);
    assignments(section);
    financialYearOfFarms(section);
    entriesOfFarms(section);
    taxationMethods(section);
    profitOfCorporations(section);
    partnerAnnexes(section);
}

}  // namespace tesk_e77_2025::rules::euer
