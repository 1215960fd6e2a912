/*
 * Gives the program inputs that are huge, endless or built to grow while they are read, and checks
 * that each ends in a plain refusal or in output of bounded size. Most cases start from a valid
 * submission and change one spot, so the reason in the message can be tied to that change. Two
 * tests mark the other side, where unusual input is still handled as an ordinary submission.
 */
#include "tests/e2e/teskhost_fixture.h"

namespace tesk::e2e {
namespace {

using testing::HasSubstr;

using HostileInput = Teskhost;

std::string repeat(std::string_view text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) {
        repeated += text;
    }
    return repeated;
}

/// A valid submission and, below 250 unknown groups, so many leaves.
std::string withDeepLeaves(const std::string& group, int leaves) {
    // Each leaf carries the names of all 250 groups in its path. With "a" that is about 500
    // characters a leaf: 10 leaves make some 5,000, 1000 leaves some 500,000, and 10 leaves under
    // names of 2000 characters about five million.
    const std::string unknown =
        repeat("<" + group + ">", 250) + repeat("<b/>", leaves) + repeat("</" + group + ">", 250);
    return minimalSubmission({{"<Vorsatz>", unknown + "<Vorsatz>"}});
}

TEST_F(HostileInput, IsRefusedWhereItWouldMultiplyOrGoUnchecked) {
    const std::string kDocumentType =
        R"(Fehler beim Lesen der XML-Daten: Fehler beim Einlesen der XML-Daten: Deklaration des Dokumenttyps "Vestra" )"
        "nicht zulaessig";
    // A parser that applied this default would add 1000 characters to each element a, however
    // short the document.
    const std::string longDefault = "<!DOCTYPE Vestra [<!ATTLIST a b CDATA '" + std::string(1000, 'x') + "'>]><Vestra ";
    std::string differentNames;
    // The bound is included, so this makes 250,001 different names, a0 to a250000.
    for (int number = 0; number <= 250'000; ++number) {
        differentNames.append("<a").append(std::to_string(number)).append("/>");
    }
    // The reasons are views, so kDocumentType has to outlive this list. A document type inside the
    // body is no longer a declaration in XML and gets the general reading error. The byte 0xE4
    // would open a longer UTF-8 sequence, but the "<" after it cannot continue one.
    const std::vector<std::pair<std::string, std::string_view>> cases{
        {withDeepLeaves(std::string(2000, 'a'), 10), "Pfade der Elemente sind zu lang"},
        {withDeepLeaves("a", 1000), "Pfade der Elemente sind zu lang"},
        {minimalSubmission({{"<EUER>", "<EUER>" + differentNames}}), "zu viele verschiedene Elemente"},
        {minimalSubmission({{"<Vestra ", longDefault}}), kDocumentType},
        {minimalSubmission({{"<Vestra ", "<!DOCTYPE Vestra SYSTEM 'http://example.invalid/v.dtd'><Vestra "}}),
         kDocumentType},
        {minimalSubmission({{"<Vestra ", "<!DOCTYPE Vestra PUBLIC '-//V//DTD V//DE' 'v.dtd'>\n<Vestra "}}),
         kDocumentType},
        {minimalSubmission({{"<E77 ", "<!DOCTYPE E77><E77 "}}), "Fehler beim Lesen der XML-Daten: "},
        {minimalSubmission({{"<TransferHeader", "\xE4<TransferHeader"}}),
         R"(in Zeile 4 Spalte 3. Nachricht: "Das Byte 0xE4 beginnt kein gueltiges UTF-8-Zeichen. Gelesen wird nur UTF-8")"},
        {minimalSubmission({{"</DatenTeil>", "</DatenTeil><DatenTeil><Nutzdatenblock/></DatenTeil>"}}),
         "Mehrere DatenTeil"},
        {minimalSubmission({{"</E77>", "</E77><E77 version='2025'/>"}}), "Fehler beim Parsen des eXMLs"},
    };
    for (const auto& [xml, reason] : cases) {
        save("in.xml", xml);
        // Even --force does not get these inputs written.
        const Finished write = run("teskhost write --force in.xml");
        EXPECT_EQ(write.status, 2) << reason;
        EXPECT_EQ(write.out, "");
        EXPECT_THAT(write.err, HasSubstr(reason));
    }
}

TEST_F(HostileInput, IsReadNoFurtherThanAnySubmissionGoes) {
    // The file is sparse, so it takes up hardly any disk space, and it is one MiB over the limit.
    // /dev/zero has no end, so there the limit must act during reading, from a path and from
    // standard input alike.
    ASSERT_EQ(run("truncate -s 257M big.xml").status, 0);
    for (const std::string arguments : {"big.xml", "/dev/zero", "- </dev/zero"}) {
        const Finished check = run("teskhost check " + arguments);
        EXPECT_EQ(check.status, 2) << arguments;
        EXPECT_THAT(check.err, HasSubstr("(610001026): cannot read the input: it holds more than 256 MiB"))
            << arguments;
    }
}

TEST_F(HostileInput, WithAFewLongPathsDrawsOrdinaryFindings) {
    // These are the same 250 levels as in the refused case with 1000 leaves; with 10 the status is
    // 1, so the submission was read and judged.
    save("in.xml", withDeepLeaves("a", 10));
    EXPECT_EQ(run("teskhost check in.xml").status, 1);
}

TEST_F(HostileInput, FillsNoBookWithOneValue) {
    // One value of two million characters must not fill page after page. The PDF is still made,
    // its text stays under 500,000 characters, and the dots after the x show where the value was
    // cut.
    save("in.xml", minimalSubmission({{"Steuerberatung", std::string(2'000'000, 'x')}}));
    EXPECT_EQ(run("teskhost print --force --pdf out.pdf in.xml").status, 1);
    const std::string text = run("pdftotext out.pdf -").out;
    EXPECT_LT(text.size(), 500'000U);
    EXPECT_THAT(text, HasSubstr("x..."));
}

}  // namespace
}  // namespace tesk::e2e
