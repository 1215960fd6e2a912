/*
 * Runs one field with six properties through the attendant and checks which of them arrive in the
 * local values of the print state, and under which names. The configuration enters through
 * beginIteration, so that call comes before processItem.
 */
#include "comp/teskquo2/print/property_publisher_attendant.h"

#include "tests/comp/teskquo2/print/fake_engine.h"

namespace tesk::quo2::test {
namespace {

using testing::Key;

class PropertyPublisherTest : public PrintTest {
public:
    void publish(const Texts& configuration) {
        PropertyPublisherAttendant attendant;
        attendant.beginIteration(state, FakeVariables(configuration));
        attendant.processItem(state, FakeField({.properties = {{"Feldkennung", "/SE/Feld"},
                                                               {"Index2", 7},
                                                               {"Wertlaenge", 3U},
                                                               {"Feldformat", "Zahl"},
                                                               {"Farbe", "rot"},
                                                               {"Mzi", {}}}}));
    }
};

TEST_F(PropertyPublisherTest, MapsNamesAndKeepsTypes) {
    publish({{"exportModus", "mapping"}});
    // Three properties arrive under mapped names, with 7 still signed and 3U unsigned. Farbe and
    // Mzi are left out with a log line each, Feldformat without one.
    const decltype(state.locals.values) expected = {
        {"feld.kennung", "/SE/Feld"}, {"feld.index.2", 7}, {"feld.wert.laenge", 3U}};
    EXPECT_EQ(state.locals.values, expected);
    EXPECT_THAT(host.lines, ElementsAre(StartsWith("4 Fehlende Information, worunter die Property [Farbe]"),
                                        "3 Unerwartete Typinformation, Property nicht exportiert: Mzi"));
}

TEST_F(PropertyPublisherTest, PassesNamesThroughByDefault) {
    publish({});
    // Without exportModus the names stay as they are, and Farbe and Feldformat are published too;
    // Mzi still is not.
    EXPECT_THAT(state.locals.values,
                ElementsAre(Key("Farbe"), Key("Feldformat"), Key("Feldkennung"), Key("Index2"), Key("Wertlaenge")));
}

}  // namespace
}  // namespace tesk::quo2::test
