/*
 * Tests the two steps that check how a notice is to be sent back: one for the kind of
 * notification, one for the key that goes with it. Both read the block, the sender and the
 * settings or components of the host. The tables change these inputs row by row on the same step
 * object, so the steps must not carry anything over from one run to the next.
 */
#include "comp/teskquo2/pipeline/check_rueckuebermittlung.h"

#include <tuple>

#include "comp/teskquo2/pipeline/check_schluessel_rueckuebermittlung.h"
#include "tests/comp/teskquo2/pipeline/fake_host.h"

namespace tesk::quo2::test {
namespace {

using RueckuebermittlungTest = StepTest;

TEST_F(RueckuebermittlungTest, KindOfNotificationFitsTheWishForANotice) {
    // "1" needs INTERNET and other values need an empty kind. The text is compared exactly, so a
    // trailing blank is an error. PK fails here because no manufacturer is configured for it.
    const std::vector<std::tuple<std::string, std::string, bool>> cases = {
        {"1", "INTERNET", true},   {"2", "", true},          {"", "", true},    {"1", "", false},
        {"1", "INTERNET ", false}, {"2", "INTERNET", false}, {"1", "PK", false}};
    CheckRueckuebermittlungE step;
    for (const auto& [bescheid, art, accepted] : cases) {
        // The sink collects errors over all runs, and the comparison below expects those of this
        // row alone.
        forgetReports();
        block.setBescheid(bescheid);
        block.setArtRueckuebermittlung(art);
        EXPECT_EQ(run(step), accepted ? TESK_OK : TESK_GLOBAL_PRUEF_FEHLER) << bescheid << "," << art;
        // "T" is the ticket of the fixture's block and 10150 the number of the block error.
        EXPECT_EQ(sink.blockErrors, accepted ? Lines() : Lines{"T:10150"});
    }
}

TEST_F(RueckuebermittlungTest, OnlyTheConfiguredManufacturerMayUsePk) {
    // The numbers are compared, not the texts: "00815" equals 815. A setting that is empty or
    // negative matches nobody, not even a sender "0" or one that is no number.
    const std::vector<std::tuple<std::string, std::string, bool>> cases = {
        {"815", "00815", true}, {"815", "816", false}, {"", "abc", false}, {"-1", "abc", false}, {"", "0", false}};
    CheckRueckuebermittlungE step;
    block.setArtRueckuebermittlung("PK");
    for (const auto& [setting, sender, accepted] : cases) {
        host.settings["hersteller.pk"] = setting;
        parameters.sender.herstellerId = sender;
        EXPECT_EQ(run(step) == TESK_OK, accepted) << setting << "," << sender;
    }
}

TEST_F(RueckuebermittlungTest, KeyIsAPermittedManufacturerOrAPublicKey) {
    constexpr TeskErrorCode kInvalid = TESK_GLOBAL_OEFFENTLICHER_SCHLUESSEL_UNGUELTIG;
    // Five digits name a manufacturer and other text is taken as a key in Base64. Blanks around
    // the number and the line break inside the key are ignored. The code that the key checker
    // returns for an unknown key is passed on unchanged, while 543210 has six digits and fails as
    // Base64.
    const std::vector<std::pair<std::string, TeskErrorCode>> cases = {{" \n", TESK_OK},
                                                                      {" 54321 ", TESK_OK},
                                                                      {"99999", kInvalid},
                                                                      {"c2Vj\r\ncmV0", TESK_OK},
                                                                      {"b3RoZXJz", TESK_CRYPT_E_P7_DECODE},
                                                                      {"543210", kInvalid}};
    host.permittedHersteller = {"12345", "54321"};
    CheckSchluesselRueckuebermittlungE step;
    for (const auto& [key, expected] : cases) {
        block.setSchluesselRueckuebermittlung(key);
        EXPECT_EQ(run(step), expected) << key;
    }
    // This is the message for the last row of the table, so new rows belong before it.
    EXPECT_THAT(host.lines.back(), HasSubstr("Base64-Kodierung vor: Invalid source"));

    block.setSchluesselRueckuebermittlung("54321");
    // The key 54321 passed above because the sender was the permitted 12345. Now the sender is not
    // permitted, and that alone makes the same key invalid.
    parameters.sender.herstellerId = "11111";
    EXPECT_EQ(run(step), kInvalid);
    // Without the wish for a notice the key is not judged, so the inputs that just failed now
    // pass.
    block.setBescheid("2");
    EXPECT_EQ(run(step), TESK_OK);
}

TEST_F(RueckuebermittlungTest, HostWithoutComponentsPassesAPublicKeyButNoManufacturer) {
    // For these two IDs the factory now returns null, as a host does that lacks the component.
    host.missingComponents = {ComponentId::Hersteller, ComponentId::SchluesselPruefer};
    CheckSchluesselRueckuebermittlungE step;
    block.setSchluesselRueckuebermittlung("no key");
    EXPECT_EQ(run(step), TESK_OK);
    block.setSchluesselRueckuebermittlung("12345");
    EXPECT_EQ(run(step), TESK_GLOBAL_OEFFENTLICHER_SCHLUESSEL_UNGUELTIG);
    // Without a checker the key is let through with a warning, whereas a manufacturer that cannot
    // be looked up is refused with an error.
    EXPECT_THAT(host.lines, ElementsAre(StartsWith("3 "), StartsWith("2 "), StartsWith("4 ")));
}

}  // namespace
}  // namespace tesk::quo2::test
