/*
 * Creates print conditions by class name and asks each whether it holds in a fake rendering state.
 * The tests put global variables and, for the field conditions, a current field into that state,
 * then compare the answers of a whole list as one string of digits. Position in the string is
 * position in the list, so lists and expected strings have to change together. The last test takes
 * the field, the service and the variables away and shows which conditions answer false and which
 * throw.
 */
#include "comp/teskquo2/print/expressions/bedingungen.h"

#include "comp/teskquo2/print/print_classes.h"
#include "comp/teskquo2/print/print_exceptions.h"
#include "hostapi/print/variable_names.h"
#include "tests/comp/teskquo2/print/fake_engine.h"

namespace tesk::quo2::test {
namespace {

// The order fixes the digits expected in JudgeTheDocument: "01011" means that the second, fourth
// and fifth of these hold. A name added anywhere but at the end shifts the expected strings.
const Lines kOnDocument = {"fuerFABestimmt", "nichtFuerFABestimmt", "istVorschau", "mitSendAuthVersendet",
                           "istFZDoderKEeU"};
// Digits expected in JudgeTheField follow this order, so "0110110" means that the second, third,
// fifth and sixth conditions hold.
const Lines kOnField = {"hatKennzahl_istSachbereichswechsel",
                        "hatKennzahl_keinSachbereichswechsel",
                        "hatMZI_1",
                        "hatMZI_1_istSachbereichswechsel",
                        "hatUSB",
                        "hatUSB_hatKennzahl",
                        "hatUSB_hatMZI_1_istSachbereichswechsel"};

class BedingungenTest : public PrintTest {
public:
    bool holds(const std::string& name) {
        return factory_.newInstance<Basic_Bedingung>("Bedingung_" + name)->evaluate(state);
    }

    /// A digit for each condition: 1 if it holds.
    std::string answers(const Lines& names) {
        std::string digits;
        for (const std::string& name : names) {
            digits += holds(name) ? '1' : '0';
        }
        return digits;
    }

    // An empty text leaves the variable unset, so an empty cell in a case table stands for a
    // missing variable and not for one that holds an empty text.
    void setGlobal(std::string_view name, const std::string& text) {
        if (!text.empty()) {
            state.globals.setStringVariable(name, text);
        }
    }

private:
    ObjectFactory factory_ = makePrintClassFactory();
};

TEST_F(BedingungenTest, JudgeTheDocument) {
    struct Case {
        std::string betriebsmodus;
        std::optional<std::int32_t> printMode;
        std::string signiert;
        std::string typ;
        std::string datum;
        std::string answers;
    };
    const std::vector<Case> cases = {
        {"client", 2, "nein", "KE", "1.1.", "10000"}, {"client", 2, "ja", "FZDoMStB", "1.1.", "01011"},
        {"client", 2, "ja", "FZD", "", "00001"},      {"client", 2, "", "", "", "00000"},
        {"client", 1, "nein", "KEeU", "", "00101"},   {"client", 1, "nein", "FZD", "", "00001"},
        {"client", {}, "ja", "", "", "00100"},        {"server", 2, "nein", "", "", "00000"},
        {"unbekannt", 1, "ja", "", "", "10100"},      {"", 1, "nein", "", "", "10000"},
    };
    for (std::size_t row = 0; const Case& given : cases) {
        // setGlobal skips empty cells, so without this reset a row would inherit the variables of
        // the row before it.
        state.globals = {};
        setGlobal("export.teskprint.betriebsmodus", given.betriebsmodus);
        setGlobal("export.steuerfall.istSigniert", given.signiert);
        setGlobal("export.dokument.typ", given.typ);
        setGlobal("export.meta.datenuebermittlung.datum", given.datum);
        // The row without a print mode leaves the variable unset, and istVorschau is still
        // expected to hold there.
        if (given.printMode) {
            state.globals.setIntVariable(getTESKPRINT2_CONTEXT_PRINT_MODE(), *given.printMode);
        }
        EXPECT_EQ(answers(kOnDocument), given.answers) << "row " << row;
        ++row;
    }
}

// No document type is set, so the plain condition is false and its negation true. "jA" shows that
// the case of the letters does not matter for the parameter.
TEST_F(BedingungenTest, NegateOnlyForJa) {
    for (const auto& [parameter, expected] : {std::pair{"jA", true}, {"nein", false}}) {
        Bedingung_istFZDoderKEeU condition;
        condition.setParameters({{"negiert", parameter}});
        EXPECT_EQ(condition.evaluate(state), expected);
    }
}

TEST_F(BedingungenTest, JudgeTheField) {
    struct Case {
        FieldFacts field;
        std::string lastSachbereich;
        std::string typ;
        std::string answers;
    };
    const FieldFacts full{.sachbereich = "15", .kennzahl = "131", .mzi = 1, .inUsb = true};
    // With "15" as the field's Sachbereich, a last one of "15" means no change, so the second
    // condition holds and the first does not; "16" counts as a change. Type FZD turns the three
    // hatUSB conditions off although the field has inUsb set.
    const std::vector<Case> cases = {
        {full, "", "KE", "1011111"},
        {full, "15", "KE", "0110110"},
        {full, "16", "FZD", "1011000"},
        {{.sachbereich = "15", .mzi = 2, .inUsb = true}, "", "", "0000100"},
        {{.kennzahl = "131"}, "", "", "0100000"},
    };
    for (const Case& given : cases) {
        state.globals = {};
        setGlobal(getContext_KEY_LETZTER_SB(), given.lastSachbereich);
        setGlobal("export.dokument.typ", given.typ);
        state.current.emplace(given.field);
        EXPECT_EQ(answers(kOnField), given.answers);
    }
}

// The steps build on each other: the field is missing throughout, and the service stays away once
// removed. With type FZD, hatUSB is false without looking at the field, while hatUSB_hatKennzahl
// still needs one and throws.
TEST_F(BedingungenTest, CopeWithAnIncompleteState) {
    EXPECT_FALSE(holds("hatMZI_1"));
    EXPECT_THROW(holds("hatUSB"), IllegalStateException);
    setGlobal("export.dokument.typ", "FZD");
    EXPECT_FALSE(holds("hatUSB"));
    EXPECT_THROW(holds("hatUSB_hatKennzahl"), IllegalStateException);

    state.hasService = false;
    EXPECT_EQ(answers(kOnField), "0000000");
    EXPECT_THAT(host.lines, testing::Each(StartsWith("4 Kann Service ")));

    // getVariables now returns null for both scopes. One condition takes that as "does not hold",
    // the other as an error.
    state.hasVariables = false;
    EXPECT_FALSE(holds("istFZDoderKEeU"));
    EXPECT_THROW(holds("istVorschau"), PrintException);
}

}  // namespace
}  // namespace tesk::quo2::test
