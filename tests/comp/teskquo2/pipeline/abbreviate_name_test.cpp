/*
 * Pins down abbreviateName with a table of names and their expected short forms of four
 * characters.
 */
#include "comp/teskquo2/pipeline/abbreviate_name.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace tesk::quo2::test {
namespace {

TEST(AbbreviateName, TakesConsonantsThenVowelsFromTheEndThenX) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Steuerberatung", "STRB"}, {"Schule", "YLEU"},         {"Eis", "SIEX"},
        {"Hausverwaltung", "XXXX"}, {"Tagespflege", "TSPF"},    {"Gebrüder Öl 24", "LXXX"},
        {"S.-C H", "YXXX"},         {"Immobilienfond", "MMBL"}, {"  ", "XXXX"}};
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(abbreviateName(name, 4), expected) << name;
    }
}

}  // namespace
}  // namespace tesk::quo2::test
