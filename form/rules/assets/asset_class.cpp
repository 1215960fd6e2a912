/*
 * Turns the table of one asset class into rules for its rows and its totals. assetClass sets the
 * order: missing totals, wrong totals, completeness of a row, its book value, its acquisition
 * date, and last the book value of the totals. The two book value checks share bookValues and
 * rollForwardMessages, and differ in the column member and the Level they pass. Apart from the
 * text about the date, messages go through messageOf, where the table can replace them.
 */
#include "form/rules/assets/asset_class.h"

#include <algorithm>
#include <string>
#include <utility>

#include "form/rules/families/transfers.h"

namespace tesk_e77_2025::rules::assets {
namespace {

using Column = AssetClass::Column;
using Messages = RollForward<std::string>;

// Compares only the AVEÜR number, so one entry serves both annexes: {609553, 659553} is found by
// 609553 in the AVSE too. The first match wins.
std::string messageOf(const AssetClass& assets, Numbers rule, std::string usual) {
    for (const AssetClass::OwnMessage& own : assets.ownMessages) {
        if (own.rule.aveuer == rule.aveuer) {
            return std::string(own.text);
        }
    }
    return usual;
}

Transfer totalOf(const RegisterGroup& group, const Column& column) {
    return {.sources = allRows(group.key(column.item)), .target = group.key(column.total)};
}

// A total may stand without rows.
void totalsAreGiven(const RegisterGroup& group, const AssetClass& assets) {
    for (const Column& column : assets.columns) {
        const Transfer total = totalOf(group, column);
        group.error(column.missingTotal).at(total.target)
            .when(total.targetIsMissing())
            .say(messageOf(assets, column.missingTotal,
                           concat("Bei ", assets.columnTitle, ": ", column.heading.name,
                                  " wurden Einzelwerte erklärt, die Summe (", column.heading.totalName,
                                  ") wurde jedoch nicht angegeben.")));
    }
}

void totalsEqualTheirItems(const RegisterGroup& group, const AssetClass& assets) {
    // Sorts a copy, since the table's own order is the one for the missing totals. For the current
    // assets the numbers 607825, 607822, 607823, 607824 put the additions first, then disposals
    // and end value, and the cost last.
    std::vector<Column> columns = assets.columns;
    std::ranges::sort(columns, {}, [&](const Column& column) { return group.pick(column.wrongTotal); });
    for (const Column& column : columns) {
        const Transfer total = totalOf(group, column);
        group.error(column.wrongTotal).at(total.target)
            .when(total.targetDiffers())
            .say(messageOf(assets, column.wrongTotal,
                           concat("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei ",
                                  assets.columnTitle, ": ", column.heading.name,
                                  " stimmt nicht mit dem erklärten Summenwert überein.")));
    }
}

void rowIsComplete(const RegisterGroup& row, const AssetClass& assets) {
    const FieldKey designation = row.key(assets.designation.field);
    row.error(assets.designation.rule).at(designation)
        .when(isApartFromItsRow(row, designation))
        .say(messageOf(assets, assets.designation.rule,
                       concat("Bei der Einzelaufstellung bei \"", assets.title,
                              "\" sind bei Angabe der Gruppe/Bezeichnung des Wirtschaftsguts ebenso Angaben bei den "
                              "Einzelwerten zu tätigen und umgekehrt.")));
}

// The period is the tax year, or the EÜR's deviating one. With only one date of that, its end counts as unknown.
void dateIsWithinPeriod(const RegisterGroup& row, const AssetClass::GuardedField& acquisitionDate) {
    const FieldKey acquired = row.key(acquisitionDate.field);
    const FieldKey periodBegin = E6000302;
    const FieldKey periodEnd = E6000303;
    // Without period dates only the years count: for tax year 2025, 31.12.2025 passes and
    // 01.01.2026 fails. With both dates the full date is compared, and the last day of the period
    // itself still passes. The begin date only helps to choose the branch and is not compared with
    // the acquisition date.
    row.error(acquisitionDate.rule).at(acquired).global()
        .when(areAllGiven(acquired)
              && ((areAllEmpty(periodBegin, periodEnd) && year(date(acquired)) > taxYear())
                  || (areAllGiven(periodBegin, periodEnd) && date(acquired) > date(periodEnd))))
        .say("Das eingegebene Anschaffungs-/Herstellungsdatum liegt nach dem Ende des Gewinnermittlungszeitraums.");
}

/// The words in which the messages about a row and about the totals differ.
struct Level {
    // Opens a sentence, whereas missingSubject follows a comma within one; hence the different
    // capitalisation.
    std::string_view subject;
    std::string_view missingSubject;
    std::string_view isNegative;
    std::string_view formula;
    std::string_view inputs;
    // Owns its text, unlike the views above, because the totals' version is put together at run
    // time.
    std::string missingBasis;
};

std::string_view commaAfterObject(const AssetClass& assets) {
    return assets.objectEndsInClause ? "," : "";
}

Level rowLevel(const AssetClass& assets) {
    return {
        .subject = "Der eingetragene Buchwert",
        .missingSubject = "der eingetragene Buchwert",
        .isNegative = "ist ein negativer Wert",
        .formula = assets.calculation.rowFormula,
        .inputs = assets.calculation.rowInputs,
        .missingBasis = "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss "
                        "entweder eine Angabe zum Buchwert zu Beginn des Gewinnermittlungszeitraums oder zu den "
                        "Zugängen erfolgen.",
    };
}

Level totalsLevel(const AssetClass& assets) {
    return {
        .subject = "Die Summe der eingetragenen Buchwerte",
        .missingSubject = "die Summe der eingetragenen Buchwerte",
        .isNegative = "ergibt einen negativen Wert",
        .formula = assets.calculation.totalsFormula,
        .inputs = assets.calculation.totalsInputs,
        .missingBasis = concat("Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums "
                               "für ", assets.object, commaAfterObject(assets),
                               " angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des "
                               "Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."),
    };
}

Messages rollForwardMessages(const AssetClass& assets, const RollForward<Numbers>& numbers, Level level) {
    const std::string atEnd = concat(" am Ende des Gewinnermittlungszeitraums für ", assets.object);
    // The comma closes a clause at the end of the object. In the text about a negative result it
    // moves behind the bracketed formula.
    const std::string_view comma = commaAfterObject(assets);
    // The entries are matched by position: wrong end value, missing end value, missing basis,
    // negative result. All are strings, so a swap would compile and attach texts to the wrong
    // rules.
    return {
        messageOf(assets, numbers.wrongEndValue,
                  concat(level.subject, atEnd, comma, " entspricht nicht dem sich rechnerisch ergebenden Wert (",
                         level.formula, ").")),
        messageOf(assets, numbers.missingEndValue,
                  concat("Es wurde ", level.inputs, " erklärt, ", level.missingSubject, atEnd, comma,
                         " wurde jedoch nicht angegeben.")),
        messageOf(assets, numbers.missingBasis, std::move(level.missingBasis)),
        messageOf(assets, numbers.negativeResult,
                  concat(level.subject, atEnd, " (", level.formula, ")", comma, " ", level.isNegative,
                         ". Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls "
                         "fehlende Eintragungen.")),
    };
}

// The member pointer selects the item or the total of each column, so rows and totals are always
// sorted into the same roles. For the current assets, cost and additions form the basis and
// disposals the deductions. A column with the role None, such as kCost, is left out of the
// calculation.
BookValues bookValues(const RegisterGroup& group, const AssetClass& assets, Keys Column::*line) {
    BookValues values{.areTotals = line == &Column::total};
    for (const Column& column : assets.columns) {
        const FieldKey field = group.key(column.*line);
        if (column.heading.role == Heading::Role::Basis) {
            values.basis.add(field);
        } else if (column.heading.role == Heading::Role::Deduction) {
            values.deductions.add(field);
        } else if (column.heading.role == Heading::Role::EndValue) {
            // Holds a single field, unlike the two lists above: a second column with this role
            // would replace the first.
            values.endValue = field;
        }
    }
    return values;
}

}  // namespace

void assetClass(const RegisterGroup& group, const AssetClass& assets) {
    totalsAreGiven(group, assets);
    totalsEqualTheirItems(group, assets);

    const RegisterGroup row = group / "Einz";
    rowIsComplete(row, assets);
    // The keys are looked up from the class's group, while the rule itself is set on the row.
    rollForward(row, bookValues(group, assets, &Column::item), assets.rows,
                rollForwardMessages(assets, assets.rows, rowLevel(assets)));
    // The date is optional in the table; a class without one gets no such rule.
    if (assets.acquisitionDate) {
        dateIsWithinPeriod(row, *assets.acquisitionDate);
    }

    rollForward(group / "Sum", bookValues(group, assets, &Column::total), assets.totals,
                rollForwardMessages(assets, assets.totals, totalsLevel(assets)));
}

// Covers both directions: a cost without a designation meets the first half, a designation without
// any other entry the second. A wholly empty row meets neither and raises no error.
Condition isApartFromItsRow(const RegisterGroup& row, FieldKey field) {
    Fields others;
    for (const FieldKey other : row.fields()) {
        // The field must not count among the others, or the second half could never hold: the
        // field would have to be given and empty at once.
        if (other != field) {
            others.add(other);
        }
    }
    return (areAllEmpty(field) && isAnyGiven(others)) || (areAllGiven(field) && areAllEmpty(others));
}

}  // namespace tesk_e77_2025::rules::assets
