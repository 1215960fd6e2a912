// A form line that may be itemised: rows of designation and amount in the group "Einz", and their total in "Sum".
// The EÜR, the SZ and the SE guard such lines with the same three rules, and differ only in what a row must hold.
#pragma once

#include <string>
#include <string_view>

#include "form/rules/vocabulary.h"

namespace tesk_e77_2025::rules {

/// The fields of an itemised line, and what can be wrong with them.
struct ItemList {
    /// Takes the fields from the form: the text and the number of a row, and the one field of the total.
    static ItemList of(const Section& line);

    Condition totalIsMissing() const;
    Condition totalDiffersFromItems() const;
    /// An amount of 0 needs no designation.
    Condition amountLacksDesignation() const;
    /// That, or a designation without an amount.
    Condition rowIsIncomplete() const;

    FieldKey designation;
    FieldKey amount;
    FieldKey total;
};

// The messages. A subject begins with its preposition: "zu Ausgaben für eigenes Personal".
std::string incompleteRowMessage(std::string_view subject);
std::string missingTotalMessage(std::string_view subject);
std::string wrongTotalMessage(std::string_view subject);

struct ItemLine {
    struct Numbers {
        int incompleteRow;
        int missingTotal;
        int wrongTotal;
    };

    /// Below the section that the line is given with.
    std::string_view group;
    Numbers numbers;
    std::string_view subject;
    /// Where the two messages about the total name the line differently.
    std::string_view totalSubject = subject;
    /// Where a message departs from its frame.
    std::string_view ownRowMessage = {};
    std::string_view ownWrongTotalMessage = {};
};

/// Reports a designation without an amount, and an amount other than 0 without a designation.
void incomeLine(const Section& section, const ItemLine& line);
/// Reports only the amount other than 0 without a designation. With a gate, the three rules apply only where it holds.
void expenseLine(const Section& section, const ItemLine& line, const Condition& gate = {});
/// Reports either field on its own, an amount of 0 too.
void debtInterestLine(const Section& section, const ItemLine& line);

}  // namespace tesk_e77_2025::rules
