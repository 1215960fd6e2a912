/*
 * Checks the predefined field types, which are chosen by name and carry their own checks.
 * Validation converts the text first if the settings ask for it, lets the check of the type judge
 * it, and reports the message that belongs to the result under the key of the type. Length limits
 * given to the constructor matter for e-mail addresses, as shown against an identification number.
 */
#include "rulesruntime/formal/format_definition_vordefiniert.h"

#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/rulesruntime/formal/format_check.h"
#include "tests/rulesruntime/formal/verifiers/fake_defdaten.h"

namespace vestrarules_54_0 {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Leaves both length limits open, so that the check of the type alone decides.
FormatDefinitionVordefiniert makeFormat(std::string_view typeName) {
    return {kNoLimit, kNoLimit, typeName};
}

TEST(FormatDefinitionVordefiniert, EveryTypeReportsUnderItsOwnKeyWithTheTextOfTheId) {
    struct Case {
        std::string_view typeName;
        std::string_view errorKey;
        std::string_view message;
    };
    FakeDefdaten defdaten;
    for (const Case& row : {
             // The first row names Case because the compiler cannot deduce the element type of the
             // list from bare braces.
             Case{"BIC", "ungueltigeBIC", "Aufbau des angegebenen BIC"},
             {"Bundesfinanzamtsnummer", "ungueltigeBundesfinanzamtsnummer", "als vierstellige Zahl"},
             {"Bundessteuernummer", "ungueltigeBundessteuernummer", "ungültige Bundessteuernummer"},
             {"DATUM_MMJJ", "ungueltigesDatumMMJJ", "Format: MM.JJ"},
             {"DATUM_TTMMJJ", "ungueltigesDatumTTMMJJ", "Format: TT.MM.JJ"},
             {"EMail", "ungueltigeEmail", "Feld '$F$': ungültige E-Mail-Adresse."},
             {"IBAN", "ungueltigeIBAN", "IBAN muss aus"},
             {"IBANinternational", "ungueltigeIBANinternational", "IBAN (International) muss aus"},
             {"IDNr", "ungueltigeIDNummer", "Ungültige Identifikationsnummer"},
             {"Laenderkuerzel", "ungueltigesLaenderkuerzel", "Ungültiges Länderkürzel"},
             {"UStIdNr", "ungueltigeUStIDNr", "mit zwei Großbuchstaben"},
             {"deutscheUStIdNr", "ungueltigeDeutscheUStIDNr", "genau 9 Ziffern"},
             {"Steuernummer", "ungueltigeSteuernummer", "ungültige Steuernummer"},
             {"EinheitswertAktenzeichen", "ungueltigesEinheitswertAktenzeichen", "ungültiges Aktenzeichen"},
             {"StrafAktenzeichen", "ungueltigesStrafAktenzeichen", "Straf-Aktenzeichen"},
             {"WirtschaftsIdentifikationsnummer", "ungueltigeWirtschaftsIdentifikationsnummer", "nach dem Präfix DE"},
             {"WirtschaftsIdentifikationsnummerU", "ungueltigeWirtschaftsIdentifikationsnummerU", "ein Bindestrich"},
         }) {
        // Neither invalid UTF-8 nor 100,000 digits fit one of these types; both must lead to the
        // same finding instead of an exception.
        for (const std::string& text : {std::string("\xFF"), std::string(100'000, '9')}) {
            SCOPED_TRACE(row.typeName);
            FormatCheck check;
            auto context = check.makeContext(text);
            // makeContext() leaves this pointer null, so it has to be set before validate().
            context.defdaten = &defdaten;
            EXPECT_EQ(makeFormat(row.typeName).validate(context), ValidationOutcome::Invalid);
            EXPECT_THAT(check.findings(), ElementsAre(FieldsAre(row.errorKey, testing::HasSubstr(row.message))));
        }
    }
}

TEST(FormatDefinitionVordefiniert, OnlyAValidEMailAddressHasItsLengthTested) {
    const std::string name(285, 'a');
    FormatCheck check;
    check.expect(FormatDefinitionVordefiniert(7, 290, "EMail"),
                 {{name + "@b.de"},
                  {name + "@bc.de", "stringZuLang", "maximal 290 Zeichen"},
                  {name + "@bc.zz", "ungueltigeEmail"},
                  {"a@b.de", "stringZuKurz", "mindestens 7 Zeichen"}});
    // The number has 11 digits and passes in spite of a maximum of 2.
    check.expect(FormatDefinitionVordefiniert(1, 2, "IDNr"), {{"86095742719"}});
}

TEST(FormatDefinitionVordefiniert, ATestIdentificationNumberIsReportedButKept) {
    const auto format = makeFormat("IDNr");
    FormatCheck check;
    // expect() knows Valid and Invalid alone, so this third outcome is checked directly. The
    // finding is reported although the value is kept, and pruefeWert() returns 1 for it where a
    // valid number gives 0.
    EXPECT_EQ(format.validate(check.makeContext("08433173652")), ValidationOutcome::InvalidButKept);
    EXPECT_THAT(check.findings(),
                ElementsAre(FieldsAre("testIDNummer", testing::HasSubstr("nur für den Testbetrieb"))));
    EXPECT_EQ(format.pruefeWert("08433173652", nullptr), 1);
    EXPECT_EQ(format.pruefeWert("86095742719", nullptr), 0);
}

TEST(FormatDefinitionVordefiniert, ConvertsATaxNumberBeforeVerifyingItWhenTheSettingsAsk) {
    const auto format = makeFormat("Steuernummer");
    FakeDefdaten defdaten;
    FormatCheck check(Settings{{"KonvertiereSteuernummer", "j"}});
    // A new context per call also clears the findings of the previous text.
    const auto validate = [&](std::string_view text) {
        auto context = check.makeContext(text);
        context.defdaten = &defdaten;
        return format.validate(context);
    };
    // The presented form becomes 9181081508155, and that is the number the check judges.
    EXPECT_EQ(validate("181/815/08155@91"), ValidationOutcome::Valid);
    // One text has a changed last digit, the other has hyphens for slashes. A number that fails
    // its check and a text that cannot be converted end in the same finding.
    for (const char* text : {"181/815/08156@91", "181-815-08155@91"}) {
        EXPECT_EQ(validate(text), ValidationOutcome::Invalid);
        EXPECT_THAT(check.findings(),
                    ElementsAre(FieldsAre("ungueltigeSteuernummer",
                                          "Feld '$F$': Sie haben eine ungültige Steuernummer angegeben.")));
    }
    // The stored form where the presented one is expected throws instead of giving a finding.
    EXPECT_THROW(validate("9181081508155"), std::runtime_error);
}

// Calls convert() directly, because expectConversion() passes a null pointer in place of the
// defdaten this type is given here.
TEST(FormatDefinitionVordefiniert, ConvertsOnlyWhenTheSettingsAsk) {
    const auto format = makeFormat("Steuernummer");
    FakeDefdaten defdaten;
    const auto asking = makeDarstellung({{"KonvertiereSteuernummer", "j"}});
    EXPECT_EQ(format.convert("9181081508155", asking, Conversion::ToPresentation, &defdaten), "181/815/08155@91");
    EXPECT_EQ(format.convert("181/815/08155@91", asking, Conversion::ToInternal, &defdaten), "9181081508155");
    // An empty text stays empty and is not treated as a failed conversion.
    EXPECT_EQ(format.convert("", asking, Conversion::ToInternal, &defdaten), "");
    EXPECT_EQ(format.convert("9181081508155", makeDarstellung(), Conversion::ToPresentation, &defdaten),
              "9181081508155");
}

// Type names are case-sensitive: "EMail" exists, "Email" does not. The constructor takes the name
// unchecked and the properties can be read; the exception comes with validate() or pruefeWert().
TEST(FormatDefinitionVordefiniert, AnUnknownTypeFailsOnFirstUse) {
    const auto format = makeFormat("Email");
    EXPECT_EQ(getProperty<std::string>(format, "Feldtyp"), "Email");
    // An open limit is published as -1.
    EXPECT_EQ(getProperty<int>(format, "MinLaenge"), -1);
    // The temporary checker lives until the end of the full expression, so the context can refer
    // to it during validate().
    EXPECT_THAT([&] { format.validate(FormatCheck().makeContext("a@b.de")); },
                testing::ThrowsMessage<std::runtime_error>("Ungueltiger Vordefinierter Typ"));
    EXPECT_THROW(format.pruefeWert("a@b.de", nullptr), std::runtime_error);
}

}  // namespace
}  // namespace vestrarules_54_0
