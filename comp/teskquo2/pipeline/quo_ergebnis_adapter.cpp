/*
 * Receives findings from the rule runtime, builds a host record for each hint or error it keeps
 * and passes that to the sink. Building a record joins three sources: the finding itself, the
 * block with its ticket, and the form, which supplies the line number and the groups around the
 * field. The values of index fields in those groups show which repetition is meant. The two
 * counters grow with what reaches the sink and later decide the outcome of the validation.
 */
#include "comp/teskquo2/pipeline/quo_ergebnis_adapter.h"

#include <algorithm>
#include <string>

#include "comp/teskquo2/quo_erkl_daten.h"
#include "comp/teskquo2/quo_identifier.h"
#include "rulesruntime/formal/format_definition.h"
#include "rulesruntime/meta/meta_datenart.h"

namespace tesk::quo2 {

namespace {

using plugin2::iface::IResultRecord;
using plugin2::iface::Kontexte;
using vestrarules_54_0::FormElement;
using vestrarules_54_0::IIdentifier;
using vestrarules_54_0::IMetaDataValidierung;
using vestrarules_54_0::IndexCode;
using vestrarules_54_0::IndexSpan;

/// The innermost group of the form that an unknown path still leads through, or null.
const FormElement* findEnclosingGroup(const IMetaDataValidierung& form, std::string_view path) {
    // The search starts behind the leading slash and tries ever longer prefixes: "/A/B/C" asks for
    // "/A", then "/A/B", but not for the full path. It stops at the first prefix that is unknown
    // or a field, and the last group found stands.
    const FormElement* group = nullptr;
    for (auto end = path.find('/', 1); end != std::string_view::npos; end = path.find('/', end + 1)) {
        const FormElement* const next = form.findElement(path.substr(0, end));
        if (next == nullptr || next->isField) {
            break;
        }
        group = next;
    }
    return group;
}

}  // namespace

// Block, view, form and sink are kept by reference and must outlive the adapter. The cast gives
// null for a block that is no declaration, which describeOccurrence relies on.
QuoErgebnisAdapter::QuoErgebnisAdapter(const IProcessingParameters& parameters, const QUODaten& block,
                                       const vestrarules_54_0::IDaten& view,
                                       const vestrarules_54_0::IMetaDatenartVZApp& meta, IResultSink& sink)
    : block_(block),
      erklaerung_(dynamic_cast<const QUOErklDaten*>(&block)),
      view_(view),
      form_(meta.getValidierung()),
      sink_(sink),
      z47dv_(meta.getBeschreibung().z47dv),
      testfall_(parameters.isTestfall()) {}

void QuoErgebnisAdapter::addInfo(std::string_view /*ruleName*/, std::string_view /*key*/, const IIdentifier& /*field*/,
                                 std::string_view /*text*/) {}

// Hints skip the filter for test cases, which applies to errors alone.
void QuoErgebnisAdapter::addHint(std::string_view ruleName, std::string_view key, const IIdentifier& field,
                                 std::string_view text) {
    sink_.addHint(*makeRecord(ruleName, key, field, text));
    ++hinweise_;
}

void QuoErgebnisAdapter::addError(std::string_view ruleName, std::string_view key, const IIdentifier& field,
                                  std::string_view text) {
    // Asked here to spare building a record that would be discarded. addErrorRecord asks again
    // because finished records can also be handed to it directly.
    if (!isDropped(key)) {
        addErrorRecord(*makeRecord(ruleName, key, field, text));
    }
}

void QuoErgebnisAdapter::addErrorRecord(const IResultRecord& record) {
    if (!isDropped(record.getFehlerKennung())) {
        sink_.addError(record);
        // Counted behind the filter, so a dropped error does not make the validation fail.
        ++fehler_;
    }
}

// An identification number that is reserved for tests is no error in a test case.
bool QuoErgebnisAdapter::isDropped(std::string_view key) const {
    return testfall_ && key == "testIDNummer";
}

// Fills a record that the sink itself created. A path the form does not know still gives a record,
// just without a line number and perhaps with fewer contexts.
std::unique_ptr<IResultRecord> QuoErgebnisAdapter::makeRecord(std::string_view ruleName, std::string_view key,
                                                              const IIdentifier& field, std::string_view text) const {
    std::unique_ptr<IResultRecord> record = sink_.createRecord();
    record->setNutzdatenTicket(block_.getNutzdatenTicket());
    describeOccurrence(*record, checkIndices(field));

    const FormElement* const element = form_.findElement(field.getPath());
    if (element != nullptr && element->isField) {
        const std::string_view line = form_.getMetaFeld(*element).getSatz().vordruckZeilennummer;
        // Both an empty line number and "0" leave the record's field unset.
        if (!line.empty() && line != "0") {
            record->setZeilennummer(line);
        }
    }
    // A known element starts from its parent, even if it is a group itself. An unknown path falls
    // back to the deepest known group, and with no group at all the contexts stay empty.
    const FormElement* const group = element != nullptr ? element->parent : findEnclosingGroup(form_, field.getPath());
    record->setKontexte(group != nullptr ? collectKontexte(*group, field.getIndices()) : Kontexte());

    record->setRegelname(ruleName);
    record->setFehlerKennung(key);
    record->setText(text);
    return record;
}

// Reads the first and the last index, so the identifier must have at least one.
void QuoErgebnisAdapter::describeOccurrence(IResultRecord& record, const IIdentifier& field) const {
    const IndexSpan indices = field.getIndices();
    record.setFeld(z47dv_ ? getPfadMitIndizes(field) : getFeldName(field));
    record.setLetzterIndex(std::to_string(indices.back()));
    // An unresolved first index is written as 0 instead of its internal code. The last index is
    // written as it stands.
    record.setErsterIndex(std::to_string(indices.front() == IndexCode::kUnresolved ? 0 : indices.front()));
    if (field.getLieferung() != IndexCode::kNone) {
        record.setLieferung(getLieferungText(field));
    }
    if (erklaerung_ != nullptr) {
        record.setPrivateKennnummer(erklaerung_->getPrivateKennnummer(field));
    }
}

// Goes through the layers from 1 up to the group's own and lists the index fields of each as pairs
// of name and value. Fields with neither a value nor a default are left out.
Kontexte QuoErgebnisAdapter::collectKontexte(const FormElement& group, IndexSpan indices) const {
    Kontexte kontexte;
    for (std::size_t layers = 1; layers <= group.layerCount(); ++layers) {
        for (const FormElement* const indexField : group.ancestor(layers).indexFields) {
            if (const std::string_view value = readIndexField(*indexField, indices); !value.empty()) {
                kontexte.emplace_back(vestrarules_54_0::letzterPfadteil(indexField->path), value);
            }
        }
    }
    return kontexte;
}

// The field's first occurrence within the repetition that `indices` lead through, or else its default.
std::string_view QuoErgebnisAdapter::readIndexField(const FormElement& indexField, IndexSpan indices) const {
    // Cuts the finding's indices to the depth of the index field and sets the last one to 1. With
    // indices 2, 3, 4 and a field of two layers, 2, 3 remain and become 2, 1. The minimum matters
    // for findings with fewer indices than the field has layers, where taking more would overrun
    // the span.
    vestrarules_54_0::IndexVector occurrence(indices.first(std::min(indices.size(), indexField.layerCount())));
    occurrence.back() = 1;
    const std::string_view value = view_.getWert(vestrarules_54_0::IdentifierView(indexField.path, occurrence));
    // The default applies just where the block has no value and the field has a format.
    return value.empty() && indexField.format != nullptr ? indexField.format->getSValue() : value;
}

}  // namespace tesk::quo2
