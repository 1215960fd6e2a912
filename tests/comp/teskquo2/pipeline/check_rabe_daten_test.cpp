/*
 * Covers the format checks for Rabe IDs and UUIDs, and the step CheckRabeDaten that applies such
 * rules to a block. The format tests call the functions directly. The step tests fill the block's
 * Rabe data, run a newly built step through check() and compare its error code. A form whose
 * annotations admit Rabe serves most of them, since a plain SmallForm is rejected as soon as the
 * block has a Rabe ID.
 */
#include "comp/teskquo2/pipeline/check_rabe_daten.h"

#include <tuple>

#include "comp/teskquo2/pipeline/rabe_formats.h"
#include "tests/comp/teskquo2/pipeline/fake_host.h"
#include "tests/comp/teskquo2/pipeline/small_form.h"

namespace tesk::quo2::test {
namespace {

// The digits after "rc" are the day of the year, here 366, the highest that passes. The last
// character is a check character that depends on the rest, so an edit elsewhere needs a new one.
constexpr std::string_view kRabeId = "rc366abcdefghijkmnopqrstuvwxyz0c";
constexpr std::string_view kUuid = "123e4567-e89b-42d3-a456-426614174000";
constexpr std::array<Annotation, 1> kAdmitsRabe = {{{"RABE_DV", ""}}};

TEST(RabeFormats, RabeId) {
    EXPECT_TRUE(isValidRabeId(kRabeId));
    // The first two have the right check character, but no day of the year.
    for (const char* const text : {"rc000abcdefghijkmnopqrstuvwxyz0s", "rc367abcdefghijkmnopqrstuvwxyz0g",
                                   "rc366abcdefghijkmnopqrstuvwxyz00", "rc366abcdefghijlmnopqrstuvwxyz0c", "rc366"}) {
        // The third text differs from kRabeId in the check character alone, the fourth has l in
        // place of k, and the last ends after the day.
        EXPECT_FALSE(isValidRabeId(text)) << text;
    }
}

TEST(RabeFormats, UuidNamesItsFirstFault) {
    // An empty reason means valid, and capital letters are accepted. Several rows have two faults
    // to fix the order of the checks: the third lacks a hyphen and has version 1, but the hyphen
    // is reported; the fourth has a "g" and version 1, and the version is reported; the fifth
    // shows that characters come before the variant.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"123E4567-E89B-42D3-B456-426614174000", ""},
        {"123e4567", "Falsche Laenge"},
        {"123e4567-e89b-12d3-a4560426614174000", "Bindestriche \"-\" nicht richtig gesetzt"},
        {"g23e4567-e89b-12d3-a456-426614174000", "Falsche UUID-Version"},
        {"-23e4567-e89b-42d3-c456-426614174000", "Unerlaubte Zeichen"},
        {"123e4567-e89b-42d3-c456-426614174000", "Falsche Variant-Bits"},
    };
    for (const auto& [text, reason] : cases) {
        EXPECT_EQ(isValidUuidV4(text).reason, reason) << text;
    }
}

class CheckRabeDatenTest : public StepTest {
public:
    // Builds a new step for each call, so that a test can change the policy between runs while the
    // block keeps its data.
    TeskErrorCode check(RabePolicy policy = {.allowed = true}) {
        CheckRabeDaten step(form.meta, std::move(policy));
        return run(step);
    }

    // Sets a value along with the reference, because a reference to a field with an empty value is
    // itself an error.
    void refer(const std::string& path, std::string_view referenzId, std::string_view value = "1") {
        block.addWert(first(path), value);
        block.getRabeDaten().setReferenzId(first(path), referenzId);
    }

    // The annotation RABE_DV makes this data type accept references.
    const SmallForm form{smallFormWith(&MetaDatenartBeschreibung::annotations, kAdmitsRabe)};
};

TEST_F(CheckRabeDatenTest, ReferencesNeedPolicyTestMarkerAndDataType) {
    // A block without Rabe data passes even under a policy that allows none.
    EXPECT_EQ(check({}), TESK_OK);
    block.getRabeDaten().setRabeId(kRabeId);
    EXPECT_EQ(check({}), TESK_IO_READER_RABE_FEHLER);
    // This policy asks for a test marker, and the sender has none yet. With an empty list the
    // marker 70 is enough; otherwise it must equal a whole entry, so "1|70" admits it and "1|700"
    // does not.
    EXPECT_EQ(check({true, true, ""}), TESK_IO_READER_RABE_FEHLER);
    parameters.sender.testmerker = "70";
    EXPECT_EQ(check({true, true, ""}), TESK_OK);
    EXPECT_EQ(check({true, true, "1|70"}), TESK_OK);
    EXPECT_EQ(check({true, true, "1|700"}), TESK_IO_READER_RABE_FEHLER);

    const SmallForm withoutRabe;
    CheckRabeDaten step(withoutRabe.meta, {.allowed = true});
    EXPECT_EQ(run(step), TESK_IO_READER_RABE_FEHLER);
    EXPECT_THAT(host.lines.back(), StartsWith("4 Fuer diese Datenart duerfen"));
}

TEST_F(CheckRabeDatenTest, IdsOfTheBlock) {
    // A verification ID may have up to 250 characters, and neither a blank nor a letter outside
    // ASCII is accepted.
    const std::vector<std::tuple<std::string_view, std::string, TeskErrorCode>> cases = {
        {"", "v", TESK_IO_READER_KEINE_RABEID},
        {"rc", "v", TESK_IO_READER_RABEID_UNGUELTIG},
        {kRabeId, std::string(250, '~'), TESK_OK},
        {kRabeId, std::string(251, '~'), TESK_IO_READER_RABE_VERIFIKATIONSID_UNGUELTIG},
        {kRabeId, "a b", TESK_IO_READER_RABE_VERIFIKATIONSID_UNGUELTIG},
        {kRabeId, "ä", TESK_IO_READER_RABE_VERIFIKATIONSID_UNGUELTIG},
    };
    for (const auto& [rabeId, verifikationsId, expected] : cases) {
        block.getRabeDaten().setRabeId(rabeId);
        block.getRabeDaten().setVerifikationsId(verifikationsId);
        EXPECT_EQ(check(), expected) << rabeId << "," << verifikationsId;
    }
}

TEST_F(CheckRabeDatenTest, SecondReferenzId) {
    const std::string other = "00000000-0000-4000-8000-000000000000";
    // The second reference is added to a valid one on E6000017. The fourth row repeats that first
    // UUID in capitals and still counts as a duplicate. Paths that the last three rows name lead
    // to an internal error, not to a finding about the reference.
    const std::vector<std::tuple<std::string, std::string, std::string, TeskErrorCode>> cases = {
        {"/SE/Beteiligter", other, "1", TESK_OK},
        {"/SE/Beteiligter", "no uuid", "1", TESK_IO_READER_RABE_REFERENZID_UNGUELTIG},
        {"/SE/Beteiligter", other, "", TESK_IO_READER_RABE_REFERENZID_UNGUELTIG},
        {"/SE/Beteiligter", "123E4567-E89B-42D3-A456-426614174000", "1",
         TESK_IO_READER_RABE_REFERENZIDS_NICHT_EINDEUTIG},
        {"/Vorsatz/Zeitraum", other, "1", TESK_IO_READER_RABE_REFERENZID_NICHT_ERLAUBT},
        {"/EUER/Allg/E6000021", other, "1", TESK_IO_READER_RABE_REFERENZID_NICHT_ERLAUBT},
        {"/SE", other, "1", TESK_GLOBAL_INTERNER_FEHLER},
        {"/Fremd/Feld", other, "1", TESK_GLOBAL_INTERNER_FEHLER},
        {"/SE/Fremd", other, "1", TESK_GLOBAL_INTERNER_FEHLER},
    };
    for (const auto& [path, referenzId, value, expected] : cases) {
        // Drops the references of the previous row, which would otherwise stay in the block and
        // could decide the result of this one.
        block.setRabeDaten({});
        block.getRabeDaten().setRabeId(kRabeId);
        refer("/EUER/Allg/E6000017", kUuid);
        refer(path, referenzId, value);
        EXPECT_EQ(check(), expected) << path << "," << referenzId << "," << value;
    }
}

}  // namespace
}  // namespace tesk::quo2::test
