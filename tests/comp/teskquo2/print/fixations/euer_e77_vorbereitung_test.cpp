/*
 * Evaluates the preparation for the EUER form on a block with year, tax number and recipient
 * already set, and checks the variables it exports, from document type and header to the adviser,
 * the case number and the PDF file name. A test changes the block, the sender or the fields and
 * then calls prepare(), which takes a new view of the block before it evaluates. The year and the
 * authentication decide the document type, and that type decides where other texts go.
 */
#include "comp/teskquo2/print/fixations/euer_e77_vorbereitung.h"

#include "hostapi/print/variable_names.h"
#include "tests/comp/teskquo2/print/fake_engine.h"

namespace tesk::quo2::test {
namespace {

using testing::IsSupersetOf;

// Start of the field ids of the adviser; the number of the field is appended.
const std::string kAdviser = "/EUER/Steuerberater/Mitwirkung/Anfertigung/";

class VorbereitungTest : public PrintTest {
public:
    VorbereitungTest() {
        block.setZeitraum("2025");
        block.setOrdNrArt("S");
        block.setStNr("9198");
        block.setEmpfaengerId("F");
        block.setEmpfaenger("9198");
        // Both modes are set up front, so that evaluation has nothing to log about them and a test
        // can expect an empty log.
        state.globals.setIntVariable(getTESKPRINT2_CONTEXT_PRINT_MODE(), 2);
        state.globals.setStringVariable(kOperatingModeVariable, "2");
    }

    /// The exported texts whose names begin with the prefix.
    Texts prepare(std::string_view prefix = "") {
        // Must come before the evaluation, so that the changes a test made to the block are in the
        // view. The exported variables start empty each time, but the globals persist between
        // calls.
        view();
        FakeVariables exported;
        euer_e77::EUER_E77_Vorbereitung().evaluate(state, given, exported);
        return exported.texts(prefix);
    }

    FakeVariables given{{{"prefix.steuernummer", "Steuernummer "},
                         {"prefix.ordnungsbegriff", "Ordnungsbegriff "},
                         {"mitwirkung.berater", "Mitgewirkt"},
                         {"mitwirkung.telefon.feldid", "Telefon"},
                         {"mitwirkung.telefon.prefixWennNumerisch", "Telefon: "},
                         {"1031_kurz", "Eins. Zwei. Drei."},
                         {"1030_kurz", "Kurz"},
                         {"1030_lang", "Lang"}}};
};

TEST_F(VorbereitungTest, ExportsTheHeaderOfAnAuthenticatedCase) {
    block.setCopyright("Hersteller");
    block.setID("123");
    state.globals.setStringVariable(kEngineVersionVariable, "1, 2, 3, 0");
    // Further exports are allowed here. The engine version "1, 2, 3, 0" is printed as 1.2.3
    // without its last part, and the file name joins year, tax number, "_" and ID. The second and
    // third sentences of "1031_kurz" go to variables of their own, while the first variable holds
    // only "-".
    EXPECT_THAT(prepare(), IsSupersetOf(Texts{
                               {"export.dokument.typ", "FZDoMStB"},
                               {"export.druckmodus", "LIVE"},
                               {"export.meta.copyright", "Hersteller"},
                               {"export.meta.finanzamtname", "München Süd"},
                               {"export.meta.programmversion", "gedruckt mit TesK-Print 1.2.3/annexprobe_tx 43.2.4"},
                               {"export.meta.veranlagungszeitraum.kurzform", "25"},
                               {"export.block103031.beschreibung", "-"},
                               {"export.block103031.beschreibung.2", "Zwei."},
                               {"export.block103031.beschreibung.3", "Drei."},
                               {"steuernummer_oder_ordnungsbegriff_seite2ff", "Steuernummer st/9198"},
                               {"teskprint.output.filename", "20259198_123.pdf"}}));
    EXPECT_EQ(state.globals.getText("export.steuerfall.istSigniert"), "ja");
    EXPECT_THAT(host.lines, IsEmpty());
}

TEST_F(VorbereitungTest, PutsTheAdviserWhereTheDocumentTypeWantsIt) {
    struct Case {
        std::string zeitraum;
        std::string participation;
        bool authenticated;
        Texts fields;
        std::string type;
        Texts adviser;
    };
    const Texts named = {{kAdviser + "E6000028", "Rat"}, {"/EUER/Mitwirkung/E6000028", "Alt"}, {"Telefon", "089"}};
    // For 2025 the authentication decides between FZD and FZDoMStB, and with both the adviser's
    // variables end in "ende". 2022 gives KE and 2021 no type, both without that ending. The name
    // comes from the field under kAdviser, except for 2021, which reads "Alt" from the other path.
    // "089" is numeric and gets the prefix "Telefon: "; "089 1" has a blank and is printed as it
    // is.
    const std::vector<Case> cases = {
        {"2025", "1", false, {}, "FZD", {{"berater", "Mitgewirkt"}, {"ende", "ja"}}},
        {"2025", "2", true, {{"Telefon", "089 1"}}, "FZDoMStB", {{"aufbereiteteTelefonNr.ende", "089 1"}}},
        {"",
         "2",
         true,
         named,
         "FZDoMStB",
         {{"nachname.ende", "Rat"}, {"ende", "ja"}, {"aufbereiteteTelefonNr.ende", "Telefon: 089"}}},
        {"2022", "2", false, named, "KE", {{"nachname", "Rat"}, {"aufbereiteteTelefonNr", "Telefon: 089"}}},
        {"2021", "1", true, named, "", {{"nachname", "Alt"}, {"aufbereiteteTelefonNr", "Telefon: 089"}}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.zeitraum + " " + row.type);
        block.setZeitraum(row.zeitraum);
        block.addWert(first("/EUER/Steuerberater/Mitwirkung/E6000035"), row.participation);
        parameters.sender.authenticated = row.authenticated;
        state.setFields(row.fields);
        EXPECT_EQ(prepare("export.mitwirkung."), row.adviser);
        EXPECT_EQ(prepare()["export.dokument.typ"], row.type);
        // Reads the view made by the last prepare() call. For the types beginning with FZD it
        // gives no Kennzahl any more.
        EXPECT_EQ(state.daten->getKennzahl(first("/EUER/Abw_Zeitraum/E6000302")).empty(), row.type.starts_with("FZD"));
    }
}

TEST_F(VorbereitungTest, NamesTheCaseByItsKindOfOrderNumber) {
    block.addWert(first("/Vorsatz/Ordnungsbegriff"), "OB");
    block.addWert(first("/Vorsatz/Aktenzeichen"), "17");
    const auto lines = [this](std::string_view kind) {
        block.setOrdNrArt(kind);
        return prepare("steuernummer_oder_ordnungsbegriff_seite");
    };
    // Kind "O" prints the order term on the first page and on those after it, with a blank in the
    // "1_sb" line; kind "A" puts the converted file number there.
    EXPECT_EQ(lines("O"), (Texts{{"1", "Ordnungsbegriff OB"}, {"1_sb", " "}, {"2ff", "Ordnungsbegriff OB"}}));
    EXPECT_EQ(lines("A")["1_sb"], "Aktenzeichen: az/17");
    EXPECT_THAT(lines("X"), IsEmpty());
    // One line in all: only the unknown kind "X" is reported, and it exports no such line.
    EXPECT_THAT(host.lines, ElementsAre(StartsWith("4 Weder Steuernummer")));
}

TEST_F(VorbereitungTest, ChoosesTheSignatureTextByTheBescheid) {
    parameters.sender.authenticated = false;
    // Without authentication the text is taken from the 1030 entries. The comparison is exact, so
    // "Ja" does not count as "ja" and gives the short text.
    for (const auto& [bescheid, text] : Texts{{"ja", "Lang"}, {"1", "Lang"}, {"Ja", "Kurz"}}) {
        block.setBescheid(bescheid);
        EXPECT_EQ(prepare()["export.block103031.beschreibung"], text) << bescheid;
    }
}

TEST_F(VorbereitungTest, KeepsSubmittedValuesFromMakingTheFileNameAPath) {
    block.setZeitraum("../");
    block.setStNr("/etc\\x");
    block.setIDEhefrau("a:b\n");
    // Slash, backslash, colon and line feed each become "_": the year turns into ".._", the number
    // into "_etc_x" and the ID into "a_b_", with one "_" as the joint before the ID. The dots
    // stay, since without a separator they lead nowhere.
    EXPECT_EQ(prepare()["teskprint.output.filename"], "..__etc_x_a_b_.pdf");
}

}  // namespace
}  // namespace tesk::quo2::test
