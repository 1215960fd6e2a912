/*
 * Pins the message texts of two lookups. The default one answers to an enum value or to a key with
 * an id and leaves the field placeholders unfilled; the other shortens texts that open with a
 * reference to the field. An unlisted number or pair throws and names the values it was given.
 */
#include "rulesruntime/formal/fehler_lookup.h"

#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vestrarules_54_0 {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

TEST(FehlerLookup, HandsOutTextsWithTheInternalPlaceholders) {
    const DefaultFehlerLookup lookup;
    EXPECT_EQ(lookup.getText(RuntimeFormalErrorEnum::None), "");
    EXPECT_EQ(lookup.getText(RuntimeFormalErrorEnum::FeldLeer),
              "Der Wert des Feldes '$<fieldName>$' darf kein Leerstring sein.");
    EXPECT_EQ(lookup.getText(RuntimeFormalErrorEnum::UngueltigerWert),
              "Das Feld '$Feld$' enthält einen ungültigen Wert.");
    EXPECT_THAT(lookup.getText(RuntimeFormalErrorEnum::SolitaryIndex),
                testing::HasSubstr("für '$<fieldName>.Value$' machen"));
    EXPECT_THAT(lookup.getText(RuntimeFormalErrorEnum::ZahlMitPlus), testing::HasSubstr("Der Wert 0 sowie"));
    // The enum can hold numbers without an enumerator, so the lookup has to meet them itself. The
    // line break belongs to the message.
    EXPECT_THAT([&] { lookup.getText(RuntimeFormalErrorEnum{98}); },
                ThrowsMessage<std::runtime_error>(StrEq("Unbekannte fehlerId '98'\n")));
    EXPECT_THROW(lookup.getText(RuntimeFormalErrorEnum{-1}), std::runtime_error);
}

TEST(FehlerLookup, FindsPredefinedTypesByKeyAndId) {
    const DefaultFehlerLookup lookup;
    // Id 0 yields an empty text even for an unlisted key, where other unlisted pairs throw.
    EXPECT_EQ(lookup.getText("unknown", 0), "");
    EXPECT_EQ(lookup.getText("ungueltigeSteuernummer", 7),
              "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.");
    EXPECT_THAT(lookup.getText("ungueltigeUStIDNr", 903), testing::EndsWith("mindestens 5 Zeichen enthalten."));
    EXPECT_THAT([&] { lookup.getText("ungueltigeUStIDNr", 906); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("Unbekannte Kombination aus errorKey 'ungueltigeUStIDNr' und fehlerId '906'\n")));
}

TEST(FehlerLookup, TheUtilLookupDropsALeadingFieldReference) {
    const UtilFehlerLookup lookup;
    EXPECT_EQ(lookup.getText("ungueltigesEinheitswertAktenzeichen", 1601),
              "Sie haben ein ungültiges Aktenzeichen angegeben.");
    // This sentence names the field after its first words, so nothing is cut off.
    EXPECT_THAT(lookup.getText("ungueltigesDatumMMJJ", 401), testing::StartsWith("Das Datum im Feld"));
}

}  // namespace
}  // namespace vestrarules_54_0
