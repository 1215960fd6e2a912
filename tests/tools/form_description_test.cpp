/*
 * Checks the parser that builds a form description from a type file, a formats file and a
 * tab-separated element table, and the writers that turn the description into field keys, tables
 * and print templates. The faulty cases append text to a small valid input and expect an exact
 * message beginning with file name and line. The line numbers therefore depend on the fixed text
 * that the helpers put in front.
 */
#include "tools/form_description.h"

#include <gmock/gmock.h>

#include "tools/outputs.h"

namespace tesk::tools {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::string_view kTextFormat = "[Text]\ntype = String\nschemaType = Text\n";

/// A row of the element table without line, code and annotations.
std::string row(const std::string& path, const std::string& format = "", const std::string& flags = "",
                const std::string& max = "1") {
    // Fills the eight columns named in the header; the run of tabs leaves line, code and
    // annotations empty.
    return path + "\t" + max + "\t" + format + "\t" + flags + "\t\t\t\tCaption\n";
}

FormDescription describe(const std::string& rows, std::string_view formats = kTextFormat) {
    return FormDescription::parse(
        {"type.ini", "[small]\ndatenart = T\ndezimaltrenner = '\n"}, {"formats.ini", std::string(formats)},
        {"elements.tsv", "# A comment\npath\tmax\tformat\tflags\tline\tcode\tannotations\tcaption\n" + rows});
}

TEST(FormDescription, PointsToTheFaultyRow) {
    const std::string start = row("/A") + row("/A/F", "Text");
    // Order within the table matters: once /B has begun, a row for /A no longer stands in its
    // group, and a field after a subgroup of the same group is refused.
    const std::pair<std::string, std::string> cases[] = {
        {"/A/G\t1\tText\tCaption\n", "5: expected 8 columns, found 4"},
        {row("/A/G", "Txet"), "5: unknown format 'Txet'"},
        {row("/A/G", "Text", "index,optional"), "5: unknown flag 'optional'"},
        {row("/A/G", "", "index"), "5: flags, line and code are for fields, and a field needs a format"},
        {row("/A/G", "Text", "", "9x"), "5: '9x' is not an integer"},
        {row("/A/G", "Text", "", "0"), "5: max must be at least 1"},
        {row("/A/G-1", "Text"), "5: 'G-1' is not a name of letters, digits and underscores"},
        {row("/A/F", "Text"), "5: /A/F is listed twice"},
        {row("/A/F/G", "Text"), "5: /A/F/G does not stand within its group"},
        {row("/B") + row("/A/G", "Text"), "6: /A/G does not stand within its group"},
        {row("/A/B"), "5: /A/B has neither a format nor rows below it"},
        {row("/A/B") + row("/A/G", "Text"), "6: the fields of a group come before its groups"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { describe(start + c.first); }, ThrowsMessage<DescriptionError>("elements.tsv:" + c.second));
    }
}

TEST(FormDescription, PointsToTheFaultySetting) {
    const std::pair<std::string, std::string> cases[] = {
        {"maxLaenge\n", "4: expected '[name]', or 'key = value' below one"},
        {"maxLength = 5\n", "4: StringFormatSatz has no member 'maxLength'"},
        {"maxLaenge = 5\nmaxLaenge = 6\n", "5: 'maxLaenge' is set twice"},
        {"zeilenumbruchErlaubt = yes\n", "4: 'yes' is neither true nor false"},
        {"[Text]\n", "4: [Text] is defined twice"},
        {"[B]\ntype = Ja\n", "4: [B] lacks 'schemaType'"},
        {"[B]\ntype = Colour\nschemaType = B\n", "5: unknown format type 'Colour'"},
        {"[B]\ntype = Ja\nschemaType = B\n", "4: no field has the format 'B'"},
        {"[B]\ntype = Enumeration\nschemaType = B\nkategorien = K\nwert = 1 | Eins\n",
         "8: expected the value, its display text and a text for each category"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { describe(row("/A") + row("/A/F", "Text"), std::string(kTextFormat) + c.first); },
                    ThrowsMessage<DescriptionError>("formats.ini:" + c.second));
    }
}

TEST(Outputs, NumberFieldsInTableOrderAndNamesakesInPathOrder) {
    const std::string keys = writeFieldKeys(
        describe(row("/B") + row("/B/Key", "Text") + row("/A") + row("/A/Key", "Text") + row("/A/F", "Text")));
    // Numbers follow the table: /B/Key is 0, /A/Key 1 and /A/F 2. Suffixes follow the sorted
    // paths, so /A/Key becomes Key_0 although it is numbered second. F has no namesake and keeps
    // its bare name.
    EXPECT_THAT(keys, AllOf(HasSubstr("namespace small::keys {"), HasSubstr("Key_1{0};"), HasSubstr("Key_0{1};"),
                            HasSubstr(" F{2};")));
}

TEST(Outputs, EscapeTextsForTheCompiler) {
    // The value itself contains a double quote, a backslash and an equals sign: the first two need
    // escaping in a string literal, and the third must not split the setting again. The apostrophe
    // from type.ini needs escaping as a character literal.
    const std::string tables =
        writeTables(describe(row("/A") + row("/A/F", "Text"), std::string(kTextFormat) + R"(muster = "\d=)"));
    EXPECT_THAT(tables, AllOf(HasSubstr(R"(.muster = "\"\\d=")"), HasSubstr(R"(.dezimaltrenner = '\'')")));
}

TEST(Outputs, PointToTheFaultyInstructionOfAPrintSkeleton) {
    const FormDescription form = describe(row("/A") + row("/A/F", "Text"));
    const std::pair<std::string, std::string> cases[] = {
        {"/B", "'/B' names no element of the form"},
        {"/A omit=G", "'omit=G' names no element of the form"},
        {"/A hide=F", "unknown option 'hide'"},
        {"omit=F", "the instruction names no part of the form"},
    };
    for (const auto& c : cases) {
        // The instruction stands on the second line of the skeleton, hence the 2 in the expected
        // message.
        const SourceFile skeleton{"print.xml", "<t>\n  <?run " + c.first + "?>\n</t>\n"};
        EXPECT_THAT([&] { writePrintTemplate(form, skeleton); },
                    ThrowsMessage<DescriptionError>("print.xml:2: " + c.second));
    }
}

}  // namespace
}  // namespace tesk::tools
