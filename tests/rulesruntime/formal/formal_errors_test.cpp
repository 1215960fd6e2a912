/*
 * Checks how an error is reported through a context: the error key decides the outcome,
 * suppression merely holds back the finding, and the field placeholders are filled before the text
 * is stored.
 */
#include "rulesruntime/formal/formal_errors.h"

#include "tests/rulesruntime/formal/format_check.h"

namespace vestrarules_54_0 {
namespace {

TEST(FormalErrors, SuppressionKeepsTheOutcome) {
    FormatCheck check;
    EXPECT_EQ(reportFormalErrorInContext("feldLeer", "x", check.makeContext("", true)), ValidationOutcome::Invalid);
    EXPECT_EQ(reportFormalErrorInContext("testIDNummer", "x", check.makeContext("", true)),
              ValidationOutcome::InvalidButKept);
    EXPECT_TRUE(check.findings().empty());
}

TEST(FormalErrors, FillsEveryReferenceToTheField) {
    FormatCheck check;
    reportFormalErrorInContext("feldLeer", "$<fieldName>$ und <fieldName>", check.makeContext(""));
    EXPECT_EQ(check.findings().at(0).text, "$F$ und F");
    // The value goes in before the field name, so a placeholder inside the value is replaced too.
    EXPECT_EQ(substituteFieldPlaceholders("$Feld$ = $Feld.Wert$", check.makeContext("a $Feld$")), "$F$ = a $F$");
}

}  // namespace
}  // namespace vestrarules_54_0
