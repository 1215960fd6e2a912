/*
 * Checks which format object createFormatDefinition builds for each kind of parameter record, by
 * comparing the field type that the result reports. The meta data is built from empty arguments,
 * so these records must not depend on its contents.
 */
#include "rulesruntime/formal/format_factory.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "rulesruntime/meta/meta_datenart.h"

namespace vestrarules_54_0 {
namespace {

TEST(FormatFactory, BuildsTheFormatOfEachRecord) {
    const MetaDatenartVZApp meta({}, {}, {});
    const std::vector<std::pair<FormatParameterSatz, std::string_view>> cases = {
        {ZahlFormatSatz{}, "Zahl"},
        {StringFormatSatz{}, "String"},
        {DatumFormatSatz{}, "Datum"},
        {DatumBereichFormatSatz{}, "DatumBereich"},
        {JaFormatSatz{}, "Ja"},
        {JaNeinFormatSatz{}, "JaNein"},
        {VordefiniertFormatSatz{.typName = "IBAN"}, "IBAN"},
        {EnumerationFormatSatz{}, "Enumeration"},
        {OffeneEnumerationFormatSatz{}, "NichtAbgeschlosseneEnumeration"},
    };
    for (const auto& [satz, feldtyp] : cases) {
        EXPECT_EQ(createFormatDefinition(satz, meta)->getFeldtyp(), feldtyp);
    }
    // The empty alternative yields a null pointer, so a caller must test the result before calling
    // getFeldtyp. A table enumeration against the empty meta data throws instead of returning
    // null.
    EXPECT_EQ(createFormatDefinition(std::monostate{}, meta), nullptr);
    EXPECT_THROW(createFormatDefinition(TabellenEnumerationFormatSatz{}, meta), std::runtime_error);
}

}  // namespace
}  // namespace vestrarules_54_0
