#include "util/tesk_exception.h"

#include <gtest/gtest.h>

namespace tesk::exception {
namespace {

TEST(TeskException, DefaultsToTheUnknownCodeAndToleratesNull) {
    const TeskException withoutCode("kaputt");
    EXPECT_EQ(withoutCode.getErrorCode(), TESK_GLOBAL_UNKNOWN);
    EXPECT_STREQ(withoutCode.what(), "kaputt");

    const TeskException withoutText(TESK_IO_FEHLER, static_cast<const char*>(nullptr));
    EXPECT_EQ(withoutText.getErrorCode(), TESK_IO_FEHLER);
    EXPECT_EQ(withoutText.getMessage(), "");
}

}  // namespace
}  // namespace tesk::exception
