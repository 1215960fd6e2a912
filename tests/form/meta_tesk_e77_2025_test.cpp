/*
 * Pins the generated description of the form: its properties, the number of groups and fields, the
 * keys, the repeat limits and the permitted characters. The tests read the one shared metadata
 * instance and change nothing in it, so their order is free. Many expectations are totals over the
 * list of elements, so an added, lost or retyped field shows up as a changed number.
 */
#include "form/meta_tesk_e77_2025.h"

#include <map>

#include <gmock/gmock.h>

#include "form/generated/field_keys.h"
#include "rulesruntime/formal/enumeration.h"
#include "rulesruntime/formal/formal_errors.h"

namespace tesk_e77_2025 {
namespace {

using namespace vestrarules_54_0;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::Pair;
using testing::ThrowsMessage;

const IMetaDataValidierung& form() {
    return Meta_tesk_e77_2025::getInstance().getValidierung();
}

// Collects names in the order of the element list, which the ElementsAre checks below depend on.
// Groups are skipped before their field metadata is asked for. The views point into the metadata,
// which outlives the tests.
template <class Predicate>
std::vector<std::string_view> fieldsWhere(Predicate matches) {
    std::vector<std::string_view> names;
    for (const FormElement& element : form().getElements()) {
        if (element.isField && matches(form().getMetaFeld(element).getSatz())) {
            names.push_back(element.name);
        }
    }
    return names;
}

TEST(FormMeta, AnswersItsProperties) {
    // A boost::any gives its content back only as the exact type stored, so these casts check the
    // type as well as the value.
    EXPECT_EQ(boost::any_cast<std::string>(Meta_tesk_e77_2025::getProperty("VZ")), "2025");
    EXPECT_EQ(boost::any_cast<std::string>(Meta_tesk_e77_2025::getProperty("BranchUrsprung")), "");
    EXPECT_EQ(boost::any_cast<char>(Meta_tesk_e77_2025::getProperty("Dezimaltrenner")), ',');
    EXPECT_TRUE(boost::any_cast<bool>(Meta_tesk_e77_2025::getProperty("Z47DV")));
    // Property names are case-sensitive: "Datenart" is answered elsewhere in the tests, while the
    // lower-case spelling is refused with this message.
    EXPECT_THAT([] { Meta_tesk_e77_2025::getProperty("datenart"); },
                ThrowsMessage<std::runtime_error>("Der Schlüssel wird nicht unterstützt!"));

    const IMetaDatenartVZApp& meta = Meta_tesk_e77_2025::getInstance();
    EXPECT_EQ(meta.getName(), "tesk_E77_2025_54.0.1");
    EXPECT_NE(boost::any_cast<const IXMLReader*>(meta.getWert("XMLReader")), nullptr);
    EXPECT_NE(boost::any_cast<const IXMLWriter*>(meta.getWert("XMLWriter")), nullptr);
}

TEST(FormMeta, HasAllGroupsAndFieldsOfEachAnnex) {
    std::vector<std::tuple<std::string_view, int, int>> counts;
    for (const FormElement* part : form().getFormParts()) {
        // The binding refers to the tuple just appended. It stays valid through the inner loop
        // because the vector does not grow there.
        auto& [path, groups, fields] = counts.emplace_back(part->path, 0, 0);
        for (const FormElement& element : form().getElements()) {
            (element.isField ? fields : groups) += element.formPart == part ? 1 : 0;
        }
    }
    // The third numbers add up to 1198 fields, the same sum as the format types in the next test.
    // A field moved between annexes changes two rows here but leaves that sum alone.
    const decltype(counts) expected = {{"/EUER", 252, 276}, {"/AVEUER", 51, 192}, {"/SZ", 25, 37},
                                       {"/SE", 240, 250},   {"/AVSE", 52, 197},   {"/ER", 89, 200},
                                       {"/LuF", 16, 27},    {"/Vorsatz", 2, 19}};
    EXPECT_EQ(counts, expected);
}

TEST(FormMeta, HasTheExpectedNumberOfFieldsOfEachFormatType) {
    // The map sorts by enum value, so the expected pairs must follow the order of FormatTyp. A
    // type without fields would be absent, not listed with 0.
    std::map<FormatTyp, int> counts;
    for (const FormElement& element : form().getElements()) {
        if (element.isField) {
            ++counts[getFormatTyp(*form().getMetaFeld(element).getSatz().format)];
        }
    }
    EXPECT_THAT(counts, ElementsAre(Pair(FormatTyp::Zahl, 909), Pair(FormatTyp::String, 231),
                                    Pair(FormatTyp::Datum, 26), Pair(FormatTyp::Ja, 4), Pair(FormatTyp::JaNein, 7),
                                    Pair(FormatTyp::Vordefiniert, 16), Pair(FormatTyp::Enumeration, 5)));
}

TEST(FormMeta, KeysNameTheirFields) {
    // A field name can occur in several annexes, so the generated key carries a suffix:
    // Beteiligter_0 lies in AVSE and Beteiligter_2 in SE.
    EXPECT_EQ(form().getElement(keys::E6000302).path, "/EUER/Abw_Zeitraum/E6000302");
    EXPECT_EQ(form().getElement(keys::Beteiligter_0).path, "/AVSE/Beteiligter");
    EXPECT_EQ(form().getElement(keys::Beteiligter_2).path, "/SE/Beteiligter");
    EXPECT_EQ(keys::Bundesfinanzamtsnummer.number, 1193);
    EXPECT_EQ(form().getFeldNummer("AdresseRueckuebermittlung"), 1197);
}

TEST(FormMeta, PartnerAnnexesRepeatByTheirKey) {
    // There is one limit for each level of the path: 99999 for SE, 1 for both groups below it and
    // 99 for Einz.
    EXPECT_THAT(form().getMaxIndicesContainer("/SE/Sonder_BEin/Dienst_an_Ges/Einz"), ElementsAre(99999, 1, 1, 99));
    EXPECT_THAT(form().getElement("/SE").indexFields, ElementsAre(&form().getElement(keys::Beteiligter_2)));
    EXPECT_EQ(form().getPflichtfeldText("Beteiligter_2"), getFormalErrorText(RuntimeFormalErrorEnum::MandatoryField));
    EXPECT_EQ(form().getMetaFeld("E6300001").getSbKzSachbereich(IndexVector{7, 1, 1}, ""), "50");
    EXPECT_EQ(form().getMetaFeld("E6000302").getSbKzKennzahl(IndexVector{1, 1, 1}, ""), "131");
    EXPECT_EQ(fieldsWhere([](const MetaFeldSatz& satz) { return satz.hierarchyLevel4UsbMapping == 0; }).size(), 644U);
}

TEST(FormMeta, MarksTheFieldsThatAreNotTheSendersToDeliver) {
    EXPECT_THAT(fieldsWhere([](const MetaFeldSatz& satz) { return satz.eingefuegtKennzeichen == "J"; }),
                ElementsAre("Ordnungsbegriff", "TeleNummer", "Bundesfinanzamtsnummer"));
    EXPECT_THAT(fieldsWhere([](const MetaFeldSatz& satz) { return satz.transientField; }),
                ElementsAre("Bundesfinanzamtsnummer"));
    // The suffix s passes a std::string inside the parameter list instead of a pointer to
    // characters.
    const boost::any annotated =
        Meta_tesk_e77_2025::getInstance().getWertParams("ALL_AnnotatedEntities", {"_NO_TRANSFER_FROM_PREV"s});
    // The extra parentheses keep the comma of the map type from splitting the macro argument.
    EXPECT_EQ((boost::any_cast<std::map<std::string, std::string>>(annotated).size()), 1065U);
}

TEST(FormMeta, GroupsTheLegalForms) {
    auto groups =
        boost::any_cast<EnumerationCategoryValues>(form().getMetaFeld("E6000602").getWert("EnumerationCategoryValues"));
    EXPECT_EQ(groups.size(), 36U);
    EXPECT_EQ(groups["150"]["Rechtsformgruppe"], "TID");
    EXPECT_EQ(groups["271"]["Rechtsformgruppe"], "PG");
    EXPECT_EQ(groups["621"]["Rechtsformgruppe"], "KOE");
}

TEST(FormMeta, AllowsTheCharactersOfItsSet) {
    // The ranges are flattened to from, to, from, to, so one comparison covers values, order and
    // number. Both ends belong to a range: 0x0A, 0x0A admits one character. 0xA4 is left out, as
    // it falls between 0xA1 to 0xA3 and 0xA5.
    std::vector<char32_t> bounds;
    for (const Zeichenbereich& range : form().getErlaubteZeichenbereiche()) {
        bounds.insert(bounds.end(), {range.from, range.to});
    }
    const std::vector<char32_t> expected = {0x0A,  0x0A,  0x0D,  0x0D,  0x20,  0x7E,  0xA1,  0xA3,  0xA5,   0xA5,  0xA7,
                                            0xA7,  0xAA,  0xAC,  0xAE,  0xB3,  0xB5,  0xB5,  0xB9,  0xBB,   0xBF,  0xFF,
                                            0x152, 0x153, 0x160, 0x161, 0x178, 0x178, 0x17D, 0x17E, 0x20AC, 0x20AC};
    EXPECT_EQ(bounds, expected);
}

}  // namespace
}  // namespace tesk_e77_2025
