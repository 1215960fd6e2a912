/*
 * Binds a rule's description to the form once and then evaluates it on each run. `bind` fixes the
 * report field, the widest domain and the condition. `run` first asks `cannotFire`, then has
 * `makeDomain` narrow the domain to the data, tests the condition in each state and passes hits to
 * `report`. A run changes nothing in the rule.
 */
#include "rulesruntime/notation/rule.h"

#include <algorithm>
#include <stdexcept>

#include "rulesruntime/formal/formal_errors.h"
#include "rulesruntime/main_validator_controller.h"
#include "rulesruntime/meta/meta_data_validierung.h"

namespace vestrarules_54_0::notation {
namespace {

/// The innermost element whose repetitions, and those of the groups around it, the rule walks.
const FormElement* walkedElement(const FormElement& reportField, Domain domain) {
    switch (domain) {
        case Domain::AllRepetitions:
            return &reportField;
        case Domain::FirstRow:
            return reportField.formPart;
        default:
            return nullptr;
    }
}

}  // namespace

Rule::Rule(RuleDescription description, const IMetaDataValidierung& meta, KnownReferences& known)
    : name_(std::string(description.section->path).append("/").append(description.ownName)),
      methodName_(description.methodName.empty() ? "mvk_" + description.ownName : std::move(description.methodName)),
      number_(std::move(description.number)),
      message_(std::move(description.message)),
      formalError_(description.formalError),
      severity_(description.severity),
      scope_(description.scope),
      section_(description.section) {
    // Unknown keys that throw `std::invalid_argument` are caught here too, as it derives from
    // `std::logic_error`.
    try {
        bind(description, meta, known);
    } catch (const std::logic_error& error) {
        throw std::logic_error("Rule " + name_ + ": " + error.what());
    }
}

void Rule::bind(const RuleDescription& description, const IMetaDataValidierung& meta, KnownReferences& known) {
    // Reads `number_` because the description's own number has already been moved out.
    if (!description.reportField || !description.condition || number_.empty()) {
        throw std::logic_error("it lacks its report field, its condition or its number");
    }
    reportField_ = &meta.getElement(description.reportField);
    const FormElement* walked = walkedElement(*reportField_, description.domain);

    // Every layer starts as 1 to 1, and only walked layers get a wider limit. For maxima of 3
    // instances and 20 rows, the limits after the delivery layer are {3, 20} for `AllRepetitions`,
    // {3, 1} for `FirstRow` and {1, 1} for `Once`.
    start_ = IndexVector::filled(reportField_->layerCount() + 1, 1);
    start_[0] = IndexCode::kNone;
    limits_ = start_;
    if (walked != nullptr) {
        std::ranges::copy(walked->maxIndices, limits_.begin() + 1);
    }
    for (const std::string_view annex : description.joinedAnnexes) {
        joinedAnnexes_.push_back(&meta.getElement(annex));
        // Replaces the annex's index range: the instances are now found by key.
        start_[1] = limits_[1] = IndexCode::kEachKey;
    }
    // Must follow the loop above, since the binder has to know whether the rule is joined. The
    // filters go to a member because the condition needs them in every run.
    condition_ = Binder(meta, known, walked, !joinedAnnexes_.empty(), filters_)(description.condition);
}

void Rule::run(MainValidatorController& controller, std::int32_t instance) const {
    // Comes before `beginRule`, so a skipped rule is not announced to the controller.
    if (cannotFire(controller.getRuntimeState(), instance)) {
        return;
    }
    controller.beginRule(name_, severity_);
    IterationDomain domain = makeDomain(controller);
    // Confines the walk to the given instance. A joined rule has keys in that layer, so no
    // instance is bound.
    if (joinedAnnexes_.empty() && !domain.bindPrefix({&instance, 1})) {
        return;
    }
    IterationDomainIterator states(domain);
    try {
        for (; states.hasNext(); states.advance()) {
            if (condition_(controller, states.current())) {
                report(controller, states.current());
            }
        }
    } catch (const std::runtime_error& error) {
        // The handler stands outside the loop, so the remaining states are skipped. The finding is
        // placed at the domain's first state, not at the one that failed.
        controller.reportEvaluationError(*reportField_, domain.firstState(), number_, error);
    }
}

// Most sections of most annexes are empty, and their rules need not even set out.
bool Rule::cannotFire(const RuntimeState& store, std::int32_t instance) const {
    // Without a value in the anchor the condition cannot hold. The anchor must lie in the report
    // field's annex, because `instance` counts the instances of that annex and says nothing about
    // another.
    const FormElement* anchor = condition_.anchor;
    return instance != IndexCode::kAny && anchor != nullptr && anchor->formPart == reportField_->formPart
           && !store.mayHoldValue(*anchor, instance);
}

IterationDomain Rule::makeDomain(const MainValidatorController& controller) const {
    IndexVector end = limits_;
    for (std::size_t layer = 1; layer < end.size(); ++layer) {
        // A limit of 20 rows becomes 3 if the controller gives 3 for that layer. The controller
        // counts layers from the annex as 0, hence the shift by one.
        end[layer] = std::min(end[layer], controller.getMaxIndex(layer - 1));
    }
    const RuntimeState& store = controller.getRuntimeState();
    if (joinedAnnexes_.empty()) {
        return {start_, std::move(end), &store.getIndexPrefixRegistry()};
    }
    return {start_, std::move(end), joinedAnnexes_, store, &store.getIndexPrefixRegistry()};
}

void Rule::report(MainValidatorController& controller, const IterationState& state) const {
    // A formal error takes precedence, and the rule's number and message are then not passed on.
    if (formalError_) {
        controller.reportPredefinedError(*reportField_, state, getFormalErrorKey(*formalError_), *formalError_);
    } else {
        controller.reportViolation(*reportField_, state, number_, message_);
    }
}

}  // namespace vestrarules_54_0::notation
