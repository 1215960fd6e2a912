/*
 * Asks a view of the block for the metadata of fields and for their values. Metadata comes from
 * the form's validator, values from what the test added to the block before taking the view.
 * Unknown fields and keys get a fallback answer and mostly a warning, whereas a failed search by
 * name throws.
 */
#include "comp/teskquo2/print/print_daten.h"

#include "comp/teskquo2/print/print_exceptions.h"
#include "tests/comp/teskquo2/print/fake_engine.h"

namespace tesk::quo2::test {
namespace {

using PrintDatenTest = PrintTest;

TEST_F(PrintDatenTest, AnswersMetaDataAndSuppressesCodesOnRequest) {
    PrintDaten& daten = view();
    const QUOIdentifier start = first("/EUER/Abw_Zeitraum/E6000302");
    EXPECT_EQ(daten.getFeldtyp(start), "Datum");
    EXPECT_EQ(daten.getFormat(start), "TT.MM.");
    // A date has no decimals and answers -1; the field below and an unknown one answer 0.
    EXPECT_EQ(daten.getNachkommastellen(start), -1);
    EXPECT_EQ(daten.getNachkommastellen(first("/SE/Beteiligter")), 0);
    EXPECT_EQ(daten.getSachbereich(start), "15");
    EXPECT_EQ(daten.getKennzahl(start), "131");
    // Acts on the existing view, so the same questions now get empty answers without a warning.
    daten.setSbKzUnterdrueckt(true);
    EXPECT_EQ(daten.getSachbereich(start), "");
    EXPECT_EQ(daten.getKennzahl(start), "");
    EXPECT_THAT(host.lines, IsEmpty());
}

TEST_F(PrintDatenTest, WarnsOfUnknownFieldsUnlessTheyAreInternal) {
    const PrintDaten& daten = view();
    // The internal name gets the empty fallback silently; only "/EUER/Nichts" shows up in the log.
    EXPECT_EQ(daten.getFeldtyp(first("/_Beteiligter_/1")), "");
    EXPECT_EQ(daten.getNachkommastellen(first("/EUER/Nichts")), 0);
    EXPECT_THAT(host.lines, ElementsAre("3 Meta-Informationen zum Feld /EUER/Nichts nicht gefunden"));
}

TEST_F(PrintDatenTest, GivesTheDisplayTextOfDefinedKeysOnly) {
    const PrintDaten& daten = view();
    EXPECT_THAT(daten.getOberflaechenwert("/EUER/Allg/E6000603", "2"), HasSubstr("Gewerbe"));
    // This field returns the key unchanged without a message. For E6000603, "77" is returned too,
    // but with a warning, because keys are defined there and this one is missing.
    EXPECT_EQ(daten.getOberflaechenwert("/EUER/Allg/E6000016", "2"), "2");
    EXPECT_EQ(daten.getOberflaechenwert("/EUER/Allg/E6000603", "77"), "77");
    EXPECT_THAT(host.lines, ElementsAre("3 Schluesselwert '77' ist fuer /EUER/Allg/E6000603 nicht definiert"));
}

TEST_F(PrintDatenTest, FindsValuesByPathAndByName) {
    block.addWert(first("/EUER/Allg/E6000011"), "Erika");
    block.addWert(first("/EUER/Allg/E6000016"), "Muster");
    block.addWert(first("/Vorsatz/Zeitraum"), "2025");
    const PrintDaten& daten = view();

    Lines rest;
    // Starts at the given path and runs on to the end of the block, so "Erika", added earlier, is
    // not visited.
    for (const auto value = daten.createIteratorAt("/EUER/Allg/E6000016"); value->isValid(); value->next()) {
        rest.emplace_back(value->getWert());
    }
    EXPECT_THAT(rest, ElementsAre("Muster", "2025"));
    EXPECT_FALSE(daten.containsWert("/EUER/Allg/E6000017"));
    EXPECT_FALSE(daten.containsWert(""));
    EXPECT_EQ(daten.getWertByName("E6000011"), "Erika");
    // The search by name takes the last part of the path alone, so it must find exactly one field;
    // "E1" finds none.
    EXPECT_THAT([&] { daten.getWertByName("E1"); },
                testing::ThrowsMessage<AbortPrintException>(
                    "Feld \"E1\" ist nicht in Daten vorhanden oder ist nicht eindeutig."));
}

}  // namespace
}  // namespace tesk::quo2::test
