/*
 * Runs the base fixation over a fake state and reads back the text variables it exports. `given`
 * is the input, `exported` the output, and the state's globals are both, since the operating mode
 * is written back there. Some tests run the whole evaluation, which needs a view of the block; the
 * others call single static helpers on fields that hold their own ids, so an expected text shows
 * which fields were taken and in what order.
 */
#include "comp/teskquo2/print/fixations/base_fixation2.h"

#include "hostapi/print/print_exception.h"
#include "tests/comp/teskquo2/print/fake_engine.h"

namespace tesk::quo2::test {
namespace {

using namespace businesslogic;

class BaseFixationTest : public PrintTest {
public:
    // Evaluation throws while state.daten is null, so each test starts with a view in place.
    BaseFixationTest() { view(); }

    Texts evaluate(std::string_view prefix = "") {
        // Clears the output first, so the result holds only what this run exported. Globals are
        // not cleared and carry over to the next run.
        exported = {};
        BaseFixation2().evaluate(state, given, exported);
        return exported.texts(prefix);
    }

    /// Begins anew with these fields, each of which holds its own id.
    void fillFields(const Lines& ids) {
        // Assigns to the existing object instead of making a new one, because `sender` goes on
        // writing into it.
        exported = {};
        state.fields.clear();
        for (const std::string& id : ids) {
            state.fields[id] = {.wert = id};
        }
    }

    FakeVariables given{Texts{{"absender.prefix.telefonnr", "Tel. "}}};
    FakeVariables exported;
    // Declared last because it is built from the two members above. The 2 ends up in the names
    // "export.absender.2." and "Von" in their "ueberschrift".
    SenderBlock sender{state, given, exported, 2, "Von"};
};

TEST_F(BaseFixationTest, TellsModesAndTestCases) {
    EXPECT_EQ(evaluate()["export.druckmodus"], "UNKNOWN");
    EXPECT_EQ(state.globals.getText("export.teskprint.betriebsmodus"), "client");
    // The exact list covers just the one run above, so it has to be checked before the loops
    // evaluate again.
    EXPECT_THAT(host.lines, ElementsAre(StartsWith("3 Betriebsmodus per Variable"), "4 Unbekannter Druckmodus"));

    // A number without a mode of its own, such as 7, gives UNGUELTIG, whereas the missing variable
    // above gave UNKNOWN.
    for (const auto& [number, code] : {std::pair{1, "PREVIEW"}, {3, "DEBUG"}, {7, "UNGUELTIG"}}) {
        state.globals.setIntVariable(getTESKPRINT2_CONTEXT_PRINT_MODE(), number);
        EXPECT_EQ(evaluate()["export.druckmodus"], code);
    }
    for (const auto& [number, mode] : Texts{{"1", "server"}, {"2", "client"}, {"x", "unbekannt"}}) {
        // Replacing the globals also removes the mode written by the run before, so the text
        // checked below comes from this run.
        state.globals = FakeVariables(Texts{{"tesk.betriebsmodus", number}});
        evaluate();
        EXPECT_EQ(state.globals.getText("export.teskprint.betriebsmodus"), mode);
    }
    for (const auto& [marker, isTest] :
         Texts{{"", "nein"}, {"0", "nein"}, {"000000000", "nein"}, {"000000001", "ja"}}) {
        // Changed without a new view: the one from the constructor sees the new marker. Markers
        // made only of zeros do not count as a test case.
        parameters.sender.testmerker = marker;
        EXPECT_EQ(evaluate()["export.steuerfall.istTestfall"], isTest) << marker;
    }
}

TEST_F(BaseFixationTest, ExportsTheTransmissionTime) {
    // Serves as the parameters and as their own sender, so a single object can supply the time.
    // "20260304050607" is split into 04.03.2026 and 05:06:07.
    struct Transmitted : FakeParameters, FakeSender {
        const ISenderInfo& getSenderInfo() const override { return *this; }
        std::string getUebermittlungszeitpunkt() const override { return "20260304050607"; }
    };
    EXPECT_THAT(evaluate("export.meta.datenuebermittlung."), IsEmpty());
    const Transmitted transmitted;
    PrintDaten daten(block, 0, 1, form().getMetaDatenartVZApp(), transmitted, "", defdaten);
    // The state does not own this local, which has to outlive the evaluation below.
    state.daten = &daten;
    EXPECT_EQ(evaluate("export.meta.datenuebermittlung."), (Texts{{"datum", "04.03.2026"}, {"zeit", "05:06:07"}}));
}

TEST_F(BaseFixationTest, ExportsListedFieldsAndInDebugModeDebugFields) {
    // A and B are listed as required, C as optional. B has no field and is exported as an empty
    // text; C has none either and is left out altogether.
    given = FakeVariables(
        {{"prefix.feldvariablen", "f."}, {"feldvariablen.feldids", "A,B"}, {"feldvariablen.feldids.optional", "C"}});
    state.setFields({{"A", "a"}});
    // The property's value, "f.D", names the variable to export to, not the field id. The first
    // comparison lists A and B alone, so D must stay away until print mode 3 is set.
    state.fields["TeskPrintDebugVariable.1"] = {.wert = "d", .properties = {{"TeskPrintDebugVariable", "f.D"}}};
    EXPECT_EQ(evaluate("f."), (Texts{{"A", "a"}, {"B", ""}}));
    state.globals.setIntVariable(getTESKPRINT2_CONTEXT_PRINT_MODE(), 3);
    EXPECT_EQ(evaluate("f.")["D"], "d");
}

TEST_F(BaseFixationTest, NeedsDataAndVariables) {
    state.hasVariables = false;
    EXPECT_THROW(evaluate(), PrintException);
    // Restored so that the second exception can come only from the missing data.
    state.hasVariables = true;
    state.daten = nullptr;
    EXPECT_THROW(evaluate(), PrintException);
}

// The given variables map each part of a name to a field id. One part is enough for a person, but
// N2 without N1 or V1 exports nothing and logs the one message checked at the end.
TEST_F(BaseFixationTest, JoinsTheTaxpayersNames) {
    given = FakeVariables({{"feldid.stpfl1.nachname", "N1"},
                           {"feldid.stpfl1.vorname", "V1"},
                           {"feldid.stpfl2.nachname", "N2"},
                           {"feldid.stpfl2.vorname", "V2"}});
    const std::vector<std::pair<Lines, std::optional<std::string>>> cases = {
        {{"N1", "V1", "N2", "V2"}, "N1 V1 und N2 V2"}, {{"V1", "V2"}, "V1 und V2"}, {{"N1"}, "N1"}, {{"N2"}, {}}};
    for (const auto& [fields, names] : cases) {
        fillFields(fields);
        BaseFixation2::exportTaxpayerNames(state, given, exported);
        // Reads the optional, since a missing variable must be told apart from an empty text.
        EXPECT_EQ(exported.getStringVariable("export.steuernamen"), names);
    }
    EXPECT_THAT(host.lines, ElementsAre(HasSubstr("Entweder >N1< oder >V1<")));
}

TEST_F(BaseFixationTest, NamesPeriodsAndTaxNumbers) {
    // "03" and "12" name months and "44" the fourth quarter, while "19" gives the whole year. The
    // unknown "45" leaves only the blank and the year.
    for (const auto& [code, text] : Texts{{"", "Kalenderjahr 2025"},
                                          {"03", "März 2025"},
                                          {"12", "Dezember 2025"},
                                          {"19", "Kalenderjahr 2025"},
                                          {"44", "4. Kalendervierteljahr 2025"},
                                          {"45", " 2025"}}) {
        BaseFixation2::exportRegistrationPeriod(exported, "v", "2025", code);
        EXPECT_EQ(exported.getText("v"), text);
    }
    EXPECT_TRUE(BaseFixation2::exportTaxNumber(printDefdaten, "1", given, exported, "v"));
    EXPECT_FALSE(BaseFixation2::exportTaxNumber(printDefdaten, "bad", given, exported, "v"));
    // The failed call for "bad" returns false and leaves the variable as the call before it set
    // it.
    EXPECT_EQ(exported.getText("v"), "st/1");
}

TEST_F(BaseFixationTest, ComposesASenderFromAddressFields) {
    // The ids double as values. "007" stands for the house number, so that "str 7 zus" proves the
    // leading zeros are dropped.
    const SenderAddressFields ids{"n1",   "n2",   "n3",   "str",  "007",  "zus",  "plzA", "ort",
                                  "ortB", "plzB", "fach", "plzF", "ortC", "plzC", "tel"};
    // The postal code that is filled decides the address. plzA goes with the street even though a
    // post box is given; plzF takes "Postfach fach" instead of the street; plzB prints ort and
    // ortB; plzC prints ortC and drops ort.
    const std::vector<std::pair<Lines, Texts>> cases = {
        {{"n1", "str", "007", "zus", "plzA", "ort", "fach", "tel"},
         {{"name", "n1 "}, {"strasseMitHausNr", "str 7 zus"}, {"plzort", "plzA ort"}, {"telefonnr", "Tel. tel"}}},
        {{"n3", "plzB", "ort", "ortB"}, {{"name", "n3"}, {"plzort", "plzB ort ortB"}}},
        {{"n1", "n2", "n3", "plzC", "ort", "ortC"}, {{"name", "n1 n2 n3"}, {"plzort", "plzC ortC"}}},
        {{"n3", "str", "fach", "plzF", "ort"},
         {{"name", "n3"}, {"strasseMitHausNr", "Postfach fach"}, {"plzort", "plzF ort"}}},
    };
    // Copies each row, because the heading common to all of them is added to the expected texts.
    for (auto [fields, expected] : cases) {
        fillFields(fields);
        EXPECT_TRUE(BaseFixation2::exportSenderAddress(sender, ids));
        expected["ueberschrift"] = "Von";
        EXPECT_EQ(exported.texts("export.absender.2."), expected);
    }
    // n2 alone is not enough for a sender: the call returns false and exports nothing, not even
    // the heading.
    fillFields({"n2"});
    EXPECT_FALSE(BaseFixation2::exportSenderAddress(sender, ids));
    EXPECT_THAT(exported.texts(), IsEmpty());

    // The missing street is still exported, as an empty text, while the missing mail field leaves
    // no variable. Without a postal code the place has no blank in front.
    fillFields({"n", "ort", "tel"});
    BaseFixation2::exportSenderFromFields(sender, {"n", "str", "plz", "ort", "tel", "mail"});
    EXPECT_EQ(exported.texts("export.absender.2."), (Texts{{"ueberschrift", "Von"},
                                                           {"name", "n"},
                                                           {"strasseMitHausNr", ""},
                                                           {"plzort", "ort"},
                                                           {"telefonnr", "Tel. tel"}}));
}

TEST_F(BaseFixationTest, ComposesASenderFromSuffixes) {
    Lines numbers;
    for (int number = 1; number <= 33; ++number) {
        numbers.push_back(std::to_string(number));
    }
    SenderSuffixes suffixes;
    // Each suffix equals its position counted from 1, so field "f14" is reached through the
    // fourteenth entry. The copy does not check bounds: the target needs room for all 33.
    std::ranges::copy(numbers, suffixes.begin());
    struct Case {
        std::int32_t kind;
        Lines fields;
        Texts expected;
    };
    // The kind selects which suffixes make up the name, street and place, and fields of other
    // kinds are ignored: kind 0 skips f22, kind 2 skips f5. The order is not numeric either, as
    // kind 2 prints "f24 f22 f23".
    const std::vector<Case> cases = {
        {0,
         {"f1", "f4", "f5", "f9", "f10", "f12", "f14", "f15", "f22"},
         {{"name", "f1 f4 f5"}, {"strasseMitHausNr", "f10 f12"}, {"plzort", "f14 f15"}, {"email", "f9"}}},
        {2,
         {"f2", "f5", "f19", "f22", "f23", "f24"},
         {{"name", "f2"}, {"strasseMitHausNr", "f19"}, {"plzort", "f24 f22 f23"}}},
        {3, {"f5", "f31", "f33"}, {{"name", "f5"}, {"strasseMitHausNr", "Postfach f33"}, {"plzort", "f31"}}},
        {4, {"f5"}, {}},
    };
    for (Case row : cases) {
        fillFields(row.fields);
        // Kind 4 yields no sender and returns false, yet the heading is exported, unlike in
        // exportSenderAddress.
        EXPECT_EQ(BaseFixation2::exportSender(sender, row.kind, "f", suffixes), !row.expected.empty());
        row.expected["ueberschrift"] = "Von";
        EXPECT_EQ(exported.texts("export.absender.2."), row.expected);
    }
}

}  // namespace
}  // namespace tesk::quo2::test
