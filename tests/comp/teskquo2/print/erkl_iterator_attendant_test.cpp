/*
 * Tests what ErklIteratorAttendant prepares for printing a field: the output variables, the space
 * before it, and the texts for keys of legal forms and religions. Output variables go to
 * state.locals, which a test may empty between fields, while the Sachbereich printed last is kept
 * in state.globals. Some results therefore depend on earlier calls with the same state.
 */
#include "comp/teskquo2/print/erkl_iterator_attendant.h"

#include "hostapi/print/variable_names.h"
#include "tests/comp/teskquo2/print/fake_engine.h"

namespace tesk::quo2::test {
namespace {

class ErklIteratorTest : public PrintTest {
public:
    ErklIteratorAttendant attendant;
};

TEST_F(ErklIteratorTest, SetsWhatAFieldHasAndRemembersItsSachbereich) {
    // The date "01.07." lacks a year, so it is completed from this period to "01.07.2025". The
    // coded value instead keeps day and month without dots, "0107". The mark "*" is copied only
    // for a field with rabe set.
    state.locals = FakeVariables({{"export.meta.veranlagungszeitraum", "2025"}, {"k_rabe_markierung", "*"}});
    const FakeField coded({.wert = "01.07.",
                           .feldformat = "Datum",
                           .format = "TT.MM.",
                           .sachbereich = "15",
                           .kennzahl = "131",
                           .rabe = true});
    attendant.processItem(state, coded);
    attendant.afterItem(state, coded);
    EXPECT_EQ(state.locals.texts("ausgabe."), (Texts{{"wert", "01.07.2025"},
                                                     {"kennzahl", "131"},
                                                     {"kennzahlwert", "0107"},
                                                     {"sachbereich", "15"},
                                                     {"sachbereichsschluessel", "99"},
                                                     {"rabemarkierung", "*"}}));

    // Clears the locals but not the globals. The second field has no Sachbereich, so the
    // remembered "15" must survive it.
    state.locals = {};
    const FakeField plain({.wert = "Text"});
    attendant.processItem(state, plain);
    attendant.afterItem(state, plain);
    EXPECT_EQ(state.locals.texts("ausgabe."),
              (Texts{{"wert", "Text"}, {"sachbereichsschluessel", "99"}, {"rabemarkierung", ""}}));
    EXPECT_EQ(state.globals.getText(getContext_KEY_LETZTER_SB()), "15");
}

TEST_F(ErklIteratorTest, SpacesOnlyTheFirstFieldOfABlockOrRow) {
    const auto spacing = [this] {
        // The old value is removed first, so an empty result means that this call has set no
        // space.
        state.locals.values.erase("haru.platzDavor");
        attendant.processItem(state, FakeField());
        return state.locals.getText("haru.platzDavor");
    };
    attendant.beginBlock(state);
    EXPECT_EQ(spacing(), "5");
    // The first field has used up the space, and only a new block or row brings it back.
    EXPECT_EQ(spacing(), "");
    // This layout setting replaces the "5" that applies without it.
    state.locals.setStringVariable("layout.pdf.zeilenabstand.erstesFeldImBlock", "2");
    attendant.beginMzi(state, 3);
    EXPECT_EQ(spacing(), "2");
    EXPECT_EQ(state.locals.getText("mzibereich.aktuellerMZI"), "3");
}

TEST_F(ErklIteratorTest, NamesLegalFormsAndReligions) {
    EXPECT_EQ(attendant.getRechtsformText(FakeField({"35"})), "Gesellschaft mit beschränkter Haftung");
    // An unknown key yields a text instead of failing.
    EXPECT_EQ(attendant.getRechtsformText(FakeField({"17"})), "Schlüssel unbekannt");

    struct Case {
        std::string key;
        std::int32_t year;
        std::string field;
        std::string text;
    };
    // For key "10" the text comes from a companion field: 0100402 reads 0100422, and 0101021 reads
    // 0101041. 0100403 has no companion, so the filled 0100423 is ignored and "Sonstige" results.
    // The field may be named with or without its path.
    state.setFields({{"0100422", "Quäker"}, {"0101041", "Mennonit"}, {"0100423", "kein Partner"}});
    // Keys hold for certain years: "06" is known in 2011 but not in 2012, "24" from 2006 but not
    // in 2005.
    for (const Case& row : std::vector<Case>{{"06", 2011, "", "evangelisch-uniert"},
                                             {"06", 2012, "", "Schlüssel unbekannt"},
                                             {"24", 2005, "", "Schlüssel unbekannt"},
                                             {"24", 2006, "", "jüdische Gemeinde Hamburg"},
                                             {"1", 2025, "", "Schlüssel unbekannt"},
                                             {"10", 2025, "/A/0100402", "Quäker"},
                                             {"10", 2025, "0101021", "Mennonit"},
                                             {"10", 2025, "/A/0100403", "Sonstige"}}) {
        EXPECT_EQ(attendant.getReligionText(state, FakeField({.wert = row.key, .kennung = row.field}), row.year),
                  row.text);
    }
}

}  // namespace
}  // namespace tesk::quo2::test
