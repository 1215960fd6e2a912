/*
 * Checks how variables in a heading's text are replaced by values of the block and by indices of
 * the current row. The heading is announced first, and its text is filled in when the next field
 * is processed. Names between dollar signs ending in ".Wert" stand for values, those beginning
 * with "#/" for indices.
 */
#include "comp/teskquo2/print/block_variable_attendant.h"

#include "tests/comp/teskquo2/pipeline/small_form.h"
#include "tests/comp/teskquo2/print/fake_engine.h"

namespace tesk::quo2::test {
namespace {

class BlockVariableTest : public PrintTest {
public:
    // contextReady() must come before processItem(). The result is read from the heading, which
    // the attendant changes in place.
    std::string fill(const std::string& text) {
        const auto heading =
            std::make_shared<FakeVariables>(Texts{{"block.text", text}, {"kontext", "/SE"}, {"vordrucknr", "2"}});
        attendant.contextReady(state, heading);
        attendant.processItem(state, FakeField());
        return heading->getText("block.text");
    }

    BlockVariableAttendant attendant;
};

TEST_F(BlockVariableTest, FillsValuesAndIndicesOfTheCurrentRowOnce) {
    block.addWert(QUOIdentifier("/SE/Beteiligter", {1, 1}), "8");
    block.addWert(QUOIdentifier("/SE/Beteiligter", {2, 1}), "3");
    block.addWert(first("/_Beteiligter_/8"), "Meier $#/SE$");
    block.addWert(QUOIdentifier("/EUER/Allg/E6000016", {2, 1, 1}), "$/EUER/Allg/E6000016.Wert$ $#/SE$");
    view();
    state.locals.values = {{"feld.kennung", "/SE/Einz/Feld"}, {"feld.index.0", 2}, {"feld.index.1", 1}};

    // Values and indices are replaced separately. An unknown value such as $Leer.Wert$ stops the
    // values after it but not the indices, and $#/ER$ does the reverse. Inserted text is not
    // searched again, so the $#/SE$ inside "Meier $#/SE$" stays. $#SE$ lacks the slash and is no
    // variable.
    const Texts cases = {
        {"Anlage (Nummer $Beteiligter.Wert$)", "Anlage (Nummer 8) (Meier $#/SE$)"},
        {"$#/SE$. $/SE/Beteiligter.Wert$, $#/SE/Einz$, $#SE$", "2. 8, 1, $#SE$"},
        {"a $/EUER/Allg/E6000016.Wert$ b", "a $/EUER/Allg/E6000016.Wert$ $#/SE$ b"},
        {"$Leer.Wert$ $Beteiligter.Wert$ $#/SE$", "$Leer.Wert$ $Beteiligter.Wert$ 2"},
        {"$#/ER$ $/SE/Beteiligter.Wert$ $#/SE$", "$#/ER$ 8 $#/SE$"},
        {"${a.Wert$ $Beteiligter-Wert$", "${a.Wert$ $Beteiligter-Wert$"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(fill(text), expected);
    }
}

TEST_F(BlockVariableTest, ReadsByVordruckWhereOccurrencesHaveTwoIndices) {
    const SmallForm flat(smallFormWith(&MetaDatenartBeschreibung::z47dv, false));
    // The first index, 2, matches the "vordrucknr" that fill() sets. An unknown value becomes
    // empty here and is logged, while index variables are left as they are.
    block.addWert(QUOIdentifier("/EUER/Allg/E6000017", {2, 1}), "Laden");
    view(flat);
    EXPECT_EQ(fill("$E6000017.Wert$/$Fremd.Wert$/$#/EUER$"), "Laden//$#/EUER$");
    EXPECT_THAT(host.lines, ElementsAre("4 Kein Wert für Variablenersetzung im Blocktext vorhanden! (Fremd)",
                                        "4 Keine Ersetzung von Indexvariablen bei dieser Datenart!"));
}

}  // namespace
}  // namespace tesk::quo2::test
