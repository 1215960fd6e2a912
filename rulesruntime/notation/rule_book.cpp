/*
 * Collects the rules of a form as they are written. A `Section` starts a `RuleDraft`, the chained
 * calls fill in its description, and `say` or `reject` binds it as a `Rule` and appends it to the
 * book. All rules of a book share its known references. Mistakes in a description surface when the
 * draft is finished, not in the call that caused them.
 */
#include "rulesruntime/notation/rule_book.h"

#include <algorithm>
#include <stdexcept>

#include "rulesruntime/meta/meta_data_validierung.h"
#include "rulesruntime/meta/meta_feld.h"
#include "rulesruntime/meta/meta_shortcuts.h"
#include "rulesruntime/notation/rule.h"

namespace vestrarules_54_0::notation {

// Out of line, so that a file of a hundred rules does not compile it a hundred times.
RuleDraft::~RuleDraft() = default;

// Leaves the domain alone, which lets `atFirstRow` and `onceAt` set theirs and then call this.
RuleDraft& RuleDraft::at(FieldKey field) {
    description_.reportField = field;
    return *this;
}

RuleDraft& RuleDraft::atFirstRow(FieldKey field) {
    description_.domain = Domain::FirstRow;
    return at(field);
}

RuleDraft& RuleDraft::onceAt(FieldKey field) {
    description_.domain = Domain::Once;
    return at(field);
}

RuleDraft& RuleDraft::global() {
    description_.scope = Scope::Global;
    return *this;
}

// Keeps only views of the paths, so the texts must last until the draft is finished.
RuleDraft& RuleDraft::perPartnerOf(std::initializer_list<std::string_view> annexes) {
    description_.joinedAnnexes = annexes;
    return global();
}

RuleDraft& RuleDraft::structural() {
    description_.scope = Scope::Structure;
    return *this;
}

RuleDraft& RuleDraft::reportsAs(int number) {
    return reportsAs(std::to_string(number));
}

RuleDraft& RuleDraft::reportsAs(std::string_view key) {
    description_.number = key;
    return *this;
}

RuleDraft& RuleDraft::timedAs(std::string methodName) {
    description_.methodName = std::move(methodName);
    return *this;
}

RuleDraft& RuleDraft::when(Condition condition) {
    description_.condition = std::move(condition);
    return *this;
}

// Moves the description out, so a draft can be finished only once. If binding throws, nothing has
// been added to the book.
void RuleDraft::say(std::string message) {
    description_.message = std::move(message);
    book_.rules_.push_back(std::make_unique<const Rule>(std::move(description_), book_.meta_, book_.knownReferences_));
}

void RuleDraft::reject(RuntimeFormalErrorEnum error) {
    description_.formalError = error;
    // The empty message is never shown, as the rule reports the formal error instead.
    say({});
}

// Sets no number, so `reportsAs` must follow; binding refuses a rule without one.
RuleDraft Section::error(std::string ownName) const {
    return {*book_, {.section = group_, .ownName = std::move(ownName)}};
}

// With the word "Euer", 600013 gives the name "Euer_600013" and the number "600013". An annex
// without a word cannot have numbered rules.
RuleDraft Section::numbered(Severity severity, int number) const {
    const auto annex = std::ranges::find(book_->words_, group_->formPart->path, &RuleBook::AnnexWord::annex);
    if (annex == book_->words_.end()) {
        throw std::logic_error("The rules of " + std::string(group_->path) + " are not named by their numbers");
    }
    const std::string digits = std::to_string(number);
    return {*book_,
            {.section = group_,
             .ownName = std::string(annex->word) + '_' + digits,
             .number = digits,
             .severity = severity}};
}

Section Section::operator/(std::string_view relativePath) const {
    return book_->section(std::string(path()).append("/").append(relativePath));
}

std::string_view Section::path() const {
    return group_->path;
}

std::vector<FieldKey> Section::fields() const {
    std::vector<FieldKey> keys;
    for (const FormElement* child : group_->children) {
        // Fields of groups further down are left out.
        if (child->isField) {
            keys.push_back(book_->meta_.getMetaFeld(*child).getKey());
        }
    }
    return keys;
}

Fields Section::groups() const {
    Fields references;
    for (const FormElement* child : group_->children) {
        if (!child->isField) {
            references.add(group(child->path));
        }
    }
    return references;
}

// One list for each element, because the binder finds the list by the element's id.
RuleBook::RuleBook(const IMetaDataValidierung& meta, std::span<const AnnexWord> words)
    : meta_(meta), words_(words), knownReferences_(meta.getElements().size()) {}

// Defined here because the header only declares `Rule`, and destroying the rules needs the full
// type.
RuleBook::~RuleBook() = default;

Section RuleBook::section(std::string_view path) {
    return {*this, meta_.getElement(path)};
}

Section RuleBook::sectionOf(FieldKey field) {
    return {*this, *meta_.getElement(field).parent};
}

bool RuleBook::isNumberField(FieldKey field) const {
    // The qualification reaches the free function, which the member of the same name would
    // otherwise hide.
    return vestrarules_54_0::isNumberField(meta_.getElement(field));
}

Rules RuleBook::takeRules() {
    // Leaves the book empty, so a second call gives only rules written since.
    return std::exchange(rules_, {});
}

}  // namespace vestrarules_54_0::notation
