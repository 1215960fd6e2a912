#include "util/error_code.h"

#include <sstream>
#include <utility>

#include <gtest/gtest.h>

namespace tesk::util {
namespace {

TEST(ErrorCode, NamesTheHostsNumbers) {
    const std::pair<int, const char*> cases[] = {
        {0, "TESK_OK"},
        {610001001, "TESK_GLOBAL_UNKNOWN"},
        {610001869, "TESK_GLOBAL_NUTZDATENHEADER_EMPFAENGER_NICHT_KORREKT"},
        {610101200, "TESK_TRANSFER_COM_ERROR"},
        {610201016, "TESK_CRYPT_ERROR_CREATE_KEY"},
        {610301401, "TESK_IO_UNGUELTIGE_ZEICHEN_IN_PARAMETER"},
        {610501015, "TESK_PRINT_PDFCALLBACK"},
    };
    for (const auto& [number, name] : cases) {
        EXPECT_STREQ(errorCodeName(TeskErrorCode{number}), name);
    }
}

TEST(ErrorCode, GapsStayUnnamed) {
    for (const int number : {-1, 1, 610001004, 610001043, 610201202, 610501003, 610601001}) {
        EXPECT_STREQ(errorCodeName(TeskErrorCode{number}), "UNKNOWN_ERROR_CODE") << number;
    }
}

TEST(ErrorCode, StreamsShowTheName) {
    std::ostringstream stream;
    stream << TESK_GLOBAL_PRUEF_FEHLER << '!';
    EXPECT_EQ(stream.str(), "TESK_GLOBAL_PRUEF_FEHLER!");
}

}  // namespace
}  // namespace tesk::util
