/*
 * Checks what one field publishes and does: its properties by key, value lengths, codes for an
 * occurrence, validation of a value and conversion between two written forms. Properties come back
 * as boost::any, so the type named in each cast is part of what is checked; int, char and bool do
 * not stand in for one another. The fields belong to one shared form, and the presentation
 * settings are passed in with each call.
 */
#include "rulesruntime/meta/meta_feld.h"

#include <gmock/gmock.h>

#include "rulesruntime/formal/enumeration.h"
#include "rulesruntime/meta/formal_ungueltig_exception.h"
#include "tests/rulesruntime/meta/small_form.h"

namespace vestrarules_54_0::small_form {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;
using Texts = std::map<std::string, std::string>;

TEST(MetaFeld, PublishesItsRecordInTheTypeOfEachKey) {
    const IMetaFeld& person = field("Person_0");
    // Pins the number of keys, so adding or removing one shows up here.
    EXPECT_EQ(person.getSchluessel().size(), 34U);
    EXPECT_EQ(valueOf<std::string>(person, "Name"), "Person");
    EXPECT_EQ(valueOf<std::string>(person, "UniqueName"), "Person_0");
    EXPECT_EQ(valueOf<int>(person, "Validierung"), 6);
    EXPECT_EQ(valueOf<char>(person, "DezimalTrenner"), ',');
    EXPECT_TRUE(valueOf<bool>(person, "IndexField"));
    // Total lies in the annex that is keyed by Person_0 and therefore names that field; the index
    // field itself answers null.
    EXPECT_EQ(valueOf<const IMetaFeld*>(field("Total"), "IndexFieldRequired4SbKzQuery"), &person);
    EXPECT_EQ(valueOf<const IMetaFeld*>(person, "IndexFieldRequired4SbKzQuery"), nullptr);
    EXPECT_EQ(valueOf<Texts>(field("Text"), "Annotation"), (Texts{{"bare", ""}, {"note", "last"}}));
    EXPECT_THAT(valueOf<std::vector<int>>(field("Amount"), "MaxIndices"), ElementsAre(9, 3, 1));
    EXPECT_THAT(valueOf<std::vector<int>>(field("Free"), "MaxIndices"), ElementsAre(1, 7));
}

TEST(MetaFeld, TellsAKeyWithoutAValueFromAnUnknownKey) {
    // A field knows these keys but has no value for them here, so the any is empty. MaxIndex is a
    // key of groups and throws on a field.
    for (const char* key : {"InterneNr", "Annotation", "SbKzRepetition1", "CustomErrorMessageForRequired", "Format"}) {
        EXPECT_TRUE(field("Yes").getWert(key).empty()) << key;
    }
    EXPECT_THAT([] { field("Yes").getWert("MaxIndex"); },
                ThrowsMessage<SchluesselNichtDefiniertException>(
                    "Unbekannter Schluessel 'MaxIndex' beim Zugriff auf die Metadatenschnittstelle."));
}

TEST(MetaFeld, LengthsFollowTheFormatAndThePresentation) {
    struct Case {
        std::string_view field;
        MetaParameters parameters;
        int min;
        int max;
    };
    // With optional zeros, 1.1.2024 has 8 characters and 01.01.2024 has 10, which gives the limits
    // of the last case.
    const Texts shortDates = {
        {"DatumNullenOptional", "j"}, {"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}};
    // Lengths count characters, not bytes: gewählt is 7 although ä takes two bytes in UTF-8. Yes
    // considers only the text for true and ignores nein, YesNo spans ja to nein, and Text ignores
    // these settings altogether.
    const Case cases[] = {
        {"Person_0", {}, 1, 3},
        {"Text", {}, 2, 4},
        {"Text", {Texts{{"WertWahr", "jawohl"}}}, 2, 4},
        {"Yes", {Texts{}}, 1, 1},
        {"Yes", {Texts{{"WertWahr", "gewählt"}, {"WertFalsch", "nein"}}}, 7, 7},
        {"YesNo", {Texts{{"WertWahr", "ja"}, {"WertFalsch", "nein"}}}, 2, 4},
        {"Date", {shortDates}, 8, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(boost::any_cast<int>(field(c.field).getWertParams("MinLaenge", c.parameters)), c.min) << c.field;
        EXPECT_EQ(boost::any_cast<int>(field(c.field).getWertParams("MaxLaenge", c.parameters)), c.max) << c.field;
    }
    EXPECT_THAT([] { field("Yes").getWertParams("MinLaenge", {1}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("erwartet: DarstellungsInformation")));
    EXPECT_THAT(([] {
                    // The presentation may be left out, as the first cases do, but not given
                    // twice.
                    field("Yes").getWertParams("MinLaenge", {Texts{}, Texts{}});
                }),
                ThrowsMessage<std::runtime_error>(HasSubstr("hoechstens 1")));
}

TEST(MetaFeld, AnEnumerationAlwaysHasAnErrorTextAndEveryFieldHasCategories) {
    EXPECT_THAT(valueOf<std::string>(field("Person_0"), "Fehlertext"), HasSubstr("Wert"));
    // Date is no enumeration, yet the key holds an empty collection rather than an empty any, so
    // the cast succeeds.
    EXPECT_TRUE(valueOf<EnumerationCategoryValues>(field("Date"), "EnumerationCategoryValues").empty());
}

TEST(MetaFeld, FindsTheCodeOfAnOccurrence) {
    struct Case {
        std::string_view field;
        IndexVector indices;
        std::string_view indexValue;
        std::string_view expected;
    };
    // The expected text joins both code parts with a slash, so a lone slash means that no code was
    // found. For Total the index value decides: A gives 10/100 even at index 5. For Amount the row
    // index decides: 2 has a code and 1 has none. An unexpected index value, an annex index of 10
    // or 0 outside the limits 1 to 9, or a missing index finds nothing.
    const Case cases[] = {
        {"Total", {5, 1}, "A", "10/100"}, {"Total", {1, 1}, "Bär", "20/200"},  {"Total", {1, 1}, "", "/"},
        {"Total", {1, 1}, "C", "/"},      {"Amount", {7, 2, 1}, "", "30/302"}, {"Amount", {7, 1, 1}, "", "/"},
        {"Amount", {7, 2, 1}, "A", "/"},  {"Amount", {10, 2, 1}, "", "/"},     {"Amount", {0, 2, 1}, "", "/"},
        {"Amount", {1, 2}, "", "/"},      {"Text", {1, 1}, "", "/"},
    };
    for (const Case& c : cases) {
        const IMetaFeld& feld = field(c.field);
        EXPECT_EQ(std::string(feld.getSbKzSachbereich(c.indices, c.indexValue)) + "/"
                      + std::string(feld.getSbKzKennzahl(c.indices, c.indexValue)),
                  c.expected)
            << c.field << testing::PrintToString(c.indices) << c.indexValue;
    }
    // The map is keyed by indices; the values A and Bär of the cases above appear as first index 1
    // and 2.
    EXPECT_EQ(valueOf<SbKzMap>(field("Total"), "SbKz"), (SbKzMap{{{1, 1}, {"10", "100"}}, {{2, 1}, {"20", "200"}}}));
}

TEST(MetaFeld, ChecksASingleValue) {
    EXPECT_TRUE(boost::any_cast<bool>(field("Total").getWertParams("Validierung", {"1,50"s})));
    EXPECT_THAT([] { field("Total").getWertParams("Validierung", {"1.50"s}); },
                ThrowsMessage<std::runtime_error>("Der Wert '1.50' ist fuer das Feld '/Annex/Total' nicht gueltig."));
    // The answer has another type here: a ValidType instead of a bool, so a cast to bool would
    // throw.
    EXPECT_EQ(boost::any_cast<ValidType>(field("TaxNumber").getWertParams("Validierung", {"x"s})),
              ValidType::Unchecked);
    EXPECT_THROW(field("Total").getWertParams("Validierung", {}), std::runtime_error);
    // A parameter of the wrong type fails in the cast, not with the runtime error of a missing
    // one.
    EXPECT_THROW(field("Total").getWertParams("Validierung", {1}), boost::bad_any_cast);
}

TEST(MetaFeld, ConvertsOnlyWhatIsValidInTheFormThatItComesFrom) {
    DarstellungsParameter settings;
    settings.setParameter("DezimalTrenner", ".");
    const IMetaFeld& total = field("Total");

    // The field writes a decimal comma, the settings a point. True converts from the field's form
    // to that of the settings, false the other way, and the value must be valid in the form it
    // comes from. So 1.50 is refused with true and 1,50 with false.
    EXPECT_EQ(total.konvertiereWert("1,50", settings, true, nullptr), "1.50");
    EXPECT_EQ(total.konvertiereWert("1.50", settings, false, nullptr), "1,50");
    EXPECT_THROW(total.konvertiereWert("1.50", settings, true, nullptr), FormalUngueltigException);
    EXPECT_THAT([&] { total.konvertiereWert("1,50", settings, false, nullptr); },
                ThrowsMessage<FormalUngueltigException>(AllOf(
                    StartsWith("Der Wert '1,50' ist mit der gegebenen Darstellungsinformation formal ungueltig: "),
                    HasSubstr("/[]/Total[1]"))));
    EXPECT_EQ(field("Free").konvertiereWert("too long", settings, false, nullptr), "too long");
}

}  // namespace
}  // namespace vestrarules_54_0::small_form
