/*
 * Converts text between UTF-16 and a named encoding, and pins what happens to characters the
 * target cannot hold.
 */
#include "util/xml/xml_transcoder.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "util/xml/xerces_session.h"

namespace tesk::util::xml {
namespace {

TEST(XmlTranscoder, ConvertsBothWays) {
    // Locals are destroyed in reverse order, so declaring the session first keeps it alive until
    // the transcoder is gone.
    const XercesSession session;
    const auto transcoder = makeTranscoder("UTF-8");
    EXPECT_EQ(transcodeToUtf8(u"aä€😀", *transcoder), "aä€😀");
    // A null pointer counts as empty text.
    EXPECT_EQ(transcodeToUtf8(nullptr, *transcoder), "");
    EXPECT_EQ(transcodeFromUtf8("aä€😀", *transcoder), u"aä€😀");
}

TEST(XmlTranscoder, HandlesAFailureAsTheCallerAsks) {
    const XercesSession session;
    const auto ascii = makeTranscoder("US-ASCII");
    // US-ASCII has no ü: Replace costs one character, Empty discards the whole text.
    EXPECT_EQ(transcodeToUtf8(u"Gebühr", *ascii, TranscodeFailure::Replace), "Geb?hr");
    EXPECT_EQ(transcodeToUtf8(u"Gebühr", *ascii, TranscodeFailure::Empty), "");
    EXPECT_THAT([&] { return transcodeToUtf8(u"Gebühr", *ascii, TranscodeFailure::Raise); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::MatchesRegex("Fehler beim Transkodieren von Unicode: \".+\" Fehlercode: [0-9]+")));
}

}  // namespace
}  // namespace tesk::util::xml
