/*
 * Runs the write command and looks at the envelope it puts out, or at the lack of one when it
 * refuses. Most inputs are the minimal example with a few passages replaced.
 */
#include "tests/e2e/teskhost_fixture.h"

namespace tesk::e2e {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

using Write = Teskhost;

TEST_F(Write, PutsTheEnrichedBlockIntoTheEnvelope) {
    const std::string input = minimalSubmission();
    const Finished write = run("teskhost write $EXAMPLES/minimal.xml");
    EXPECT_EQ(write.status, 0);
    // What stands before and after the content of DatenTeil must come out exactly as it went in,
    // so both ends are compared with the input's own text.
    EXPECT_THAT(write.out,
                testing::StartsWith(input.substr(0, input.find("<DatenTeil>")) + "<DatenTeil><Nutzdatenblock>"));
    EXPECT_THAT(write.out, testing::EndsWith("</Nutzdatenblock>" + input.substr(input.find("</DatenTeil>"))));
    EXPECT_THAT(write.out, HasSubstr("<Info>#!E77_2025_5.0</Info>"));
    EXPECT_THAT(write.out, ContainsRegex("<TeleNummer>[1-9A-Z]{3}</TeleNummer>"));
    EXPECT_THAT(write.err, HasSubstr("accepted"));
}

TEST_F(Write, GivesANewCaseItsOrderTerm) {
    // The tax number goes, the kind changes from S to O, and the number moves to a field of the
    // form. The last edit meets elements that hold 9181 and nothing else; its blanks must not get
    // into the order term expected below.
    save("in.xml", minimalSubmission({{"<StNr>9181012345678</StNr>", ""},
                                      {"<OrdNrArt>S<", "<OrdNrArt>O<"},
                                      {"<E6000017>", "<E6000026>9181012345678</E6000026><E6000017>"},
                                      {">9181<", "> 9181 <"}}));
    const Finished write = run("teskhost write in.xml");
    EXPECT_EQ(write.status, 0) << write.err;
    EXPECT_THAT(write.out, ContainsRegex("<Ordnungsbegriff>9181STRB25[1-9A-Z]{3}</Ordnungsbegriff>"));
}

TEST_F(Write, KeepsTheBlockInTheNamespaceOfAnEnvelopeThatUsesAPrefix) {
    // The default namespace gives way to the prefix v. A block written without a namespace of its
    // own would then belong to none, and xmllint, whose status the pipeline returns, would reject
    // it.
    save("in.xml", minimalSubmission({{"<Vestra xmlns=", "<v:Vestra xmlns:v="},
                                      {"<TransferHeader", "<v:TransferHeader"},
                                      {"<DatenTeil>", "<v:DatenTeil>"},
                                      {"</DatenTeil>", "</v:DatenTeil>"},
                                      {"</Vestra>", "</v:Vestra>"}}));
    const Finished write = run("teskhost write in.xml | xmllint --noout --schema $(teskhost schema xsd) -");
    EXPECT_EQ(write.status, 0) << write.err;
}

TEST_F(Write, GoesOnAfterErrorsOnlyByForce) {
    save("in.xml", minimalSubmission({kWrongReceiver}));
    const Finished refused = run("teskhost write in.xml");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_THAT(refused.err, HasSubstr("error 10010"));

    const Finished forced = run("teskhost write --force in.xml");
    // Force brings the output but does not hide the errors: the status stays 1.
    EXPECT_EQ(forced.status, 1);
    EXPECT_THAT(forced.out, HasSubstr("<TeleNummer>"));
}

TEST_F(Write, WritesNothingOfAPayloadWithAnUnknownElement) {
    save("in.xml", minimalSubmission({{"<E6000017>", "<Unbekannt>1</Unbekannt><E6000017>"}}));
    // Force passes over findings, not over a payload that cannot be built. The output is empty, so
    // not even the start of the envelope was written.
    const Finished write = run("teskhost write --force in.xml");
    EXPECT_EQ(write.status, 2);
    EXPECT_EQ(write.out, "");
    EXPECT_THAT(write.err, HasSubstr("TESK_GLOBAL_INTERNER_FEHLER"));
    EXPECT_THAT(write.err, HasSubstr("Fehler beim Erstellen der Nutzdaten: "));
}

TEST_F(Write, FailsOnAFullDisk) {
    // Every write to /dev/full fails for lack of space. The verdict "accepted" must not appear, or
    // a user would believe that the output is there.
    const Finished write = run("teskhost write $EXAMPLES/minimal.xml >/dev/full");
    EXPECT_EQ(write.status, 2);
    EXPECT_THAT(write.err, testing::Not(HasSubstr("accepted")));
}

}  // namespace
}  // namespace tesk::e2e
