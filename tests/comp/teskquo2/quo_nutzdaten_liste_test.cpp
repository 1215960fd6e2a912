/*
 * Checks the list of data blocks: access past its end, and what its dump writes to the log at two
 * levels.
 */
#include "comp/teskquo2/quo_nutzdaten_liste.h"

#include <gmock/gmock.h>

#include "comp/teskquo2/quo_erkl_daten.h"
#include "tests/comp/teskquo2/pipeline/fake_host.h"

namespace tesk::quo2 {
namespace {

using plugin2::iface::LogLevel;
using NutzdatenListe = test::StepTest;

TEST_F(NutzdatenListe, HasNoBlockPastItsEnd) {
    QUONutzdatenListe list;
    list.add(std::make_unique<QUODaten>());
    // Positions start at 0, so with one block 1 is already out of range.
    EXPECT_THAT([&] { list.at(1); },
                testing::ThrowsMessage<std::out_of_range>(testing::StrEq("invalid vector subscript")));
}

TEST_F(NutzdatenListe, DumpsIdentifiersButNoValues) {
    QUONutzdatenListe list;
    list.add(std::make_unique<QUOEErklDaten>());
    list.at(0).addWert(QUOIdentifier("/A/B", {2, 1}), "secret");

    // At Info the list stops after its own summary; even the level 2 line of the block appears
    // only at Debug.
    host.logLevel = LogLevel::Info;
    list.dump();
    EXPECT_THAT(host.lines, testing::SizeIs(1));

    host.lines.clear();
    host.logLevel = LogLevel::Debug;
    list.dump();
    // The dump counts blocks from 1. The whole log is compared, so the stored "secret" cannot slip
    // into a line.
    EXPECT_THAT(
        host.lines,
        testing::ElementsAre(
            "2 QUONutzdatenListe  Nutzdatenliste mit 1 Nutzdatensaetzen", "1 QUONutzdatenListe  - 1. Nutzdatensatz:",
            "2 QUOEErklDaten  Nutzdaten eines eXML-Erklaerungssteuerfalls inklusive Vorsatzdaten",
            "1 QUODaten  Nutzdaten mit 1 Feldern.", "1 QUODaten  /A/B (2, 1), Usb: -2, Index Lieferung: DEFAULT"));
}

}  // namespace
}  // namespace tesk::quo2
