/*
 * Checks form lines whose amounts are listed row by row and added up. ItemList looks up the three
 * fields of such a line in the form and turns them into conditions, and itemLine attaches these as
 * three rules, two on the total and one on the row. The public line functions each hand itemLine
 * their own test for a faulty row; apart from the optional gate of expenseLine, that is all that
 * sets them apart.
 */
#include "form/rules/families/item_lines.h"

#include <stdexcept>
#include <utility>

#include "form/rules/families/computed_line.h"

namespace tesk_e77_2025::rules {
namespace {

ComputedLine totalOf(const ItemList& list) {
    return {.result = list.total, .inputs = allRows(list.amount)};
}

// A line's own message replaces the framed one as a whole, and an empty one means that the line
// has none.
std::string ownOrFramed(std::string_view own, std::string framed) {
    return own.empty() ? std::move(framed) : std::string(own);
}

// The row test runs once, while the rules are being built. It receives the fields, not their
// values, and returns the condition that is to be checked.
template <class RowTest>
void itemLine(const Section& section, const ItemLine& line, RowTest rowIsFaulty, const Condition& gate = {}) {
    const Section group = section / line.group;
    const ItemList list = ItemList::of(group);

    group.error(line.numbers.missingTotal).at(list.total)
        .when(list.totalIsMissing() && gate)
        .say(missingTotalMessage(line.totalSubject));

    group.error(line.numbers.wrongTotal).at(list.total)
        .when(list.totalDiffersFromItems() && gate)
        .say(ownOrFramed(line.ownWrongTotalMessage, wrongTotalMessage(line.totalSubject)));

    (group / "Einz").error(line.numbers.incompleteRow).at(list.designation)
        .when(rowIsFaulty(list) && gate)
        .say(ownOrFramed(line.ownRowMessage, incompleteRowMessage(line.subject)));
}

}  // namespace

ItemList ItemList::of(const Section& line) {
    const auto row = (line / "Einz").fields();
    const auto totals = (line / "Sum").fields();
    // A row must have exactly two fields and the total exactly one. A group of another shape stops
    // the building of the rules, since the positions below would otherwise pick wrong fields.
    if (row.size() != 2 || totals.size() != 1) {
        throw std::logic_error(concat(line.path(), " is not a list of designations and amounts"));
    }
    // The form may put the two fields of a row in either order, so the type of the first one
    // decides. If it is a number, the designation is taken from row[1].
    const bool amountComesFirst = line.book().isNumberField(row[0]);
    return {.designation = row[amountComesFirst ? 1 : 0], .amount = row[amountComesFirst ? 0 : 1], .total = totals[0]};
}

Condition ItemList::totalIsMissing() const {
    return totalOf(*this).isMissing();
}

Condition ItemList::totalDiffersFromItems() const {
    return totalOf(*this).differsFromSum();
}

Condition ItemList::amountLacksDesignation() const {
    return isPartlyGiven(designation, amount) && number(amount) != 0_n;
}

Condition ItemList::rowIsIncomplete() const {
    // The exemption for 0 covers only the second half. A designation with an empty amount is
    // incomplete, while a designation with 0, or 0 on its own, is accepted.
    return (areAllGiven(designation) && areAllEmpty(amount))
           || (areAllEmpty(designation) && areAllGiven(amount) && number(amount) != 0_n);
}

std::string incompleteRowMessage(std::string_view subject) {
    return concat("Die Bezeichnung und der Betrag ", subject,
                  " müssen in der Einzelaufstellung gemeinsam angegeben werden.");
}

std::string missingTotalMessage(std::string_view subject) {
    return concat("Es wurde ein Einzelbetrag ", subject, " angegeben, aber nicht der Gesamtbetrag.");
}

std::string wrongTotalMessage(std::string_view subject) {
    return concat("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten ", subject,
                  " stimmt nicht mit dem erklärten Gesamtbetrag überein.");
}

void incomeLine(const Section& section, const ItemLine& line) {
    itemLine(section, line, [](const ItemList& list) { return list.rowIsIncomplete(); });
}

void expenseLine(const Section& section, const ItemLine& line, const Condition& gate) {
    itemLine(section, line, [](const ItemList& list) { return list.amountLacksDesignation(); }, gate);
}

void debtInterestLine(const Section& section, const ItemLine& line) {
    itemLine(section, line, [](const ItemList& list) { return isPartlyGiven(list.designation, list.amount); });
}

}  // namespace tesk_e77_2025::rules
