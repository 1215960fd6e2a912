/*
 * Pins how a version is read from loose text, printed and ordered, including the plugin's own
 * version constants.
 */
#include "util/version.h"

#include <gtest/gtest.h>

namespace tesk::util {
namespace {

TEST(Version, ReadsAnyTextLeniently) {
    const struct {
        // Reading stops at a part above 32767, and the parts from there on become 0.
        const char* text;
        const char* printed;
        bool complete;
    } cases[] = {
        {"2025, 43, 2, 4", "2025, 43, 2, 4", true},
        {"1.2.3.4.5", "1, 2, 3, 4", true},
        {"-5.6.7.8 beta", "5, 6, 7, 8", true},
        {"Rel 1-2", "1, 2, 0, 0", false},
        {"1.2.32767.4", "1, 2, 32767, 4", true},
        {"1.2.32768.4", "1, 2, 0, 0", false},
        {"0.0.0.0", "", true},
        {"", "", false},
    };
    for (const auto& row : cases) {
        // Starting from nines shows that parse replaces old parts even when it returns false.
        Version version(9, 9, 9, 9);
        EXPECT_EQ(version.parse(row.text), row.complete) << row.text;
        EXPECT_EQ(version.toString(), row.printed) << row.text;
    }
}

TEST(Version, OrdersByTheFirstFourParts) {
    EXPECT_LT(pluginProductVersion(), pluginFileVersion());
    EXPECT_GT(pluginProductVersion(), Version(minimumHostVersionString()));

    Version version("1.2.3.4.5");
    EXPECT_EQ(version.parts().size(), 5);
    EXPECT_EQ(version, Version(1, 2, 3, 4));
    // Parts compare as numbers: as text, 10 would sort before 4.
    version.setPart(3, 10);
    EXPECT_EQ(version.compare(Version(1, 2, 3, 4)), 1);
}

}  // namespace
}  // namespace tesk::util
