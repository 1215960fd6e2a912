/*
 * Walks iteration domains and compares the states they visit, in order. A domain gets its states
 * from index bounds alone, from bounds and a registry of stored prefixes, or from the keys of
 * joined annexes. The walk turns each state into a short text, so a whole sequence compares as one
 * list. The annex case runs inside a rule lambda, as it needs the state of a running validation.
 */
#include "rulesruntime/iteration_domain.h"

#include <gmock/gmock.h>

#include "tests/rulesruntime/ledger.h"

namespace vestrarules_54_0::ledger {
namespace {

/// Each state as its indices after the delivery layer, and its key.
Lines walk(const IterationDomain& domain) {
    Lines states;
    for (IterationDomainIterator iterator(domain); iterator.hasNext();) {
        const IterationState state = iterator.next();
        std::string text(state.getSemanticValue());
        for (const std::int32_t index : IndexSpan(state.getIndices()).subspan(1)) {
            text.append(index < 0 ? ":" : std::to_string(index));
        }
        states.push_back(text);
    }
    return states;
}

TEST(IterationDomain, VisitsTheStartOfEachLayerAndThenWhatExists) {
    IndexPrefixRegistry registry;
    for (const IndexVector& stored : {IndexVector{1, 3}, {1, 5}, {3, 2}, {4, 9}}) {
        registry.add(IndexCode::kNone, stored);
    }
    EXPECT_EQ(walk({{-2, 1, 1}, {-2, 2, 2}}), (Lines{"11", "12", "21", "22"}));
    // The start 1 of a layer is visited even if nothing is stored there, hence 11 and 31. Nothing
    // stored begins with 2, and 4 lies beyond the bound 3.
    IterationDomain domain({-2, 1, 1}, {-2, 3, 8}, &registry);
    EXPECT_EQ(walk(domain), (Lines{"11", "13", "15", "31", "32"}));
    EXPECT_FALSE(domain.bindPrefix(IndexVector{4}));
    EXPECT_TRUE(domain.bindPrefix(IndexVector{3, IndexCode::kAny}));
    EXPECT_EQ(walk(domain), (Lines{"31", "32"}));

    EXPECT_FALSE(registry.contains(IndexVector{-2, 3, 5}, IndexPrefixRegistry::kNoOpenLayer));
    // With layer 0 open, the stored 1, 5 answers for 3, 5.
    EXPECT_TRUE(registry.contains(IndexVector{-2, 3, 5}, 0));
}

TEST(IterationDomain, MayBeEmpty) {
    // The last layer ends at 1, below its start 2, so no state exists, yet firstState still
    // answers the start.
    const IterationDomain domain({-2, 1, 2}, {-2, 3, 1});
    EXPECT_THROW(IterationDomainIterator(domain).next(), std::runtime_error);
    EXPECT_EQ(domain.firstState().getIndices(), (IndexVector{-2, 1, 2}));
}

TEST(IterationDomain, JoinsAnnexesByTheirKeysInTextOrder) {
    Validation{{{"/A/Key 1 1", "2"}, {"/A/Key 2 1", "010"}, {"/B/Key 1 1", "10"}, {"/B/Key 2 1", "1"}}}.run(
        [](auto& controller) {
            const std::array annexes{&meta().getElement("/A"), &meta().getElement("/B")};
            // The keys 010 and 10 join as one, and 10 precedes 2 because keys are ordered as text.
            EXPECT_EQ(walk({{-2, -6, 1}, {-2, -6, 1}, annexes, controller.getRuntimeState()}),
                      (Lines{"1:1", "10:1", "2:1"}));
        });
}

}  // namespace
}  // namespace vestrarules_54_0::ledger
