/*
 * Checks the XML that lists the permitted values of open enumerations, first with a small form
 * built here and then with a real one that has none to offer. An empty field name asks for all
 * lists, any other for the list of that field. A request without a result returns a code and a log
 * line and leaves the output alone.
 */
#include "comp/teskquo2/services/select_list_service.h"

#include <array>

#include <gmock/gmock.h>

#include "form/meta_tesk_e77_2025.h"
#include "rulesruntime/formal/format_parameters.h"
#include "tests/comp/teskquo2/pipeline/fake_host.h"

namespace tesk::quo2 {
namespace {

using namespace vestrarules_54_0;
using plugin2::iface::IPluginContext;
using testing::Contains;
using SelectLists = test::StepTest;

// The ampersand has to come out escaped, and "b & c" stands before "a" to show that values keep
// their given order.
constexpr std::array<std::string_view, 2> kValues{"b & c", "a"};
constexpr FormatParameterSatz kOpen = OffeneEnumerationFormatSatz{.werte = kValues};
constexpr FormatParameterSatz kOpenWithoutValues = OffeneEnumerationFormatSatz{};
constexpr FormatParameterSatz kClosed = EnumerationFormatSatz{.werte = kValues};

constexpr auto kGroups = std::to_array<MetaContainerSatz>({{"/Z"}, {"/A"}, {"/A/Inner"}});
// /Z is declared before /A so that the expected order can come only from sorting by path. Closed
// holds the same values as Early but, being a closed enumeration, must not appear.
constexpr auto kFields = std::to_array<MetaFeldSatz>({
    {"Late", "/Z/Late", &kOpenWithoutValues},
    {"Closed", "/A/Closed", &kClosed},
    {"Early", "/A/Inner/Early", &kOpen},
});

TEST_F(SelectLists, ListsTheOpenEnumerationsInTheOrderOfTheirKeys) {
    const MetaDatenartVZApp meta({.datenart = "T", .vz = 2025}, kFields, kGroups);
    const SelectListService service(meta, std::make_unique<IPluginContext>());

    std::string all;
    EXPECT_EQ(service.getSelectList("", all), TESK_OK);
    // The comparison covers every byte: CRLF line ends, tabs, and no line end after the last tag.
    // Late has no values and still gets an entry with just its Feldkennung.
    EXPECT_EQ(all,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<TeskGetAuswahlListen xmlns=\"http://vestra.example/TeskXML/1.0/TeskGetAuswahlListen\">\r\n"
              "\t<AuswahlListe>\r\n"
              "\t\t<Feldkennung>/A/Inner/Early</Feldkennung>\r\n"
              "\t\t<ListenElement>b &amp; c</ListenElement>\r\n"
              "\t\t<ListenElement>a</ListenElement>\r\n"
              "\t</AuswahlListe>\r\n"
              "\t<AuswahlListe>\r\n"
              "\t\t<Feldkennung>/Z/Late</Feldkennung>\r\n"
              "\t</AuswahlListe>\r\n"
              "</TeskGetAuswahlListen>");

    std::string one;
    EXPECT_EQ(service.getSelectList("Early", one), TESK_OK);
    // The Feldkennung repeats the name that was asked for, here "Early" and not the path as in the
    // full list.
    EXPECT_THAT(one, testing::HasSubstr("<Feldkennung>Early</Feldkennung>"));
}

TEST_F(SelectLists, ReportsNoDataWhateverTheOutputHeldBefore) {
    const SelectListService service(tesk_e77_2025::Meta_tesk_e77_2025::getInstance(),
                                    std::make_unique<IPluginContext>());
    for (const char* const field : {"", "/Vorsatz/Vorgang", "Unknown"}) {
        std::string output = "earlier";
        EXPECT_EQ(service.getSelectList(field, output), TESK_GLOBAL_KEINE_DATEN_VORHANDEN) << field;
        EXPECT_EQ(output, "earlier");
    }
    // Of the three requests two draw this message; the unknown field has a line of its own.
    EXPECT_THAT(host.lines,
                Contains("2 Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.").Times(2));
    EXPECT_THAT(host.lines, Contains("1 Keine Informationen zu Feld Unknown gefunden."));
}

}  // namespace
}  // namespace tesk::quo2
