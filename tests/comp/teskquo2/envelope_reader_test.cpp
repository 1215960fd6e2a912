/*
 * Feeds small XML envelopes to readNutzdaten and checks the list it leaves in data, the returned
 * code and what it reports to the host. One test reads two blocks field by field, another goes
 * through a table of broken envelopes, and the last one leaves out the payload reader. The XML is
 * put together from blockOf and envelope, so that a case spells out only what matters to it.
 */
#include "comp/teskquo2/envelope_reader.h"

#include <gmock/gmock.h>

#include "comp/teskquo2/quo_erkl_daten.h"
#include "comp/teskquo2/quo_nutzdaten_liste.h"
#include "form/meta_tesk_e77_2025.h"
#include "tests/comp/teskquo2/pipeline/fake_host.h"
#include "util/xml/xerces_session.h"

namespace tesk::quo2 {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Has no header of its own, so a block made of it alone shows what a missing header leaves behind.
// The alias k1 is expected back as the private identifier of the field.
constexpr const char* kPayload =
    R"(<Nutzdaten><E77 version="2025"><Vorsatz><AbsOrt alias="k1">Ulm</AbsOrt></Vorsatz></E77></Nutzdaten>)";

std::string blockOf(const std::string& content) {
    return "<Nutzdatenblock>" + content + "</Nutzdatenblock>";
}

std::string envelope(const std::string& blocks) {
    return "<Vestra><DatenTeil>" + blocks + "</DatenTeil></Vestra>";
}

class EnvelopeReader : public test::StepTest {
protected:
    TeskErrorCode read(std::string xml) {
        data.inputXml = std::move(xml);
        return readNutzdaten(host, data, tesk_e77_2025::Meta_tesk_e77_2025::getInstance().getXMLReader());
    }

    // Xerces-C has to be initialised before any parsing, so the session lives as long as the
    // fixture.
    util::xml::XercesSession xerces_;
};

TEST_F(EnvelopeReader, GivesEachBlockItsHeaderAndItsPayload) {
    // Holds an Info outside Zusatz, which must not turn up among the additional infos, and an
    // escaped ampersand, which must arrive decoded.
    const std::string header = R"(<NutzdatenHeader version="11"><NutzdatenTicket>A&amp;B</NutzdatenTicket>
        <Empfaenger id="F">9181</Empfaenger><DatenLieferant>D</DatenLieferant><Info>stray</Info>
        <Hersteller><ProduktName>P</ProduktName><ProduktVersion>V</ProduktVersion></Hersteller>
        <Zusatz><Info>a</Info><Info>b</Info><Info>a</Info></Zusatz></NutzdatenHeader>)";
    ASSERT_EQ(read(envelope(blockOf(header + kPayload) + blockOf(kPayload))), TESK_OK);
    // One report comes before the first block and one after each block, hence three for two
    // blocks.
    EXPECT_THAT(host.progress, ElementsAre("10 0/2", "10 1/2", "10 2/2"));

    const auto& list = dynamic_cast<QUONutzdatenListe&>(*data.getNutzdaten());
    ASSERT_EQ(list.size(), 2U);
    const auto& first = dynamic_cast<const QUOEErklDaten&>(list.at(0));
    EXPECT_THAT((std::vector{first.getHeaderVersion(), first.getNutzdatenTicket(), first.getEmpfaengerId(),
                             first.getEmpfaenger(), first.getProduktName(), first.getProduktVersion(),
                             first.getDatenLieferant(), first.getNutzdatenVersion(), first.getAbsOrt()}),
                ElementsAre("11", "A&B", "F", "9181", "P", "V", "D", "2025", "Ulm"));
    // Order and duplicates are kept.
    EXPECT_THAT(first.getZusatzInfos(), ElementsAre("a", "b", "a"));
    EXPECT_EQ(first.getPrivateKennnummer(QUOIdentifier("/Vorsatz/AbsOrt", {1, 1})), "k1");
    // The second block has no header and must not inherit the ticket of the first.
    EXPECT_EQ(list.at(1).getNutzdatenTicket(), "");
}

TEST_F(EnvelopeReader, HandsOverNoListAfterAFailure) {
    struct Case {
        std::string xml;
        TeskErrorCode code;
        std::string_view message;
    };
    // Placed ahead of a broken block, it shows that a block already read is dropped as well, and
    // that messages count blocks from 1.
    const std::string good = blockOf(kPayload);
    const std::vector<Case> cases{
        {"<Vestra><DatenTeil>", TESK_IO_PARSE_FEHLER, "Fehler beim Lesen der XML-Daten: "},
        {"<Other><DatenTeil/></Other>", TESK_IO_DATENTEILNOTFOUND, "Keinen DatenTeil in den XML-Daten gefunden"},
        {envelope(""), TESK_IO_PARSE_FEHLER, "Kein Nutzdatenblock in den XML-Daten gefunden"},
        {envelope(good + blockOf(std::string(kPayload) + kPayload)), TESK_IO_READER_MEHRFACHE_NUTZDATEN_ELEMENTE,
         "Mehrere Nutzdaten-Elemente innerhalb des 2. Nutzdatenblocks gefunden"},
        {envelope(good + blockOf("")), TESK_IO_PARSE_FEHLER,
         "Kein Nutzdaten-Element innerhalb des 2. Nutzdatenblock gefunden"},
        {envelope(blockOf("<Nutzdaten><E77/></Nutzdaten>")), TESK_IO_PARSE_FEHLER,
         "Das Einlesen durch den QUO-Reader hat 1 Fehler geliefert: "},
        {envelope(blockOf("<Nutzdaten>text</Nutzdaten>")), TESK_IO_PARSE_FEHLER,
         "XMLException aufgetreten, Nachricht: "},
        {envelope(blockOf("<Nutzdaten></Nutzdaten>")), TESK_GLOBAL_UNKNOWN, "Laufzeitfehler aufgetreten, Nachricht: "},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.xml);
        // The lines of the previous row must go, or Contains could match one of them.
        host.lines.clear();
        EXPECT_EQ(read(row.xml), row.code);
        // Only the start is compared, because some messages end in a text that varies with the
        // cause.
        EXPECT_THAT(host.lines, testing::Contains(StartsWith("4 " + std::string(row.message))));
        EXPECT_EQ(data.getNutzdaten(), nullptr);
    }
}

TEST_F(EnvelopeReader, NeedsAPayloadReader) {
    // The envelope is valid, so the error can only come from the missing reader.
    data.inputXml = envelope(blockOf(kPayload));
    EXPECT_EQ(readNutzdaten(host, data, nullptr), TESK_IO_FEHLER);
    EXPECT_THAT(host.lines, testing::Contains("4 Kein QUO-Reader vorhanden"));
}

}  // namespace
}  // namespace tesk::quo2
