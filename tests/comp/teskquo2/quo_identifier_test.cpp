/*
 * Checks how identifiers are built, how they are written out for messages, and how one is found
 * from a field name and the metadata of a form.
 */
#include "comp/teskquo2/quo_identifier.h"

#include <limits>

#include <gmock/gmock.h>

#include "form/meta_tesk_e77_2025.h"

namespace tesk::quo2 {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(QUOIdentifier, NeedsAnIndex) {
    EXPECT_THAT([] { QUOIdentifier("/A/B", {}); },
                ThrowsMessage<std::invalid_argument>(StrEq("Es muss immer mindestens ein Index angegeben werden")));
    // A first occurrence has an index 1 for each path element; with false it has one fewer.
    EXPECT_THAT(QUOIdentifier::firstOccurrence("/A/B/C").getIndices(), ElementsAre(1, 1, 1));
    EXPECT_THAT(QUOIdentifier::firstOccurrence("/A/B/C", false).getIndices(), ElementsAre(1, 1));
}

TEST(QUOIdentifier, IsSpelledOutForMessages) {
    struct Case {
        QUOIdentifier identifier;
        std::string_view withIndices;
        std::string_view shortText;
        std::string_view firstElement;
    };
    // Only the first and the last index are written, so {1, 2, 3} on /a/b gives 1 and 3, and
    // elements in between show a star. A last index of -5 becomes 0 in the long form but stays -5
    // in the short one. A single index serves as both ends, as in 7.7, and a name without a slash
    // has no long form.
    const std::vector<Case> cases{
        {{"/Vorsatz/StNr", {1, -5}}, "/Vorsatz[1]/StNr[0]", "StNr/1.-5", "Vorsatz"},
        {{"/a/b", {1, 2, 3}, 4}, "/a[1]/b[3]", "b/1.3@4", "a"},
        {{"/a/b/c/d", {-1, 2}}, "/a[-1]/b[*]/c[*]/d[2]", "d/-1.2", "a"},
        {{"/Vorsatz", {7}, std::numeric_limits<std::int32_t>::min()}, "/Vorsatz[7]", "Vorsatz/7.7@-2", ""},
        {{"Name", {1}}, "", "Name/1.1", ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.shortText);
        EXPECT_EQ(getPfadMitIndizes(row.identifier), row.withIndices);
        EXPECT_EQ(getKurzText(row.identifier), row.shortText);
        EXPECT_EQ(getErstesPfadElement(row.identifier), row.firstElement);
    }
}

TEST(QUOIdentifier, IsFoundByFieldName) {
    const auto& meta = tesk_e77_2025::Meta_tesk_e77_2025::getInstance();
    EXPECT_EQ(getPfadMitIndizes(makeFeldIdentifier("Bescheid", meta)), "/Vorsatz[1]/Rueckuebermittlung[1]/Bescheid[1]");
    // The message of the failed lookup is appended to the caller's own, so the field name appears
    // twice.
    EXPECT_THAT(
        [&] { makeFeldIdentifier("X", meta); },
        ThrowsMessage<std::runtime_error>(StrEq("Es liegen keine entsprechenden Meta-Informationen zum Feld \"X\" vor: "
                                                "Meta-Informationen zum Feld \"X\" koennen nicht geladen werden")));
}

}  // namespace
}  // namespace tesk::quo2
