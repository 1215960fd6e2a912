/*
 * Prints submissions with the built program and judges the PDF by the text that pdftotext takes
 * from it. Submissions come from the examples, from edits to the minimal one, or from the form's
 * own metadata with a value in every field; templates come from the built-in one with passages
 * replaced. The print helper leaves out.pdf in the test's directory, and findMissingValues reads
 * it from there, so a print has to come first. Tests of refusals call the program directly,
 * because they look at the status, the messages and the files left behind.
 */
#include <filesystem>
#include <set>
#include <vector>

#include <unistd.h>

#include "form/meta_tesk_e77_2025.h"
#include "form/resources.h"
#include "host/files.h"
#include "host/print/xml_node.h"
#include "tests/e2e/teskhost_fixture.h"
#include "util/compression.h"
#include "util/concat.h"
#include "util/text.h"
#include "util/xml/xerces_session.h"

namespace tesk::e2e {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;
using util::concat;
using util::utf8str::contains;
using util::utf8str::replaceAll;
using vestrarules_54_0::FormElement;

class Print : public Teskhost {
protected:
    /// Prints to out.pdf, has the file's structure checked, and gives its text as it stands on the pages.
    std::string print(const std::string& arguments) const {
        // The old file is removed first, so that a print that wrote nothing cannot pass with the
        // PDF of an earlier call. With --force a submission with errors is printed too, which ends
        // with status 1; a higher status means that printing itself failed.
        const Finished printed = run("rm -f out.pdf && teskhost print --force --pdf out.pdf " + arguments);
        EXPECT_LE(printed.status, 1) << printed.err;
        const Finished checked = run("qpdf --check out.pdf");
        EXPECT_EQ(checked.status, 0) << checked.out << checked.err;
        // The form feed after each page stays in the text; some tests count or split pages by it.
        return run("pdftotext -layout out.pdf -").out;
    }

    /// The values of the submission that out.pdf shows less often than they were submitted.
    std::vector<std::string> findMissingValues(std::string_view submission) const;

private:
    // Stands for the whole test because findMissingValues parses XML in the test's own process,
    // not in teskhost.
    util::xml::XercesSession session_;
};

/// Without what wrapping and the notation of amounts may add.
std::string squeezed(std::string_view text) {
    // Makes "1.200.000,50" from the page equal to "1200000,50" from the submission. Both sides of
    // a comparison have to go through here. The comma stays, so decimals are still told apart.
    return util::utf8str::removeAnyOf(text, " .\r\n\t\f");
}

// Gathers the texts of the leaves below E77, whatever their depth. A multiset is needed because a
// value that stands in two fields must also be printed twice. A name in the list ends the descent,
// so nothing below it is gathered either.
void collectValues(const host::XmlNode& element, bool isInForm, std::multiset<std::string>& values) {
    // Not printed, or printed in other words: keys as their texts, tax numbers as their federal state writes them.
    static const std::set<std::string> kNotVerbatim = {"Vorsatz",  "E6000035", "E6000602", "E6000603", "E6000604",
                                                       "E6000026", "E6300002", "E6500002", "E6600002"};
    if (kNotVerbatim.contains(element.name)) {
        return;
    }
    if (isInForm && element.children.empty()) {
        values.insert(squeezed(element.text));
    }
    for (const host::XmlNode& child : element.children) {
        // The flag is set for the children of E77 and handed down from there; leaves elsewhere in
        // the envelope are passed over.
        collectValues(child, isInForm || element.name == "E77", values);
    }
}

std::size_t countOf(std::string_view part, std::string_view text) {
    std::size_t count = 0;
    // Moves on by one character, not by the length of the part, so overlapping matches count: "aa"
    // is found twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

std::vector<std::string> Print::findMissingValues(std::string_view submission) const {
    std::multiset<std::string> values;
    collectValues(host::parseXml(submission), false, values);
    // Without a single value the comparison below would hold for any PDF.
    EXPECT_FALSE(values.empty());
    // In raw mode the text comes in the order in which it was drawn, so a value wrapped within its
    // column stays in one piece. The layout mode would put the neighbouring columns between its
    // lines.
    const std::string text = squeezed(run("pdftotext -raw out.pdf -").out);
    std::vector<std::string> missing;
    // Goes through the multiset with its duplicates: a value submitted twice and shown once is
    // listed twice.
    std::ranges::copy_if(values, std::back_inserter(missing),
                         [&](const std::string& value) { return countOf(value, text) < values.count(value); });
    return missing;
}

/// The element with a value of its own in every field, and two rows of whatever may be repeated.
std::string filledIn(const FormElement& element, int& counter) {
    const std::string_view name = util::utf8str::substringAfterLast(element.path, "/");
    std::string xml;
    // The last of the element's indices is its own; those before it belong to its ancestors. A
    // maximum of 1 gives one row, 99 gives two. The recursion repeats this in each row, so a
    // repeatable element inside another appears four times.
    for (int row = 1; row <= std::min(element.maxIndices[element.layerCount() - 1], 2); ++row) {
        // The counter is shared by the whole submission, so each field and each row gets another
        // number, such as 10001,99. An index field takes the bare number, such as 10002.
        std::string content = element.isField ? std::to_string(++counter) + (element.isIndexField ? "" : ",99") : "";
        for (const FormElement* child : element.children) {
            content += filledIn(*child, counter);
        }
        xml += concat("<", name, ">", content, "</", name, ">");
    }
    return xml;
}

std::string fullSubmission() {
    std::string annexes;
    // Counting from 10000 avoids short values such as 7, which would be found inside others and
    // pass as printed.
    int counter = 10000;
    for (const FormElement* part : tesk_e77_2025::Meta_tesk_e77_2025::getInstance().getValidierung().getFormParts()) {
        // The Vorsatz is left out here because the one of the minimal submission is kept.
        annexes += part->path != "/Vorsatz" ? filledIn(*part, counter) : "";
    }
    std::string xml = minimalSubmission();
    // The generated parts replace what stands from the EUER element up to the Vorsatz. This relies
    // on the example having both, in this order.
    const std::size_t start = xml.find("<EUER>");
    return xml.replace(start, xml.find("<Vorsatz>") - start, annexes);
}

std::string partner(std::string_view key, std::string_view name) {
    return concat("<SE><Beteiligter>", key, "</Beteiligter><Bet><E6300001>", name, "</E6300001></Bet></SE>");
}

// Unpacks the template and applies the edits in turn, each to the result of the one before and to
// every occurrence. A passage that is not there fails the test, since the template would otherwise
// go unchanged and the case would test nothing.
std::string builtInTemplate(std::initializer_list<Edit> edits) {
    const tesk_e77_2025::Resource resource = tesk_e77_2025::printTemplate();
    std::string text = util::uncompress(resource.compressed, resource.inflatedSize).text;
    for (const auto& [from, to] : edits) {
        EXPECT_TRUE(contains(text, from)) << from;
        text = replaceAll(text, from, to);
    }
    return text;
}

// The folder is read at run time, so an XML file added to the examples is covered without a change
// here.
TEST_F(Print, ShowsEveryValueOfEveryExampleLiveAndAsAPreview) {
    for (const auto& example : std::filesystem::directory_iterator(TESK_EXAMPLES_DIR)) {
        if (example.path().extension() != ".xml") {
            continue;
        }
        for (const bool isPreview : {false, true}) {
            const std::string arguments =
                (isPreview ? "--preview $EXAMPLES/" : "$EXAMPLES/") + example.path().filename().string();
            SCOPED_TRACE(arguments);
            const std::string text = print(arguments);
            EXPECT_EQ(contains(text, "*** Vorschau ***"), isPreview);
            // A dollar sign on the page would be a placeholder of the template that was not
            // replaced.
            EXPECT_THAT(text, AllOf(HasSubstr("nicht der amtliche Vordruck"), Not(HasSubstr("$"))));
            EXPECT_THAT(findMissingValues(host::readFile(example.path())), testing::IsEmpty());
        }
    }
}

TEST_F(Print, ShowsEveryFieldOfTheForm) {
    save("in.xml", fullSubmission());
    EXPECT_THAT(print("in.xml"), AllOf(HasSubstr("Anlage LuF"), Not(HasSubstr("$"))));
    EXPECT_THAT(findMissingValues(load("in.xml")), testing::IsEmpty());
}

TEST_F(Print, LogsNoErrorWhateverFieldItPrints) {
    // Called without the helper, since --force and its tolerance of status 1 have no place here.
    // MatchesRegex has to match the whole text, so one further line on the error stream fails the
    // test.
    const Finished valid = run("teskhost print --pdf out.pdf - <$EXAMPLES/partnership.xml");
    EXPECT_EQ(valid.status, 0);
    EXPECT_THAT(valid.err, testing::MatchesRegex("[^\n]*: accepted \\(0 errors, 0 hints\\)\n"));

    // No return is valid with every field, so here the findings precede the summary.
    save("in.xml", fullSubmission());
    const Finished full = run("teskhost print --force --pdf out.pdf in.xml");
    EXPECT_EQ(full.status, 1);
    // A check of the same file gives the findings and the summary. Whatever the printing logged on
    // its own would make the two texts differ.
    EXPECT_EQ(full.err, run("teskhost check in.xml").out);
}

TEST_F(Print, SetsHeadLinesAndItemsInColumnsAndLeavesOutWhatIsEmpty) {
    // Two items, the second without a description, and their sum: 1200000,50 - 1000,00 =
    // 1199000,50. The page shows the amounts with dots between the thousands, and the nameless
    // item keeps its number 2.
    save("in.xml", minimalSubmission({{"<BAus>", R"(<BAus><Personal>
        <Einz><E6001802>Löhne</E6001802><E6001803>1200000,50</E6001803></Einz>
        <Einz><E6001803>-1000,00</E6001803></Einz>
        <Sum><E6001801>1199000,50</E6001801></Sum></Personal>)"}}));
    const std::string text = print("--test-case in.xml");
    for (const char* line :
         {"Testfall", "Muster +Steuernummer 181/123/45678\n", "Veranlagungszeitraum 2025 +· +Seite 1 von 2\n",
          "7 +Rechtsform des Betriebs +Angehörige\\(r\\) der freien Berufe\n", " 2 \\(= Nein\\)\n",
          "30 +Ausgaben für eigenes Personal +1\\.199\\.000,50\n",
          "davon +1\\. +Löhne +1\\.200\\.000,50\n+ +2\\. +-1\\.000,00\n"}) {
        EXPECT_THAT(text, ContainsRegex(line));
    }
    EXPECT_EQ(countOf("Ausgaben für eigenes Personal", text), 1U) << "a heading gives way to its line";
    EXPECT_THAT(text, AllOf(Not(HasSubstr("Ergänzende Angaben")), Not(HasSubstr("Anlage SZ"))));
    EXPECT_THAT(print("in.xml"), Not(HasSubstr("Testfall")));
}

TEST_F(Print, ClosesWithTheAdviserOnlyIfOneTookPart) {
    // Only name and telephone are given. The lines for what is missing, such as the
    // Mandantennummer, must not appear with an empty value.
    save("in.xml", minimalSubmission({{"<Ermittlung_Gewinn>", R"(<Steuerberater><Mitwirkung><E6000035>1</E6000035>
        <Anfertigung><E6000028>Kanzlei Rat</E6000028><E6000033>0891234</E6000033></Anfertigung>
        </Mitwirkung></Steuerberater><Ermittlung_Gewinn>)"}}));
    EXPECT_THAT(print("in.xml"),
                AllOf(HasSubstr("unter Mitwirkung"), ContainsRegex("Name +Kanzlei Rat"),
                      ContainsRegex("Erreichbarkeit +Telefon: 0891234"), HasSubstr("Unterschrift der Mandantin"),
                      Not(HasSubstr("Mandantennummer")), Not(HasSubstr("Erreichbar unter"))));
    EXPECT_THAT(print("$EXAMPLES/minimal.xml"),
                AllOf(HasSubstr("Bestätigung"), Not(HasSubstr("Beratung\n")), Not(HasSubstr("Mandantin"))));
}

TEST_F(Print, GivesEachPartnerPagesOfTheirOwnInTheOrderOfTheirNumbers) {
    // Submitted as 10, 9, 10 and expected as 9, 10, 10: the numbers are compared as numbers, since
    // as text "10" would come before "9". The two partners with the same number keep their order,
    // Zehn before Doppelt, and are not merged.
    const std::string partners = partner("10", "Zehn") + partner("9", "Neun") + partner("10", "Doppelt") + "<Vorsatz>";
    save("in.xml", minimalSubmission({{"<Vorsatz>", partners}}));
    const std::string text = print("in.xml");
    const std::vector<std::string_view> pages = util::utf8str::splitAny(text, "\f");
    // Five pages give six pieces, because a form feed ends the last page too and leaves an empty
    // piece behind it. The assertion stops the test before an index could run past the end.
    ASSERT_EQ(pages.size(), 6U);
    EXPECT_THAT(pages[1], AllOf(HasSubstr("SE (Beteiligter Nummer 9)"), HasSubstr("Neun"), HasSubstr("Seite 2 von 5")));
    EXPECT_THAT(pages[2], AllOf(HasSubstr("(Beteiligter Nummer 10)"), HasSubstr("Zehn")));
    EXPECT_THAT(pages[3], AllOf(HasSubstr("(Beteiligter Nummer 10)"), HasSubstr("Doppelt")));
}

TEST_F(Print, TakesValuesAsTheyStand) {
    // Looks like a variable, printf directives and a component of the template at once, so any
    // second evaluation of a submitted value would change it. It has no < or &, which would break
    // the XML.
    const std::string name = "${k_seite} %s%n $Beteiligter.Wert$ (\\ €ŠŒŸß";
    // 90,000 letters without a space force breaks within a word and across pages, and none may be
    // lost. The two characters at the end come out as one question mark each.
    const std::string element = "<E6000017>" + std::string(90'000, 'Q') + " Ω😀</E6000017>";
    save("in.xml",
         minimalSubmission({{">Muster<", ">" + name + "<"}, {"<E6000017>Steuerberatung</E6000017>", element}}));
    const std::string text = print("in.xml");
    // The number of form feeds is the number of pages.
    EXPECT_EQ(countOf(name, text), countOf("\f", text) + 1) << "at the head of every page, and in its line";
    EXPECT_EQ(countOf("Q", text), 90'000U);
    EXPECT_THAT(text, HasSubstr("??"));
}

TEST_F(Print, TakesAnExternalTemplateAsAFileOrAsText) {
    // The edit puts a variable into a caption, so the expected "Branche 25" shows that the file
    // was used and its variables were filled in.
    save("own.xml", builtInTemplate({{"Art des Betriebs", "Branche ${export.meta.veranlagungszeitraum.kurzform}"}}));
    EXPECT_THAT(print("--set druck.vorlage=own.xml $EXAMPLES/minimal.xml"),
                ContainsRegex("Branche 25 +Steuerberatung"));
    // The setting holds the template itself instead of a path. With nothing to print it gives one
    // blank page, whose text is just the form feed.
    EXPECT_EQ(print(R"(--set 'druck.vorlage=<?xml version="1.0"?><teskprint><laufdaten/></teskprint>' )"
                    "$EXAMPLES/minimal.xml"),
              "\f");
}

TEST_F(Print, RefusesATemplateSettingThatNamesNoReadableFile) {
    // One MiB above the limit of 256. truncate only sets the size, so the file takes up hardly any
    // space.
    ASSERT_EQ(run("truncate -s 257M big.xml").status, 0);
    const std::string neither = "\" ist weder eine lesbare Datei noch eine Druckvorlage";
    // A file that does not exist, a folder, a device that never ends and a file that is too large.
    // Reading the device without a check of its kind would not come to an end.
    const std::pair<std::string, std::string> cases[] = {
        {"missing.xml", "\"missing.xml" + neither},
        {".", "\"." + neither},
        {"/dev/zero", "\"/dev/zero" + neither},
        {"big.xml", "big.xml: cannot read the input: it holds more than 256 MiB"},
    };
    for (const auto& [setting, reason] : cases) {
        const Finished printed =
            run("teskhost print --set druck.vorlage=" + setting + " --pdf out.pdf $EXAMPLES/minimal.xml");
        EXPECT_EQ(printed.status, 2) << setting;
        EXPECT_THAT(printed.err, AllOf(HasSubstr("(610501002)"), HasSubstr(reason))) << setting;
        EXPECT_FALSE(exists("out.pdf")) << setting;
    }
    EXPECT_THAT(print("--set druck.vorlage= $EXAMPLES/minimal.xml"), HasSubstr("Steuerberatung"));
}

TEST_F(Print, RefusesABadTemplateAndWritesNothing) {
    std::string deep;
    std::string doubling = "<globalevariablen>";
    for (int i = 0; i < 300; ++i) {
        // 300 nested blocks exceed the 256 levels allowed. Each variable more than doubles the
        // length of the one before, so the text would outgrow any memory if the expansion had no
        // limit.
        deep += "<block>";
        doubling += R"(<variable varname="a" varstringwert="x${a}${a}"/>)";
    }
    // Each template is paired with a part of the message it must cause. Those made from the
    // built-in template differ from it by one edit, so the refusal can be put down to that edit.
    const std::pair<std::string, std::string> cases[] = {
        {"<teskprint>\n<laufdaten>", "(610501007): print template, line 2"},
        {"<other/>", "is no <teskprint>"},
        {"<!DOCTYPE t [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><teskprint>&e;</teskprint>", "Entitaet \"e\""},
        {"<teskprint><laufdaten>" + deep, "256 Ebenen"},
        {builtInTemplate({{"<globalevariablen>", doubling}}), "expand to more than"},
        {builtInTemplate({{"EUERVorbereitung", "Vorbereitung"}}), "unknown class 'Vorbereitung'"},
        {builtInTemplate({{"Bedingung_hatMZI_1\"", "ErklIteratorAttendant\""}}),
         "unknown class 'ErklIteratorAttendant'"},
        {builtInTemplate({{"XMLHaruDruckLinie", "Linie"}}), "unknown class 'Linie'"},
        {builtInTemplate({{",MainIteratorAttendant", ",Main"}}), "no component 'Main'"},
        {builtInTemplate({{R"(id="kennzahl")", R"(id="kennzahl" folgevorlage="kennzahl")"}}), "as its folgevorlage"},
        {builtInTemplate({{R"(groesse="14")", R"(groesse="nan")"}}), "'nan' as its groesse"},
        {builtInTemplate({{"Bedingung_nichtFuerFABestimmt", "Bedingung_hatUSB_hatKennzahl"}}), "(610501010)"},
    };
    for (const auto& [text, reason] : cases) {
        save("bad.xml", text);
        const Finished printed = run("teskhost print --set druck.vorlage=bad.xml --pdf out.pdf $EXAMPLES/minimal.xml");
        EXPECT_EQ(printed.status, 2) << reason;
        EXPECT_THAT(printed.err, HasSubstr(reason));
        EXPECT_FALSE(exists("out.pdf")) << reason;
    }
}

TEST_F(Print, TouchesNoFileAfterErrors) {
    save("in.xml", minimalSubmission({kWrongReceiver}));
    // The content stands for the user's earlier PDF; comparing it afterwards shows that the file
    // was neither emptied nor replaced.
    save("old.pdf", "old");
    EXPECT_EQ(run("teskhost print --pdf old.pdf in.xml").status, 1);
    EXPECT_EQ(run("teskhost print --preview --pdf new.pdf in.xml").status, 1);
    EXPECT_EQ(load("old.pdf"), "old");
    EXPECT_FALSE(exists("new.pdf"));
}

TEST_F(Print, RefusesAFileThatCannotBeCreated) {
    const Finished printed = run("teskhost print --pdf missing/out.pdf $EXAMPLES/minimal.xml");
    EXPECT_EQ(printed.status, 2);
    EXPECT_THAT(printed.err, AllOf(HasSubstr("(610501004)"),
                                   HasSubstr("PDF-Datei fuer Ausdruck kann nicht angelegt werden: missing/out.pdf")));
    // The missing folder is not created on the way either.
    EXPECT_FALSE(exists("missing"));
}

TEST_F(Print, RefusesToReplaceTheSubmissionByWhicheverPathItIsNamed) {
    // The same name, another spelling, a symbolic link and a hard link. A hard link has a path of
    // its own that leads nowhere else, so comparing paths would not reveal it.
    for (const char* pdf : {"in.xml", "./in.xml", "symbolic.xml", "hard.xml"}) {
        // Submission and links are made anew in each round: a round that went wrong may have
        // replaced the file, and an old hard link would then lead to another file than in.xml.
        save("in.xml", minimalSubmission());
        ASSERT_EQ(run("rm -f symbolic.xml hard.xml && ln -s in.xml symbolic.xml && ln in.xml hard.xml").status, 0);
        const Finished printed = run(concat("teskhost print --pdf ", pdf, " in.xml"));
        EXPECT_EQ(printed.status, 2) << pdf;
        EXPECT_THAT(printed.err, AllOf(HasSubstr("(610001222)"),
                                       HasSubstr(concat("the PDF file ", pdf, " is the submission in.xml"))));
        // Compared as a bool, so that a failure shows the message and not two whole submissions.
        EXPECT_TRUE(load("in.xml") == minimalSubmission()) << pdf << " has been replaced";
    }
}

TEST_F(Print, IsNotHinderedByADraftThatAKilledPrintLeftAndLeavesNone) {
    // The single quotes leave $$ to the inner shell, and exec keeps that process for teskhost.
    save("in.xml", minimalSubmission());
    // The process keeps the shell's id, which is what once named the draft.
    const Finished printed = run("sh -c 'touch .teskhost-$$.tmp && exec teskhost print --pdf out.pdf in.xml'");
    EXPECT_EQ(printed.status, 0) << printed.err;
    EXPECT_THAT(load("out.pdf"), testing::StartsWith("%PDF-"));
    // The listing is matched as a whole: the one draft from before, the input and the PDF. A
    // second draft would add a line. The C locale puts the name with the dot first.
    EXPECT_THAT(run("LC_ALL=C ls -A").out, testing::MatchesRegex("\\.teskhost-[0-9]+\\.tmp\nin\\.xml\nout\\.pdf\n"));
}

TEST_F(Print, RefusesAWritableFileInAFolderThatTakesNoDraftBeforePrinting) {
    // Not even root can make a file in a process's folder, whose files it may write.
    std::vector<std::string> pdfs = {"/proc/self/comm"};
    // Root may write to the folder despite its mode, so this case would not be refused there.
    if (::geteuid() != 0) {
        ASSERT_EQ(run("mkdir locked && touch locked/out.pdf && chmod a-w locked").status, 0);
        pdfs.emplace_back("locked/out.pdf");
    }
    save("in.xml", minimalSubmission());
    for (const std::string& pdf : pdfs) {
        const Finished printed = run("teskhost print --pdf " + pdf + " in.xml");
        EXPECT_EQ(printed.status, 2) << pdf;
        // The whole error stream is compared. The verdict on the submission is absent from it, so
        // the refusal comes before that is reported.
        EXPECT_EQ(printed.err,
                  "teskhost: in.xml: TESK_PRINT_UNGUELTIGER_DATEI_PFAD (610501004): "
                  "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: "
                      + pdf + "\n");
    }
    // Gives the right to write back, without which the file in the folder could not be deleted
    // when the scratch directory is cleared. With -f chmod keeps quiet where root never made the
    // folder.
    run("chmod -f u+w locked");
}

}  // namespace
}  // namespace tesk::e2e
