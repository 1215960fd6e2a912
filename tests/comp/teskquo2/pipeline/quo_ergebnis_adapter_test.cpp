/*
 * Feeds findings into QuoErgebnisAdapter and compares the records that reach the sink, which are
 * maps from attribute names to texts. What a record says comes from three sources: the identifier
 * of the field, the values in the block and the description in SmallForm. The last test covers
 * QUODatenWrapper, a read-only view of a block.
 */
#include "comp/teskquo2/pipeline/quo_ergebnis_adapter.h"

#include "comp/teskquo2/pipeline/quo_daten_wrapper.h"
#include "tests/comp/teskquo2/pipeline/fake_host.h"
#include "tests/comp/teskquo2/pipeline/small_form.h"

namespace tesk::quo2::test {
namespace {

using testing::IsSupersetOf;
using testing::Key;
using testing::Not;

class QuoErgebnisAdapterTest : public StepTest {
public:
    // Builds a new adapter on each call, so findings do not add up between calls, and returns a
    // copy of the record that the sink received last.
    Finding report(const QUOIdentifier& field) {
        QuoErgebnisAdapter(parameters, block, block, form.meta, sink).addError("/SE/Regel_7", "7", field, "Text");
        return sink.errors.back();
    }

    const SmallForm form;
};

TEST_F(QuoErgebnisAdapterTest, RecordNamesTheOccurrenceAndTheRepetitionsAroundIt) {
    // The identifier has one index for each level of the path, then the delivery. {2, 3, 4}
    // becomes /SE[2]/Zeile[3]/Betrag[4], with 2 as "first" and 4 as "last", and the 5 becomes
    // "delivery". "line" is the 12 that the small form gives for Betrag.
    const QUOIdentifier field("/SE/Zeile/Betrag", {2, 3, 4}, 5);
    block.addWert(QUOIdentifier("/SE/Beteiligter", {1, 1}), "A");
    // The finding lies in /SE[2], so this "B" must be chosen and not the "A" of /SE[1].
    block.addWert(QUOIdentifier("/SE/Beteiligter", {2, 1}), "B");
    block.addWert(QUOIdentifier("/SE/Zeile/Art", {2, 3, 1}), "special");
    block.setPrivateKennnummer(field, "mine");
    EXPECT_EQ(report(field), (Finding{{"ticket", "T"},
                                      {"field", "/SE[2]/Zeile[3]/Betrag[4]"},
                                      {"first", "2"},
                                      {"last", "4"},
                                      {"delivery", "5"},
                                      {"alias", "mine"},
                                      {"line", "12"},
                                      {"Beteiligter", "B"},
                                      {"Art", "special"},
                                      {"rule", "/SE/Regel_7"},
                                      {"key", "7"},
                                      {"text", "Text"}}));
}

TEST_F(QuoErgebnisAdapterTest, ContextsOfGroupsUnknownFieldsAndDefaults) {
    block.addWert(QUOIdentifier("/SE/Beteiligter", {2, 1}), "B");
    // The form does not know this field, yet the groups around it are found by its path. No Art is
    // set, so the record shows "plain", the default of its format.
    EXPECT_THAT(report({"/SE/Zeile/Fremd/Feld", {2, 1, 1, 1}}),
                IsSupersetOf(Finding{{"Beteiligter", "B"}, {"Art", "plain"}}));
    // A group lies outside itself.
    EXPECT_THAT(report({"/SE/Zeile", {2, 1}}), testing::AllOf(Contains(Key("Beteiligter")), Not(Contains(Key("Art")))));
    // Only /SE[2] has a Beteiligter, and its text format has no default, so the attribute is left
    // out of the record rather than written as empty.
    EXPECT_THAT(report({"/SE/Zeile/Betrag", {1, 1, 1}}), Not(Contains(Key("Beteiligter"))));
}

TEST_F(QuoErgebnisAdapterTest, WhatIsNotKnownStaysUnset) {
    const SmallForm byName(smallFormWith(&MetaDatenartBeschreibung::z47dv, false));
    const QUODaten plain;
    QuoErgebnisAdapter adapter(parameters, plain, plain, byName.meta, sink);
    // A negative first index is reported as 0, while the last one keeps its -5. "line" is absent
    // because the form gives this field the line number "0". With z47dv off the field appears by
    // its bare name instead of its path.
    adapter.addHint("r", "k", QUOIdentifier("/EUER/Allg/E6000021", {-5, 1, -5}), "t");
    EXPECT_THAT(sink.hints, ElementsAre(Finding{{"ticket", ""},
                                                {"field", "E6000021"},
                                                {"first", "0"},
                                                {"last", "-5"},
                                                {"rule", "r"},
                                                {"key", "k"},
                                                {"text", "t"}}));
}

TEST_F(QuoErgebnisAdapterTest, TestIdentificationNumberIsAnErrorInRealCasesOnly) {
    const QUOIdentifier field = first("/Vorsatz/ID");
    // In a test case the error with key "testIDNummer" is dropped: it neither reaches the sink nor
    // counts. The hint with the same key counts in both rounds, and the info is in neither count.
    for (const bool testfall : {false, true}) {
        forgetReports();
        parameters.testfall = testfall;
        QuoErgebnisAdapter adapter(parameters, block, block, form.meta, sink);
        adapter.addError("r", "testIDNummer", field, "t");
        adapter.addHint("r", "testIDNummer", field, "t");
        adapter.addInfo("r", "k", field, "t");
        EXPECT_EQ(adapter.count(), testfall ? 0 : 1);
        EXPECT_EQ(sink.errors.empty(), testfall);
        EXPECT_EQ(adapter.getHinweisAnzahl(), 1);
    }
}

TEST_F(QuoErgebnisAdapterTest, WrapperShowsGroupsAsGivenAndTakesNoValues) {
    QUODatenWrapper wrapper(block, form.meta);
    block.setZeitraum("2025");
    EXPECT_EQ(wrapper.getWert(first("/Vorsatz/Zeitraum")), "2025");
    // The test stores nothing under /SE/Zeile, so the "x" is what the wrapper answers for a group,
    // while Zeitraum yields its real value.
    EXPECT_EQ(wrapper.getWert(first("/SE/Zeile")), "x");
    EXPECT_THROW(wrapper.addWert(first("/Vorsatz/Zeitraum"), "2024"), std::runtime_error);
}

}  // namespace
}  // namespace tesk::quo2::test
