/*
 * Checks that DefdatenSteuernummerImpl carries the answers of the host's definitions over into its
 * own types, and that it throws where the host has no answer.
 */
#include "comp/teskquo2/pipeline/defdaten_steuernummer_impl.h"

#include "tests/comp/teskquo2/pipeline/fake_host.h"

namespace tesk::quo2::test {
namespace {

TEST(DefdatenSteuernummerImpl, CopiesTheAnswersOfTheHost) {
    const FakeDefdaten defdaten;
    const DefdatenSteuernummerImpl definitions(defdaten);

    const auto& format = definitions.getFormatierung(91);
    // The fake gives a different number or letter for each part, so two parts that are mixed up
    // show at once.
    EXPECT_THAT((std::vector{format.getStellenBezirk(), format.getStellenFinanzamt(), format.getStellenZusatz(),
                             format.getStellenUnterscheidung()}),
                ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(format.getPraefix() + format.getTrennerNachFinanzamt() + format.getTrennerNachBezirk()
                  + format.getTrennerVorPruefziffer(),
              "abcd");

    const auto& verfahren = definitions.getPruefziffernverfahren(91, 9181, 815);
    EXPECT_EQ(verfahren.getVerfahren(), "2er-Verfahren");
    // The fake returns the numbers it was asked for as factors, which proves that land, office and
    // district arrive in this order.
    EXPECT_THAT(verfahren.getFaktoren(), ElementsAre(91, 9181, 815));
    EXPECT_THAT(verfahren.getSummanden(), ElementsAre(7));
    // FakeDefdaten appends "0+" to the number of the land, so 91 gives "910+".
    EXPECT_THAT(definitions.getNegativmuster(91), ElementsAre("910+"));
}

TEST(DefdatenSteuernummerImpl, ThrowsForALandThatTheHostDoesNotKnow) {
    const FakeDefdaten defdaten;
    const DefdatenSteuernummerImpl definitions(defdaten);
    // For 99 the fake returns null, which has to become an exception and not a null reference.
    EXPECT_THROW(definitions.getFormatierung(99), std::runtime_error);
    EXPECT_THROW(definitions.getPruefziffernverfahren(99, 9981, 815), std::runtime_error);
}

}  // namespace
}  // namespace tesk::quo2::test
