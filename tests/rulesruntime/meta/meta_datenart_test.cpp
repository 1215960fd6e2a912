/*
 * Checks the meta data of a whole form: the linked element tree, lookups by key and parameter,
 * naming, annotations and the messages for wrong requests. Tests read one shared form and build
 * their own only when they need other records or a constructor that throws. Values come back as
 * boost::any, so a read must name the exact stored type. An empty any stands for a known key
 * without a value, while an undefined key throws.
 */
#include "rulesruntime/meta/meta_datenart.h"

#include <boost/date_time/gregorian/greg_date.hpp>
#include <gmock/gmock.h>

#include "rulesruntime/formal/formal_errors.h"
#include "tests/rulesruntime/meta/small_form.h"

namespace vestrarules_54_0::small_form {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Fields = std::vector<const IMetaFeld*>;

// An unknown name still yields a pointer of the requested type, a null one, so the cast succeeds
// and the test can compare with nullptr. The name goes in as std::string because the parameter
// check asks for that type.
template <class Entity>
const Entity* lookUp(std::string_view key, const std::string& name) {
    return boost::any_cast<const Entity*>(meta().getWertParams(key, {name}));
}

TEST(MetaDatenart, LinksTheElementsIntoATreeWithGroupsBeforeFields) {
    const IMetaDataValidierung& form = meta().getValidierung();
    const FormElement& annex = form.getElement("/Annex");
    const FormElement& amount = form.getElement(FieldKey{8});

    EXPECT_THAT(form.getFormParts(), ElementsAre(form.findElement("/Main"), &annex));
    // The row group precedes both fields.
    EXPECT_THAT(annex.children, ElementsAre(amount.parent, form.findElement("Person_0"), form.findElement("Total")));
    EXPECT_THAT(annex.indexFields, ElementsAre(form.findElement("/Annex/Person")));
    EXPECT_THAT(amount.parent->indexFields, ElementsAre(&amount));
    // The route holds the child position at each level: form part 1 is /Annex, its child 0 the
    // row, and child 0 of that the amount. The limits below follow the same levels, 9 for the
    // annex, 3 for the row and 1 for the field.
    EXPECT_THAT(amount.route, ElementsAre(1, 0, 0));
    EXPECT_THAT(amount.maxIndices, ElementsAre(9, 3, 1));
    EXPECT_EQ(amount.formPart, &annex);
    // An element's id is its position in the list of elements.
    EXPECT_EQ(&form.getElements()[amount.id], &amount);
    EXPECT_EQ(amount.format, form.getFormatDefinition("Total"));
    EXPECT_THROW(form.getElement(FieldKey{9}), std::invalid_argument);
    EXPECT_THROW(form.getElement(FieldKey{}), std::invalid_argument);
}

TEST(MetaDatenart, RefusesARecordOutsideAnyGroup) {
    // Parent /A is present but comes after /A/B, which is enough to be refused, as a group must
    // find its parent already there.
    const std::array lateParent = {MetaContainerSatz{.pfadName = "/A/B"}, MetaContainerSatz{.pfadName = "/A"}};
    const std::array orphan = {MetaFeldSatz{.uniqueName = "F", .pfadName = "/Nowhere/F"}};
    EXPECT_THROW(MetaDatenartVZApp(kBeschreibung, {}, lateParent), std::invalid_argument);
    EXPECT_THROW(MetaDatenartVZApp(kBeschreibung, orphan, kContainer), std::invalid_argument);
}

TEST(MetaDatenart, KeepsNamesPathsAndGroupsApart) {
    EXPECT_EQ(lookUp<IMetaFeld>("MetaFeld", "/Annex/Person"), &field("Person_0"));
    EXPECT_EQ(lookUp<IMetaFeld>("MetaFeldEindeutig", "Person_0"), &field("Person_0"));
    // The unique lookup does not accept a path, although the same path finds the field under
    // MetaFeld.
    EXPECT_EQ(lookUp<IMetaFeld>("MetaFeldEindeutig", "/Annex/Person"), nullptr);
    // Person is the field's plain name without the _0, /Total lacks its group and /Annex is a
    // group, so none of them finds a field.
    for (const char* name : {"Person", "/Total", "/Annex", ""}) {
        EXPECT_EQ(lookUp<IMetaFeld>("MetaFeld", name), nullptr) << name;
    }
    // A group is found only with its leading slash, and the path of a field is not a group.
    for (const char* path : {"Annex", "/Annex/Total"}) {
        EXPECT_EQ(lookUp<IMetaContainer>("MetaContainer", path), nullptr) << path;
    }
}

TEST(MetaDatenart, ExplainsWrongParameters) {
    // The message names the internal key KEY_MetaFeldUnique, not the key that was passed.
    EXPECT_THAT([] { meta().getWert("MetaFeldEindeutig"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("'KEY_MetaFeldUnique' muss ein Parameter")));
    EXPECT_THAT([] { meta().getWertParams("MetaFeld", {}); },
                ThrowsMessage<std::runtime_error>("Anzahl der Parameter muss 1 sein"));
    EXPECT_THAT(
        [] { meta().getWertParams("MetaContainer", {1}); },
        ThrowsMessage<std::runtime_error>("Falscher Datentyp fuer Parameter (erwartet: std::string als Pfadname)."));
    EXPECT_THAT([] { meta().getWertParams("Annotation", {}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("zusaetzlich zum Schluessel")));
    // An undefined key has an exception type of its own, unlike the wrong parameters above.
    EXPECT_THROW(meta().getWert("datenart"), SchluesselNichtDefiniertException);
    EXPECT_THROW(meta().getTableCache(), std::runtime_error);
}

TEST(MetaDatenart, IsNamedAfterItsTaxYearOrElseItsVersion) {
    // The name joins application, data type, tax year and generator version. The form below has no
    // tax year, so its version 7 takes that place: app_T2_7_1.0.
    EXPECT_EQ(meta().getName(), "app_T1_2024_1.0");
    EXPECT_EQ(valueOf<std::string>(meta(), "VZ"), "2024");
    EXPECT_TRUE(meta().getWert("AppVersion").empty());
    EXPECT_EQ(meta().getValidierung().getErsterJanuar(), boost::gregorian::date(2024, 1, 1));

    const MetaDatenartVZApp undated(
        {.generatorVersion = "1.0", .datenart = "T2", .appVersion = "7", .anwendung = "app", .vzBasiert = false}, {},
        {});
    EXPECT_EQ(undated.getName(), "app_T2_7_1.0");
    EXPECT_TRUE(undated.getWert("VZ").empty());
    // Without a tax year the text value is empty, but the number falls back to 2000.
    EXPECT_EQ(undated.getValidierung().getSteuerjahr(), 2000);
    EXPECT_EQ(undated.getValidierung().findElement("/Main"), nullptr);
}

TEST(MetaDatenart, CollectsAnnotationsFromAllEntities) {
    // The second annotation has no text; its presence alone switches off the character check, and
    // only for this form.
    const auto own = std::to_array<Annotation>({{"note", "own"}, {"_kalox.z47.kernel.deactivateLegalCharCheck"}});
    const MetaDatenartVZApp annotated({.annotations = own}, kFelder, kContainer);
    using Texts = std::map<std::string, std::string>;

    // The form's own note is filed under an empty name, those of groups and fields under their
    // paths. The s suffix matters, since boost::any would hold a plain literal as a character
    // pointer and not as std::string.
    EXPECT_EQ(boost::any_cast<Texts>(annotated.getWertParams("ALL_AnnotatedEntities", {"note"s})),
              (Texts{{"", "own"}, {"/Main", "last"}, {"/Main/Text", "last"}}));
    EXPECT_TRUE(annotated.getWertParams("ALL_AnnotatedEntities", {"other"s}).empty());
    // An annotation without text gives an empty string, whereas a missing one gives an empty any.
    EXPECT_EQ(boost::any_cast<std::string>(field("Text").getWertParams("Annotation", {"bare"s})), "");
    EXPECT_TRUE(meta().getWertParams("Annotation", {"note"s}).empty());
    EXPECT_TRUE(annotated.getValidierung().isZeichenpruefungAbgeschaltet());
    EXPECT_FALSE(meta().getValidierung().isZeichenpruefungAbgeschaltet());
}

TEST(MetaContainer, PublishesItsLimitsAndMembers) {
    const IMetaContainer& annex = *lookUp<IMetaContainer>("MetaContainer", "/Annex");
    const IMetaContainer& row = *lookUp<IMetaContainer>("MetaContainer", "/Annex/Row");

    EXPECT_THAT(valueOf<std::vector<const IMetaContainer*>>(annex, "ContainerListe"), ElementsAre(&row));
    EXPECT_THAT(valueOf<Fields>(annex, "FelderListe"), ElementsAre(&field("Person_0"), &field("Total")));
    // This key publishes a pointer to the list, hence the dereference, while FelderListe holds the
    // list itself.
    EXPECT_THAT(*valueOf<const Fields*>(annex, "IndexFields"), ElementsAre(&field("Person_0")));
    EXPECT_EQ(valueOf<const IMetaFeld*>(annex, "USBIndexFeld"), &field("Person_0"));
    // A missing index field is a null pointer inside the any, but a missing MaxUSB leaves the any
    // empty, so callers must test the two differently.
    EXPECT_EQ(valueOf<const IMetaFeld*>(row, "USBIndexFeld"), nullptr);
    EXPECT_EQ(valueOf<int>(annex, "MaxUSB"), 4);
    EXPECT_TRUE(row.getWert("MaxUSB").empty());
    EXPECT_THAT(valueOf<std::vector<int>>(row, "MaxIndices"), ElementsAre(9, 3));
    EXPECT_TRUE(meta().getContainerNachPfad("/Main/Open")->getWert("MaxIndex").empty());
}

TEST(MetaDataValidierung, AnswersForKnownNamesAndHasDefaultsForOthers) {
    const IMetaDataValidierung& form = meta().getValidierung();
    EXPECT_EQ(form.getPfadName("Person_0"), "/Annex/Person");
    EXPECT_EQ(form.getUniqueName("/Annex/Person"), "Person_0");
    // A group has no separate unique name and answers with its path.
    EXPECT_EQ(form.getUniqueName("/Annex"), "/Annex");
    EXPECT_THAT(form.getNamenUnterContainer("/Annex"), ElementsAre("/Annex/Row", "Person_0", "Total"));
    EXPECT_THAT(form.getNamenUnterContainer("/Nowhere"), IsEmpty());
    // This list gives the plain name, not the unique name Person_0 that the lookups above return.
    EXPECT_THAT(form.getUsbIndexFeldNamen(), ElementsAre("Person"));
    // Amount lies in the annex and gets its limit of 4. Text has no such limit and gets the same
    // kNone as an unknown name, so the answer does not tell the two apart.
    EXPECT_EQ(form.getMaxUSB("Amount"), 4);
    EXPECT_EQ(form.getMaxUSB("Text"), IndexCode::kNone);
    EXPECT_EQ(form.getMaxUSB("Nothing"), IndexCode::kNone);
    EXPECT_EQ(form.getMaxZeile("Free"), 7);
    EXPECT_EQ(form.getMaxZeile("Nothing"), 0);
    EXPECT_EQ(form.getPflichtfeldText("Date"), "Datum fehlt");
    // A field without a text of its own falls back to the general message for mandatory fields.
    EXPECT_EQ(form.getPflichtfeldText("Person_0"), getFormalErrorText(RuntimeFormalErrorEnum::MandatoryField));
}

// Unlike the limits above, these lookups throw for an unknown name, each with its own wording.
TEST(MetaDataValidierung, NamesWhatIsNotDefined) {
    const IMetaDataValidierung& form = meta().getValidierung();
    EXPECT_THAT([&] { form.getUniqueName("X"); },
                ThrowsMessage<std::invalid_argument>("Feld <X> in Regelmenge nicht definiert"));
    EXPECT_THAT([&] { form.getPfadName("X"); },
                ThrowsMessage<std::invalid_argument>("Container <X> in Regelmenge nicht definiert"));
    EXPECT_THAT([&] { form.getMetaFeld("X"); },
                ThrowsMessage<std::invalid_argument>("The set of fields does not contain <X>."));
}

}  // namespace
}  // namespace vestrarules_54_0::small_form
