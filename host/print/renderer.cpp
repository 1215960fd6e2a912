/*
 * Renders a template with the data of one block. `prepare` fills the globals; `Walk` then pairs
 * each value with the number of its field and goes down the template, handing each node just the
 * values that belong to it. On the way it notifies the attendants, who can change the variables
 * from which the typesetter draws, so a notice must precede the drawing it affects. Each row,
 * block and field has a local scope of its own. Headings wait in `headings_` for the next field, a
 * trigger or the end of the block.
 */
#include "host/print/renderer.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "host/print/typesetter.h"
#include "hostapi/print/print_exception.h"
#include "hostapi/print/variable_names.h"
#include "util/tesk_exception.h"

namespace tesk::host {

using print2::IteratorAttendant;
using Kind = RunNode::Kind;

namespace {

constexpr std::string_view kEngineVersion = "1, 0, 0, 0";
constexpr std::string_view kClientMode = "2";

/// A value, and the number of the template's field that prints it.
struct Item {
    std::size_t field = 0;
    const Occurrence* occurrence = nullptr;
};

/// The items below one node and within one row, in the order of their fields. Every step of the walk splits them
/// further, so that a row without values costs nothing.
using Items = std::span<Item>;

/// Takes the leading items that satisfy the predicate.
template <typename Predicate>
Items takeWhile(Items& items, Predicate predicate) {
    // This is a binary search, so the items that satisfy the predicate must all stand in front,
    // which the order of the items ensures.
    const Items taken(items.begin(), std::ranges::partition_point(items, predicate));
    items = items.subspan(taken.size());
    return taken;
}

/// The innermost row around a node.
struct Position {
    std::string_view kontext;
    std::int32_t mzi = 1;
};

/// A heading or note that waits for the next field, from which the attendants fill in its placeholders.
struct Heading {
    const RunNode* node = nullptr;
    const Layout* blockLayout = nullptr;
    std::shared_ptr<Variables> context;
};

void prepare(const PageTemplate& page, RenderState& state, bool isPreview) {
    Variables& globals = state.globals();
    const print2::PrintMode mode = isPreview ? print2::PrintMode::Preview : print2::PrintMode::Live;
    globals.setIntVariable(print2::getTESKPRINT2_CONTEXT_PRINT_MODE(), static_cast<std::int32_t>(mode));
    globals.setStringVariable(print2::kEngineVersionVariable, kEngineVersion);
    globals.setStringVariable(print2::kOperatingModeVariable, kClientMode);
    // The fixations may read the template's globals, whose texts in turn may name what the fixations export.
    globals.define(page.globals);
    // The exports of one fixation become globals before the next is evaluated, which can thus
    // build on them. Its inputs stay out of the globals.
    for (const auto& fixation : page.fixations) {
        Variables inputs(&globals);
        Variables exports;
        inputs.define(fixation.variables);
        fixation.object->evaluate(state, inputs, exports);
        globals.takeOver(exports);
    }
    // Defined once more, now that the exports exist for the texts that name them.
    globals.define(page.globals);
}

/// Its recursion follows the template, whose depth the parser has bounded.
class Walk {
public:
    Walk(const PageTemplate& page, const DataSet& data, RenderState& state)
        : page_(page), data_(data), state_(state), typesetter_(page, state) {}

    std::string run() {
        for (const auto& attendant : page_.attendants) {
            Variables configuration;
            configuration.define(attendant.variables);
            attendant.object->beginIteration(state_, configuration);
        }
        std::vector<Item> items;
        // Going field by field yields the order by field number on which `printChildren` relies.
        for (std::size_t field = 0; field < page_.fieldPaths.size(); ++field) {
            for (const Occurrence& occurrence : data_.occurrencesOf(page_.fieldPaths[field])) {
                items.push_back({field, &occurrence});
            }
        }
        printChildren(page_.run, items, {});
        return typesetter_.finish();
    }

private:
    template <typename Hook, typename... Arguments>
    void notify(Hook hook, const Arguments&... arguments) {
        for (const auto& attendant : page_.attendants) {
            std::invoke(hook, *attendant.object, state_, arguments...);
        }
    }

    void printChildren(const RunNode& parent, Items items, const Position& position) {
        // The caller has opened a scope for these, except at the root: there no local scope is
        // open yet, and they become globals.
        state_.locals().define(parent.variables);
        // `beginVordruck` has already drawn the layout of a Vordruck. That of a block goes to its
        // first heading alone, by the exchange below.
        const Layout* blockLayout = parent.kind == Kind::Vordruck ? nullptr : parent.layout;
        for (const RunNode& node : parent.children) {
            // The end is bound enough, since the items of earlier nodes are gone. With ends of 2
            // and 3, the first node gets the fields 0 and 1, the second gets field 2.
            const Items own = takeWhile(items, [&node](const Item& item) { return item.field < node.fieldsEnd; });
            if (node.kind == Kind::StaticText) {
                holdHeading(node, std::exchange(blockLayout, nullptr), position);
            } else if (node.kind == Kind::Trigger) {
                // Headings that stand before the trigger must be on the page before its layout.
                drawHeadings();
                typesetter_.draw(node.layout, state_.locals());
            } else if (node.kind == Kind::Field) {
                for (const Item& item : own) {
                    printField(node, *item.occurrence, position);
                }
            } else if (node.kind != Kind::Block) {
                printRows(node, own, position);
            } else if (!own.empty()) {
                const RenderState::LocalScope scope(state_);
                notify(&IteratorAttendant::beginBlock);
                printChildren(node, own, position);
            }
        }
        // A heading that no field has fetched, such as a closing note, is drawn now, or it would
        // turn up in the next block.
        drawHeadings();
    }

    void printRows(const RunNode& node, Items items, const Position& outer) {
        const auto rowOf = [&node](const Item& item) { return item.occurrence->indexAt(node.level); };
        // The sort must be stable, so that each row keeps its items in the order of the fields: as
        // field and row, (0, 1), (0, 2), (1, 1), (1, 2) become (0, 1), (1, 1), (0, 2), (1, 2).
        std::ranges::stable_sort(items, {}, rowOf);
        // The rows ascend, so the first one past `lastRow` ends the loop.
        while (!items.empty() && rowOf(items.front()) <= node.lastRow) {
            const std::int32_t row = rowOf(items.front());
            const Items own = takeWhile(items, [&](const Item& item) { return rowOf(item) == row; });
            const RenderState::LocalScope scope(state_);
            Position position = outer;
            if (node.kind == Kind::Vordruck) {
                beginVordruck(node, *own.front().occurrence);
            } else {
                position.kontext = node.name;
                notify(&IteratorAttendant::beginBlock);
            }
            // At level 1 the `mzi` of the outer position stays in force.
            if (node.level > 1) {
                position.mzi = row;
                notify(&IteratorAttendant::beginMzi, row);
            }
            printChildren(node, own, position);
        }
    }

    void beginVordruck(const RunNode& node, const Occurrence& first) {
        notify(&IteratorAttendant::beginVordruck, node.name, first.indexAt(1));
        if (first.hasLieferung()) {
            notify(&IteratorAttendant::beginUntersachbereich, first.lieferung);
        }
        typesetter_.draw(node.layout, state_.locals());
    }

    void holdHeading(const RunNode& node, const Layout* blockLayout, const Position& position) {
        // An attendant may keep the context beyond the block, so it has its own copy of what it needs from there.
        Variables texts(&state_.locals());
        texts.define(node.variables);
        auto context = std::make_shared<Variables>(&state_.globals());
        context->takeOver(texts);
        if (!position.kontext.empty()) {
            context->setStringVariable("kontext", position.kontext);
        }
        notify(&IteratorAttendant::contextReady, context);
        headings_.push_back({&node, blockLayout, std::move(context)});
    }

    void drawHeadings() {
        for (const Heading& heading : headings_) {
            typesetter_.draw(heading.blockLayout, *heading.context);
            typesetter_.draw(heading.node->layout, *heading.context);
        }
        headings_.clear();
    }

    void printField(const RunNode& node, const Occurrence& occurrence, const Position& position) {
        // Declared before the scope, which makes it the current field, so that the scope ends
        // first.
        const auto field = data_.makeField(occurrence, position.mzi);
        const RenderState::LocalScope scope(state_, field.get());
        Variables& variables = state_.locals();
        variables.define(node.variables);
        // This comes first, as the attendants may supply the texts that are compared and drawn
        // below.
        notify(&IteratorAttendant::processItem, *field);
        // Only the last waiting heading can give way, and the block layout it holds goes with it.
        // If heading and field both say "Name", just the field is drawn.
        if (!headings_.empty() && headings_.back().node->givesWay
            && headings_.back().context->show("block.text") == variables.show("feldtext")) {
            headings_.pop_back();
        }
        drawHeadings();
        typesetter_.draw(node.layout, variables);
        notify(&IteratorAttendant::afterItem, *field);
    }

    const PageTemplate& page_;
    const DataSet& data_;
    RenderState& state_;
    Typesetter typesetter_;
    std::vector<Heading> headings_;
};

}  // namespace

std::string render(const PageTemplate& page, plugin2::iface::IPrintDaten& daten) {
    DataSet data(daten);
    RenderState state(data);
    // Tells the phases apart: a `PrintException` from `prepare` gets this code, one from the walk
    // the code set below.
    TeskErrorCode failure = TESK_PRINT_ABBRUCH_DRUCKVORBEREITUNG;
    try {
        prepare(page, state, daten.getProcessingParameters().isPreviewPrint());
        failure = TESK_PRINT_ABBRUCH_GENERIERUNG;
        return Walk(page, data, state).run();
    } catch (const print2::PrintException& error) {
        throw exception::TeskException(failure, error.what());
    }
}

}  // namespace tesk::host
