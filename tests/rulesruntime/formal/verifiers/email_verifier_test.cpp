/*
 * Checks the e-mail verifier, which answers 501 for each fault, whether in the form or in an
 * unknown top-level domain: zw passes, zz does not.
 */
#include "rulesruntime/formal/verifiers/email_verifier.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/rulesruntime/formal/verifiers/expect_answers.h"

namespace vestrarules_54_0 {
namespace {

TEST(EMailVerifier, FormAndTopLevelDomain) {
    expectAnswers("EMail", {{0, {"a@b.de", "A.b+c@x-y.z.DE", "..@com", "a@b.xn--p1ai", "a@b.aaa", "a@b.zw"}},
                            {501,
                             {"a@b.zz", "a@b.d", "a b@c.de", "ä@b.de", "@b.de", "a@", "a@b@c.de", "a@b..de", "a@b.de.",
                              "a@-b.de", "a@b-.de", "a@b.de dev", "b.de", ""}}});
}

// Both sides of the limit: the 63-character label passes, and one more x in front makes it 64.
TEST(EMailVerifier, ALabelHasAtMost63Characters) {
    const std::string label(63, 'x');
    expectAnswers("EMail", {{0, {"a@" + label + ".de"}}, {501, {"a@x" + label + ".de"}}});
}

}  // namespace
}  // namespace vestrarules_54_0
