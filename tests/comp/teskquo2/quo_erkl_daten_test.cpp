/*
 * Checks the tax case blocks, whose header setters write ordinary fields that can be read back by
 * path. The plain and the eXML block offer the same setters but keep the values under different
 * paths.
 */
#include "comp/teskquo2/quo_erkl_daten.h"

#include <gmock/gmock.h>

#include "comp/teskquo2/quo_identifier.h"

namespace tesk::quo2 {
namespace {

TEST(QUOErklDaten, HeaderValuesAreFieldsOfTheLayout) {
    QUOErklDaten plain;
    QUOEErklDaten exml;
    // The list type is spelled out because the two pointers differ in type and could not be
    // deduced as one.
    for (QUOErklDaten* const block : std::initializer_list<QUOErklDaten*>{&plain, &exml}) {
        block->setUnterfallart("77");
        block->setAbsOrt("Ulm");
        EXPECT_EQ(block->getUnterfallart(), "77");
        EXPECT_EQ(block->getZeitraum(), "");
    }
    EXPECT_EQ(plain.getWert(QUOIdentifier("/Vorsatzdat/Vorsatzdaten/unterfallart", {1, 1})), "77");
    EXPECT_EQ(plain.getWert(QUOIdentifier("/Vorsatzdat/Vorsatzdaten/AbsOrt", {1, 1})), "Ulm");
    EXPECT_EQ(exml.getWert(QUOIdentifier("/Vorsatz/Unterfallart", {1, 1})), "77");
    EXPECT_EQ(exml.getWert(QUOIdentifier("/Vorsatz/AbsOrt", {1, 1})), "Ulm");
}

TEST(QUOErklDaten, TheOrderTermStandsInForTheTaxNumber) {
    QUOEErklDaten block;
    block.setStNr("number");
    block.addWert(QUOIdentifier("/Vorsatz/Ordnungsbegriff", {1, 1}), "term");
    // Only the exact "S" selects the tax number; lower case, a leading blank or no kind at all
    // gives the order term.
    for (const char* const kind : {"", "O", "s", " S"}) {
        block.setOrdNrArt(kind);
        EXPECT_EQ(block.getStNr(), "term") << kind;
    }
    block.setOrdNrArt("S");
    EXPECT_EQ(block.getStNr(), "number");
}

TEST(QUOErklDaten, AnOccurrenceHasOnePrivateKennnummer) {
    const QUOIdentifier first("/A/B", {1, 1});
    QUOEErklDaten block;
    block.setPrivateKennnummer(first, "one");
    // The indices belong to the key, so a second occurrence of the same path takes a Kennnummer of
    // its own.
    block.setPrivateKennnummer(QUOIdentifier("/A/B", {2, 1}), "two");
    EXPECT_THAT([&] { block.setPrivateKennnummer(first, "again"); },
                testing::ThrowsMessage<PrivateKennnummerFehler>(
                    testing::StrEq("Unter /A/B ist bereits eine private Kennnummer hinterlegt worden")));
    // The refused call has left the first entry in place.
    EXPECT_EQ(block.getPrivateKennnummer(first), "one");
}

}  // namespace
}  // namespace tesk::quo2
