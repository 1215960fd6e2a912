/*
 * Checks the compressed print template against the form's metadata and against known totals. The
 * fixture unpacks and parses it for each test, and the tests then gather attribute values from the
 * whole tree or from one annex. Comparing plain counts with counts of distinct values tells
 * whether identifiers are repeated.
 */
#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "form/meta_tesk_e77_2025.h"
#include "form/resources.h"
#include "host/print/xml_node.h"
#include "util/compression.h"
#include "util/xml/xerces_session.h"

namespace tesk_e77_2025 {
namespace {

using tesk::host::XmlNode;
using testing::ElementsAre;

/// The attribute of all elements below `node` that have it.
std::vector<std::string> collect(const XmlNode& node, std::string_view attribute) {
    // The node's own attribute is not included. A child comes before its descendants, and
    // duplicates are kept, so callers that want distinct values must reduce the list themselves.
    std::vector<std::string> values;
    for (const XmlNode& child : node.children) {
        if (child.has(attribute)) {
            values.emplace_back(child.get(attribute));
        }
        std::ranges::move(collect(child, attribute), std::back_inserter(values));
    }
    return values;
}

std::set<std::string> distinct(const std::vector<std::string>& values) {
    return {values.begin(), values.end()};
}

class PrintTemplate : public testing::Test {
protected:
    // Must stay declared before the tree: members are initialised in this order, and parsing needs
    // a running Xerces session.
    tesk::util::xml::XercesSession session_;
    const XmlNode root_ =
        tesk::host::parseXml(tesk::util::uncompress(printTemplate().compressed, printTemplate().inflatedSize).text);
};

TEST_F(PrintTemplate, IsThatOfTheDataType) {
    const auto& form = Meta_tesk_e77_2025::getInstance().getBeschreibung();
    EXPECT_EQ(root_.name, "teskprint");
    EXPECT_EQ(root_.get("kv-datenart"), form.datenart);
    EXPECT_EQ(root_.get("kv-veranlagungszeitraum"), form.appVersion);
    EXPECT_EQ(root_.get("kv-label"), form.version);
}

TEST_F(PrintTemplate, HasABlockForEveryPrintedGroupAndALineForEveryPrintedField) {
    using Annex = std::tuple<std::string_view, std::size_t, std::size_t, std::size_t>;
    std::vector<Annex> annexes;
    for (const XmlNode* vordruck : root_.child("laufdaten").all("vordruck")) {
        // Elements with a "kontext" are the repeated blocks. They have a "uid" too, so the last
        // number of the tuple is what remains: for EUER 249 uids less 72 give 177.
        const std::size_t repeated = collect(*vordruck, "kontext").size();
        annexes.emplace_back(vordruck->get("name"), distinct(collect(*vordruck, "id")).size(), repeated,
                             collect(*vordruck, "uid").size() - repeated);
    }
    EXPECT_THAT(annexes, ElementsAre(Annex{"EUER", 267, 72, 177}, Annex{"AVEUER", 192, 13, 38}, Annex{"SZ", 37, 5, 20},
                                     Annex{"SE", 249, 71, 169}, Annex{"AVSE", 196, 14, 38}, Annex{"ER", 199, 28, 61},
                                     Annex{"LuF", 27, 0, 16}));
    // This is the sum of the distinct ids of the seven annexes, so no id occurs twice, either
    // within an annex or across two.
    EXPECT_EQ(collect(root_.child("laufdaten"), "id").size(), 1167U);
    // The repeated and the other blocks above add up to 203 and 519, together 722, so no uid is
    // shared.
    EXPECT_EQ(distinct(collect(root_, "uid")).size(), 722U);
    // With the three below, the 200 limits match the 203 repeated blocks.
    EXPECT_EQ(std::ranges::count(collect(root_, "max"), "99"), 200);
    EXPECT_EQ(std::ranges::count(collect(root_, "max"), "99999"), 3);
    EXPECT_EQ(collect(root_, "oberflaechenwertDrucken").size(), 3U);
    // Parentheses matter here: they build six strings "1".
    EXPECT_EQ(collect(root_, "jaWert"), std::vector<std::string>(6, "1"));
}

// That each of them exists shows when a document is printed.
TEST_F(PrintTemplate, UsesTheTwelveConditionsOfThePluginAndTheFourOfTheEngine) {
    // Twelve and four distinct names give the 16; a condition used in many places counts once.
    EXPECT_EQ(distinct(collect(root_, "auswerten")).size(), 16U);
}

}  // namespace
}  // namespace tesk_e77_2025
