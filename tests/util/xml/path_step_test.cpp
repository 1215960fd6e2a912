/*
 * Reads path texts into steps and prints them back in normal form.
 */
#include "util/xml/path_step.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

namespace tesk::util::xml {
namespace {

TEST(PathStep, ReadsAndWritesPaths) {
    EXPECT_TRUE(parsePath("/").empty());
    // Text after a closed predicate and one trailing slash are dropped.
    EXPECT_EQ(toPathText(parsePath("a[2]ignored/b[/@c[1]/")), "/a[2]/b[/@c[1]");
    EXPECT_EQ(toPathText(parsePath("/a//")), "/a//");
    EXPECT_THROW(static_cast<void>(parsePath("a[last()]")), boost::bad_lexical_cast);
}

}  // namespace
}  // namespace tesk::util::xml
