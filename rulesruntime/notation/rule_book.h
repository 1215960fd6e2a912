// Where the rules of a form are written down, section by section:
//
//     rules.section("/EUER/Allg").error(600013).at(E6000023).when(isPartlyGiven(E6000023, E6000024)).say("…");
//
// The book lives while the rule set is built. Within a section, rules run in the order in which they are written.
#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rulesruntime/notation/rule_description.h"

namespace vestrarules_54_0 {

class FieldRef;
class IMetaDataValidierung;

namespace notation {

class Rule;
class RuleBook;

using Rules = std::vector<std::unique_ptr<const Rule>>;

/// A rule while it is being written. Saying its message enters it in the book.
class [[nodiscard]] RuleDraft {
public:
    RuleDraft(RuleBook& book, RuleDescription description) : book_(book), description_(std::move(description)) {}
    RuleDraft(const RuleDraft&) = delete;
    RuleDraft& operator=(const RuleDraft&) = delete;
    ~RuleDraft();

    /// The field at which the rule reports. The rule visits every row and instance of the groups around it.
    [[nodiscard]] RuleDraft& at(FieldKey field);
    /// Reports in the first row of the field's list, and does not walk the rows.
    [[nodiscard]] RuleDraft& atFirstRow(FieldKey field);
    /// Reports at the field's very first occurrence, and walks neither rows nor instances.
    [[nodiscard]] RuleDraft& onceAt(FieldKey field);

    /// Runs once for each data block, also one without the section's annex.
    [[nodiscard]] RuleDraft& global();
    /// Runs once for each data block and visits each partner of any of these annexes, matched by key.
    [[nodiscard]] RuleDraft& perPartnerOf(std::initializer_list<std::string_view> annexes);
    /// Runs before all others, in the order of writing, whichever rules are selected.
    [[nodiscard]] RuleDraft& structural();

    /// The number that findings carry, where the name does not give it.
    [[nodiscard]] RuleDraft& reportsAs(int number);
    [[nodiscard]] RuleDraft& reportsAs(std::string_view key);
    /// The key of the timing record, where it is not "mvk_" and the rule's own name.
    [[nodiscard]] RuleDraft& timedAs(std::string methodName);

    [[nodiscard]] RuleDraft& when(Condition condition);

    void say(std::string message);
    /// Reports a formal error from the catalogue and rejects the field for the rules that follow. The rule's number
    /// is then only that of its evaluation errors.
    void reject(RuntimeFormalErrorEnum error);

private:
    RuleBook& book_;
    RuleDescription description_;
};

/// A group of the form, under whose path rules are registered.
class Section {
public:
    Section(RuleBook& book, const FormElement& group) : book_(&book), group_(&group) {}

    /// Named by the word of the annex and the number: "Euer_600013".
    RuleDraft error(int number) const { return numbered(Severity::Error, number); }
    RuleDraft hint(int number) const { return numbered(Severity::Hint, number); }
    RuleDraft error(std::string ownName) const;

    /// A group below this one, such as "Einz" or "Bewegliche_WG/KFZ".
    Section operator/(std::string_view relativePath) const;
    std::string_view path() const;
    /// The fields that lie directly in the group, in the form's order.
    std::vector<FieldKey> fields() const;
    /// References to the groups that lie directly in it.
    Fields groups() const;
    RuleBook& book() const { return *book_; }

private:
    RuleDraft numbered(Severity severity, int number) const;

    RuleBook* book_;
    const FormElement* group_;
};

class RuleBook {
public:
    /// The word with which the names of an annex's numbered rules begin.
    struct AnnexWord {
        std::string_view annex;
        std::string_view word;
    };

    RuleBook(const IMetaDataValidierung& meta, std::span<const AnnexWord> words);
    ~RuleBook();

    /// Throws `std::invalid_argument` for a path that the form does not have.
    Section section(std::string_view path);
    /// The group in which the field lies.
    Section sectionOf(FieldKey field);
    bool isNumberField(FieldKey field) const;

    /// The rules in the order of writing.
    Rules takeRules();

private:
    friend class RuleDraft;
    friend class Section;

    const IMetaDataValidierung& meta_;
    std::span<const AnnexWord> words_;
    std::vector<std::vector<FieldRef>> knownReferences_;
    Rules rules_;
};

}  // namespace notation
}  // namespace vestrarules_54_0
