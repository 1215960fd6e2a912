/*
 * Feeds small blocks of repeated rows to reindexForPrint and compares the result with rows worked
 * out by hand. The helper occurrences turns each value into a short text, so one expected string
 * shows the new indices, the delivery number and the content. The first test brings its own form
 * with a numeric key; the second uses the shared small form with nested rows, a default and
 * reference ids.
 */
#include "comp/teskquo2/print/print_order.h"

#include "tests/comp/teskquo2/pipeline/fake_host.h"
#include "tests/comp/teskquo2/pipeline/small_form.h"

namespace tesk::quo2::test {
namespace {

constexpr FormatParameterSatz kNumber = ZahlFormatSatz{};
constexpr auto kPartnerGroups = std::to_array<MetaContainerSatz>({
    {.pfadName = "/SE", .maxIndex = 99, .indexFields = "Nr"},
    {.pfadName = "/SEX"},
});
// Name alone sets hierarchyLevel4UsbMapping, and its results alone carry the partner's number; Nr
// and Frei stay at -2.
constexpr auto kPartnerFields = std::to_array<MetaFeldSatz>({
    {.uniqueName = "Nr", .pfadName = "/SE/Nr", .format = &kNumber, .indexField = true},
    {.uniqueName = "Name", .pfadName = "/SE/Name", .format = &kText, .hierarchyLevel4UsbMapping = 0},
    {.uniqueName = "Frei", .pfadName = "/SEX/Frei", .format = &kText},
});

/// "indices@usb=value" for each occurrence of the path, by indices.
Lines occurrences(const ValueMap& values, std::string_view path) {
    Lines found;
    for (ValueMap::Cursor value(values); value.isValid(); value.next()) {
        const IIdentifier& identifier = value.getIdentifier();
        if (identifier.getPath() == path) {
            std::string text;
            for (const std::int32_t index : identifier.getIndices()) {
                text += std::to_string(index);
            }
            found.push_back(text + "@" + std::to_string(identifier.getLieferung()) + "="
                            + std::string(value.getWert()));
        }
    }
    // The texts are sorted as strings, which matches the order of the indices while these have one
    // digit; "101" would come before "21".
    std::ranges::sort(found);
    return found;
}

TEST(PrintOrder, SortsPartnersByNumberAndLosesNone) {
    struct Case {
        Lines keys;
        Lines names;
    };
    // Equal numbers keep their order, with 07 counting as 7. In the last case 5 comes first and a,
    // b, d follow in their old order: "x" and 99999999999, which exceeds 32 bits, give -2, while
    // the row without a key gives 3, its new position.
    const std::vector<Case> cases = {
        {{"10", "9", "2"}, {"11@2=c", "21@9=b", "31@10=a"}},
        {{"7", "07", "3", "7"}, {"11@3=c", "21@7=a", "31@7=b", "41@7=d"}},
        {{"x", "", "5", "99999999999"}, {"11@5=c", "21@-2=a", "31@3=b", "41@-2=d"}},
    };
    const MetaDatenartVZApp meta(kSmallForm, kPartnerFields, kPartnerGroups);
    for (const auto& [keys, names] : cases) {
        QUODaten block;
        block.addWert(first("/SEX/Frei"), "free");
        for (std::int32_t row = 1; const std::string& key : keys) {
            if (!key.empty()) {
                block.addWert(QUOIdentifier("/SE/Nr", {row, 1}), key);
            }
            // The letter records the original row, so "11@2=c" says that the third row has become
            // the first.
            block.addWert(QUOIdentifier("/SE/Name", {row, 1}), std::string(1, static_cast<char>('a' + row - 1)));
            ++row;
        }
        const PrintValues values = reindexForPrint(block, meta.getValidierung());
        EXPECT_EQ(occurrences(values.werte, "/SE/Name"), names);
        EXPECT_THAT(occurrences(values.werte, "/SE/Nr"), testing::Each(HasSubstr("@-2=")));
        EXPECT_THAT(occurrences(values.werte, "/SEX/Frei"), ElementsAre("11@-2=free"));
    }
}

TEST(PrintOrder, SortsNestedRowsByTextAndEnumerationWithDefaultsAndReferences) {
    QUODaten block;
    // These keys compare as text, so "10" comes before "9" and the second partner becomes the
    // first.
    block.addWert(QUOIdentifier("/SE/Beteiligter", {1, 1}), "9");
    block.addWert(QUOIdentifier("/SE/Beteiligter", {2, 1}), "10");
    block.addWert(QUOIdentifier("/SE/Zeile/Art", {1, 1, 1}), "special");
    block.addWert(QUOIdentifier("/SE/Zeile/Art", {2, 1, 1}), "special");
    block.addWert(QUOIdentifier("/SE/Zeile/Betrag", {1, 1, 1}), "a");
    block.addWert(QUOIdentifier("/SE/Zeile/Betrag", {1, 2, 1}), "b");
    block.addWert(QUOIdentifier("/SE/Zeile/Betrag", {2, 1, 1}), "c");
    block.getRabeDaten().setReferenzId(QUOIdentifier("/SE/Zeile/Betrag", {1, 2, 1}), "ref");
    // No value exists at these indices, so this reference is missing from the result.
    block.getRabeDaten().setReferenzId(QUOIdentifier("/SE/Zeile/Betrag", {5, 1, 1}), "without a value");

    const PrintValues values = reindexForPrint(block, SmallForm().meta.getValidierung());

    // Both "special" rows end at inner index 2 and the "plain" one at 1, even though c is the sole
    // row of its partner.
    EXPECT_THAT(occurrences(values.werte, "/SE/Zeile/Betrag"), ElementsAre("121@-2=c", "211@-2=b", "221@-2=a"));
    EXPECT_THAT(occurrences(values.werte, "/SE/Zeile/Art"), Contains("211@-2=plain"));
    EXPECT_THAT(occurrences(values.referenzIds, "/SE/Zeile/Betrag"), ElementsAre("211@-2=ref"));
    // The source block keeps its old indices, and the default "plain" is not written back to it.
    EXPECT_EQ(block.getWert(QUOIdentifier("/SE/Zeile/Betrag", {1, 1, 1})), "a");
    EXPECT_EQ(block.getWert(QUOIdentifier("/SE/Zeile/Art", {1, 2, 1})), "");
}

}  // namespace
}  // namespace tesk::quo2::test
