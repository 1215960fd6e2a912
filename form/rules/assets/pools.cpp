// AVEÜR lines 64 to 82, and the same in the AVSE: the pools of low-value assets under § 6 (2a) EStG, each of which is
// dissolved over five years.

#include "form/rules/assets/asset_class.h"
#include "form/rules/assets/register_sections.h"
#include "form/rules/families/transfers.h"

namespace tesk_e77_2025::rules::assets {
namespace {

// The Deduction role puts this column on the subtracting side: a row with additions of 1000 and a
// dissolution of 200 has to end at 800.
constexpr Heading kDissolution{Heading::Role::Deduction, "Auflösungsbetrag"};

// Only this pool lists its assets. They have neither a date nor a start value.
void poolOfTaxYear(const RegisterGroup& annex) {
    // Every number pair in ownMessages also stands further up, among the wrong totals, the
    // designation, the rows or the totals, so a changed number has to be changed in both places.
    // The pairs for the missing totals, 606901 to 606903 and their AVSE twins, have no text of
    // their own here. The rows and the totals need separate numbers because the same calculation
    // is checked once for each asset and once for the sums.
    assetClass(annex / "Sammelposten_VZ", {
        .columnTitle = "Sammelposten zum laufenden Jahr",
        .designation = {{E6007381, E6507381}, {606514, 656514}},
        .columns = {
            //              in a row              total                 missing total     wrong total
            {kAdditions,    {E6007384, E6507384}, {E6007393, E6507393}, {606901, 656901}, {607808, 657808}},
            {kDissolution,  {E6007385, E6507385}, {E6007394, E6507394}, {606902, 656902}, {607809, 657809}},
            {kEndValue,     {E6007386, E6507386}, {E6007395, E6507395}, {606903, 656903}, {607810, 657810}},
        },
        //         wrong end value   missing end value missing basis     negative result
        .rows =   {{608167, 658167}, {609547, 659547}, {609548, 659548}, {608164, 658164}},
        .totals = {{608067, 658067}, {609519, 659519}, {609520, 659520}, {608064, 658064}},
        .ownMessages = {
            {{607808, 657808},
             "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Sammelposten zum laufenden Jahr: "
             "Zugänge stimmt nicht mit dem erklärten Summenwert (Zugänge) überein."},
            {{607809, 657809},
             "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Sammelposten zum laufenden Jahr: "
             "Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert (Auflösungsbetrag) überein."},
            {{607810, 657810},
             "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Sammelposten zum laufenden Jahr: "
             "Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert (Buchwert am "
             "Ende des Gewinnermittlungszeitraums) überein."},
            {{606514, 656514},
             "Bei der Einzelaufstellung zu Sammelposten des laufenden Jahres sind bei Angabe der Gruppe/Bezeichnung "
             "des Wirtschaftsguts ebenso Angaben bei den Einzelwerten zu tätigen und umgekehrt."},
            {{608167, 658167},
             "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr "
             "nach § 6 Absatz 2a EStG weicht vom rechnerischen Wert (Zugänge - Auflösungsbetrag) ab."},
            {{609547, 659547},
             "Es wurden die Zugänge und/oder der Auflösungsbetrag erklärt, der eingetragene Buchwert am Ende des "
             "Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG wurde jedoch "
             "nicht angegeben."},
            {{609548, 659548},
             "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss eine Angabe zu "
             "den Zugängen erfolgen."},
            {{608164, 658164},
             "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr "
             "nach § 6 Absatz 2a EStG (Zugänge - Auflösungsbetrag) ist ein negativer Wert. Dies ist nicht zulässig. "
             "Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
            {{608067, 658067},
             "Die Summe des eingetragenen Restwertes am Ende des Gewinnermittlungszeitraums für den Sammelposten zum "
             "laufenden Jahr nach § 6 Absatz 2a EStG weicht vom rechnerischen Wert (Zugänge (Summe) - Auflösungsbetrag "
             "(Summe)) ab."},
            {{609519, 659519},
             "Es wurde die Summe der Zugänge und/oder die Summe des Auflösungsbetrages erklärt, die Summe der "
             "eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr "
             "nach § 6 Absatz 2a EStG wurde jedoch nicht angegeben."},
            {{609520, 659520},
             "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den "
             "Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG angegeben, es wurden jedoch keine Angaben zur "
             "der Summe der Zugänge getätigt."},
            {{608064, 658064},
             "Die Summe des eingetragenen Restwertes am Ende des Gewinnermittlungszeitraums für den Sammelposten zum "
             "laufenden Jahr nach § 6 Absatz 2a EStG (Zugänge (Summe) - Auflösungsbetrag (Summe)) ist ein negativer "
             "Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende "
             "Eintragungen."},
        },
    });
}

// What sets one earlier pool apart from the next: its keys, its rule numbers and one message.
// Whatever these pools have in common stands in earlierPool().
struct EarlierPool {
    Keys startValue;
    Keys dissolution;
    Keys endValue;
    // The calls below fill this by position, so the four pairs must follow the member order of
    // RollForward. Two swapped pairs would still compile, and each rule would then report under
    // the other's number.
    RollForward<Numbers> numbers;
    // This is a view and owns no text, so what it points to must live until earlierPool() has
    // copied it. The callers pass string literals, which last as long as the program.
    std::string_view missingEndMessage;
};

// Puts a pool into the terms of rollForward(). A start value of 400 less a dissolution of 100
// calls for an end value of 300, and 250 is reported as wrong. A start value of 100 less 150 gives
// minus 50; an end value entered there is reported as negative and not as wrong too.
void earlierPool(const RegisterGroup& group, const EarlierPool& pool) {
    // areTotals keeps its default of false, so a dissolution alone already calls for a start
    // value. If 100 is entered as the dissolution and nothing else, both the missing end value and
    // the missing start value are reported.
    const BookValues values{
        .basis = {group.key(pool.startValue)},
        .deductions = {group.key(pool.dissolution)},
        .endValue = group.key(pool.endValue),
    };
    // Three of the texts are the same for these pools. The fourth is made a std::string explicitly
    // because a std::string_view does not convert to one by itself.
    rollForward(group, values, pool.numbers, {
        .wrongEndValue = "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten nach "
                         "§ 6 Absatz 2a EStG weicht vom rechnerischen Wert (Buchwert zu Beginn des "
                         "Gewinnermittlungszeitraums - Auflösungsbetrag) ab.",
        .missingEndValue = std::string(pool.missingEndMessage),
        .missingBasis = "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss eine "
                        "Angabe zum Buchwert zu Beginn des Gewinnermittlungszeitraums erfolgen.",
        .negativeResult = "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten nach "
                          "§ 6 Absatz 2a EStG (Buchwert zu Beginn des Gewinnermittlungszeitraums - Auflösungsbetrag) "
                          "ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen "
                          "Sie gegebenenfalls fehlende Eintragungen.",
    });
}

// The oldest pool must stay out of this list: rollForward() reports a missing end value as soon as
// a start value is given, and that pool has no such field.
void earlierPools(const RegisterGroup& annex) {
    earlierPool(annex / "Sammelposten_VZm1", {
        .startValue =  {E6017392, E6517392},
        .dissolution = {E6017393, E6517393},
        .endValue =    {E6017394, E6517394},
        //          wrong end value   missing end value missing basis     negative result
        .numbers = {{608068, 658068}, {609521, 659521}, {609522, 659522}, {608090, 658090}},
        .missingEndMessage = "Es wurden für den Sammelposten nach § 6 Absatz 2a EStG der Buchwert zu Beginn des "
                             "Wirtschaftsjahres und/oder der Auflösungsbetrag erklärt, der Restwert am Ende des "
                             "Wirtschaftsjahres wurde jedoch nicht angegeben.",
    });

    // The two annexes word this message differently, so it is picked like a key or a number, the
    // AVEÜR's text first. The type has to be named, since the compiler cannot deduce it from a
    // braced list.
    earlierPool(annex / "Sammelposten_VZm2", {
        .startValue =  {E6017396, E6517396},
        .dissolution = {E6017397, E6517397},
        .endValue =    {E6017398, E6517398},
        //          wrong end value   missing end value missing basis     negative result
        .numbers = {{608071, 658071}, {609007, 659007}, {609008, 659008}, {608091, 658091}},
        .missingEndMessage = annex.pick<std::string_view>({
            "Es wurden für den Sammelposten nach § 6 Absatz 2a EStG der Buchwert zu Beginn des Wirtschaftsjahres, "
            "Auflösungsbetrag erklärt, der Restwert am Ende des Wirtschaftsjahres wurde jedoch nicht angegeben.",
            "Es wurden für den Sammelposten nach § 6 Absatz 2a EStG der Buchwert zu Beginn des Wirtschaftsjahres, der "
            "Auflösungsbetrag erklärt, der Restwert am Ende des Wirtschaftsjahres wurde jedoch nicht angegeben.",
        }),
    });

    // A start value or a dissolution alone is enough to call for the end value. The condition in
    // rollForward() only asks whether a field is given and makes no exception for zero, unlike the
    // rules in oldestPool().
    earlierPool(annex / "Sammelposten_VZm3", {
        .startValue =  {E6017401, E6517401},
        .dissolution = {E6017402, E6517402},
        .endValue =    {E6017403, E6517403},
        //          wrong end value   missing end value missing basis     negative result
        .numbers = {{606836, 656836}, {609001, 659001}, {609002, 659002}, {608092, 658092}},
        .missingEndMessage = "Es wurden bei den Sammelposten nach § 6 Absatz 2a EStG der Buchwert zu Beginn des "
                             "Wirtschaftsjahres oder der Auflösungsbetrag erklärt, der Buchwert am Ende des "
                             "Wirtschaftsjahres wurde jedoch nicht angegeben.",
    });
}

// In its fifth year a pool is dissolved in full, so it has no end value.
void oldestPool(const RegisterGroup& group) {
    // The three rules below exclude one another: the first needs both fields, the second only the
    // dissolution, the third only the start value. A pool therefore gets at most one of these
    // errors.
    const FieldKey startValue = group.key({E6017405, E6517405});
    const FieldKey dissolution = group.key({E6017406, E6517406});

    // With a start value of 400 the dissolution must be 400 as well; 300 is reported, and so is an
    // entered 0.
    group.error({606959, 656959}).at(dissolution)
        .when(areAllGiven(dissolution, startValue) && number(dissolution) != number(startValue))
        .say("Der eingetragene Auflösungsbetrag für den Sammelposten nach § 6 Absatz 2a EStG weicht vom Buchwert zu "
             "Beginn des Gewinnermittlungszeitraums ab, obwohl der fünfjährige Auflösungszeitraum abgelaufen ist.");

    // A dissolution of zero needs no start value, so only another amount is reported when the
    // start value is empty.
    group.error({609003, 659003}).at(dissolution)
        .when(areAllGiven(dissolution) && number(dissolution) != 0_n && areAllEmpty(startValue))
        .say("Bei den Sammelposten nach § 6 Absatz 2a EStG wurde der Auflösungsbetrag für den Sammelposten erklärt, "
             "der Buchwert zu Beginn des Gewinnermittlungszeitraums wurde jedoch nicht angegeben.");

    // The mirror case: a start value of 400 without a dissolution is reported at the empty
    // dissolution, where the entry is due, while a start value of zero may stand alone.
    group.error({609004, 659004}).at(dissolution)
        .when(areAllGiven(startValue) && number(startValue) != 0_n && areAllEmpty(dissolution))
        .say("Bei den Sammelposten nach § 6 Absatz 2a EStG wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums "
             "erklärt, der Auflösungsbetrag für den Sammelposten wurde jedoch nicht angegeben.");
}

// The dissolution amounts of all five pools; the tax year's pool counts with its total, not with its rows.
void overallTotal(const RegisterGroup& group) {
    // The first source is the total from poolOfTaxYear(), the others are the dissolution keys of
    // earlierPools() and oldestPool(); a key changed there must be changed here too. These fields
    // belong to other groups than the one passed in, which does no harm because key() only chooses
    // between the two annexes and ignores the path.
    const Transfer dissolution{
        .sources = {group.key({E6007394, E6507394}), group.key({E6017393, E6517393}), group.key({E6017397, E6517397}),
                    group.key({E6017402, E6517402}), group.key({E6017406, E6517406})},
        .target = group.key({E6017399, E6517399}),
    };

    // Amounts of 200, 150, 100, 80 and 50 make a total of 580; another entry is reported.
    group.error({606960, 656960}).at(dissolution.target)
        .when(dissolution.targetDiffers())
        .say("Die eingetragene Summe der Auflösungsbeträge nach § 6 Absatz 2a EStG weicht vom rechnerisch ermittelten "
             "Wert ab.");

    group.error({609005, 659005}).at(dissolution.target)
        .when(dissolution.targetIsMissing())
        .say("Es wurden zu den Sammelposten nach § 6 Absatz 2a EStG Auflösungsbeträge erklärt, die Summe der "
             "Auflösungsbeträge wurde jedoch nicht angegeben.");

    // This too is reported at the total, the one field that is filled in when the amounts behind
    // it are absent.
    group.error({609006, 659006}).at(dissolution.target)
        .when(dissolution.sourceIsMissing())
        .say("Es wurde die Summe der Auflösungsbeträge zu den Sammelposten nach § 6 Absatz 2a EStG angegeben, es "
             "wurden jedoch keine Angaben zu den Auflösungsbeträgen der Vorjahre getätigt.");
}

}  // namespace

// Writes the rules for one annex. The operator / hands the choice of annex on to each group below,
// so every key and number picked further down belongs to the same annex as the argument.
void pools(const RegisterGroup& annex) {
    poolOfTaxYear(annex);
    earlierPools(annex);
    oldestPool(annex / "Sammelposten_VZm4");
    overallTotal(annex / "GesamtSum");
}

}  // namespace tesk_e77_2025::rules::assets
