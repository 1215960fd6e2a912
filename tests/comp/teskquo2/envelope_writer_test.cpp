#include "comp/teskquo2/envelope_writer.h"

#include <functional>

#include <gmock/gmock.h>

#include "comp/teskquo2/quo_nutzdaten_liste.h"
#include "rulesruntime/exml/xml_writer.h"
#include "tests/comp/teskquo2/pipeline/fake_host.h"

namespace tesk::quo2 {
namespace {

using namespace vestrarules_54_0;
using testing::ElementsAre;

// Ignores its arguments and returns what answer yields, so a test can choose a payload or throw
// from inside the writer.
struct PayloadWriter final : IXMLWriter {
    std::string write(const IDaten& /*daten*/, const ZusatzDaten* /*zusatzDaten*/, const IRabeDaten* /*rabeDaten*/,
                      const XMLWriterModus& /*modus*/, ILogger& /*logger*/) const override {
        return answer();
    }

    std::function<std::string()> answer = [] { return "<E77/>"; };
};

class EnvelopeWriter : public test::StepTest {
protected:
    QUODaten& addBlock() {
        // The list owns the record; the caller gets a reference to fill it in.
        list_.add(std::make_unique<QUODaten>());
        return list_.at(list_.size() - 1);
    }
    TeskErrorCode write() { return writeNutzdaten(host, &payload_, &list_, output_); }

    PayloadWriter payload_;
    QUONutzdatenListe list_;
    std::string output_ = "stale";
};

TEST_F(EnvelopeWriter, WritesTheBlocksInARowAndLeavesOutWhatIsOptionalAndEmpty) {
    // ProduktName stays unset, so Hersteller must appear with the version alone.
    QUODaten& full = addBlock();
    full.setHeaderVersion("11");
    full.setNutzdatenTicket("A&B");
    full.setEmpfaengerId("F");
    full.setEmpfaenger("9181");
    full.setProduktVersion("V");
    full.setDatenLieferant("D");
    full.addZusatzInfo("b");
    full.addZusatzInfo("a");
    // With just a recipient set, the header still shows its version, ticket and recipient id,
    // though empty, while Hersteller, DatenLieferant and Zusatz vanish.
    addBlock().setEmpfaenger("BY");

    ASSERT_EQ(write(), TESK_OK);
    // Blocks follow each other without a line break. The ticket is escaped, but the payload is
    // inserted as it is.
    EXPECT_EQ(output_,
              "<Nutzdatenblock>\r\n"
              "\t<NutzdatenHeader version=\"11\">\r\n"
              "\t\t<NutzdatenTicket>A&amp;B</NutzdatenTicket>\r\n"
              "\t\t<Empfaenger id=\"F\">9181</Empfaenger>\r\n"
              "\t\t<Hersteller>\r\n\t\t\t<ProduktVersion>V</ProduktVersion>\r\n\t\t</Hersteller>\r\n"
              "\t\t<DatenLieferant>D</DatenLieferant>\r\n"
              "\t\t<Zusatz>\r\n\t\t\t<Info>b</Info>\r\n\t\t\t<Info>a</Info>\r\n\t\t</Zusatz>\r\n"
              "\t</NutzdatenHeader>\r\n"
              "\t<Nutzdaten><E77/></Nutzdaten>\r\n"
              "</Nutzdatenblock><Nutzdatenblock>\r\n"
              "\t<NutzdatenHeader version=\"\">\r\n"
              "\t\t<NutzdatenTicket/>\r\n"
              "\t\t<Empfaenger id=\"\">BY</Empfaenger>\r\n"
              "\t</NutzdatenHeader>\r\n"
              "\t<Nutzdaten><E77/></Nutzdaten>\r\n"
              "</Nutzdatenblock>");
    EXPECT_THAT(host.progress, ElementsAre("20 0/2", "20 1/2", "20 2/2"));
}

TEST_F(EnvelopeWriter, NeedsRecordsAndAPayloadWriter) {
    const std::string noRecords = "4 Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor";
    EXPECT_EQ(writeNutzdaten(host, &payload_, nullptr, output_), TESK_GLOBAL_ILLEGAL_STATE);
    // An empty list is refused with the same code and message as a null one.
    EXPECT_EQ(write(), TESK_GLOBAL_ILLEGAL_STATE);
    // With a record present, the missing payload writer is the one thing left to complain about.
    addBlock();
    EXPECT_EQ(writeNutzdaten(host, nullptr, &list_, output_), TESK_GLOBAL_INTERNER_FEHLER);
    EXPECT_THAT(host.lines, ElementsAre(noRecords, noRecords, "4 XML-Writer konnte nicht gefunden werden"));
    // The old content is gone even though no call succeeded.
    EXPECT_EQ(output_, "");
}

TEST_F(EnvelopeWriter, LetsNoExceptionOutButLackOfMemory) {
    addBlock();
    // An ordinary exception from the payload writer becomes a code, and its text ends up in the
    // log.
    payload_.answer = []() -> std::string { throw std::invalid_argument("unbekannt"); };
    EXPECT_EQ(write(), TESK_GLOBAL_INTERNER_FEHLER);
    EXPECT_THAT(host.lines, ElementsAre("4 Fehler beim Erstellen der Nutzdaten: unbekannt"));

    // std::bad_alloc must pass through to the caller instead of being turned into a code.
    payload_.answer = []() -> std::string { throw std::bad_alloc(); };
    EXPECT_THROW(write(), std::bad_alloc);
}

}  // namespace
}  // namespace tesk::quo2
