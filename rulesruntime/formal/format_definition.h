// The format of a field: tests its texts, converts them between presentation and internal form, and orders them.
// The meta data owns the formats; they are immutable, and all runs and threads share them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/any.hpp>

#include "rulesruntime/formal/format_parameters.h"
#include "rulesruntime/formal/format_validation_context.h"

namespace vestrarules_54_0 {

/// The keys of `IFormatDefinition::getProperty`. Lengths and decimals are `int`, all others texts unless noted.
namespace format_property {
inline constexpr std::string_view kFeldtyp = "Feldtyp";
inline constexpr std::string_view kMinLaenge = "MinLaenge";
inline constexpr std::string_view kMaxLaenge = "MaxLaenge";
inline constexpr std::string_view kNachkommastellen = "Nachkommastellen";
inline constexpr std::string_view kFehlertext = "Fehlertext";
inline constexpr std::string_view kSValue = "SValue";
inline constexpr std::string_view kWertWahr = "WertWahr";
inline constexpr std::string_view kWertFalsch = "WertFalsch";
inline constexpr std::string_view kFormat = "Format";
/// These two are `std::vector<std::string>`.
inline constexpr std::string_view kEnumerationWerte = "EnumerationWerte";
inline constexpr std::string_view kEnumerationOberflaechenwerte = "EnumerationOberflaechenwerte";
/// An `EnumerationCategoryValues`.
inline constexpr std::string_view kEnumerationCategoryValues = "EnumerationCategoryValues";
}  // namespace format_property

enum class Conversion { ToInternal, ToPresentation };

struct LengthLimits {
    std::int32_t min = kNoLimit;
    std::int32_t max = kNoLimit;
};

class IFormatDefinition {
public:
    virtual ~IFormatDefinition() = default;

    /// Tests the context's value and reports what is wrong with it. Only faulty meta data makes it throw.
    virtual ValidationOutcome validate(const FormatValidationContext& context) const = 0;

    /// Nothing where the text is the same in both forms for want of a setting, which spares the usual case a copy.
    virtual std::optional<std::string> convertIfNeeded(std::string_view text,
                                                       const DarstellungsInformation& darstellung, Conversion direction,
                                                       IDefdatenSteuernummer* defdaten) const = 0;
    std::string convert(std::string_view text, const DarstellungsInformation& darstellung, Conversion direction,
                        IDefdatenSteuernummer* defdaten) const;

    /// Negative when `a` orders before `b`, positive when after it.
    virtual int compare(std::string_view a, std::string_view b) const = 0;

    /// The family of the format; all enumerations belong to `FormatTyp::String`.
    virtual FormatTyp getFieldTypeCode() const = 0;
    virtual std::string_view getFeldtyp() const = 0;
    /// What the properties "MinLaenge" and "MaxLaenge" answer.
    virtual LengthLimits getLengthLimits() const = 0;
    /// False only for a number format that forbids the minus sign.
    virtual bool allowsNegative() const { return true; }
    /// The field's default text; empty if it has none.
    virtual std::string_view getSValue() const { return {}; }
    /// The text that stands for an empty field: a number format's zero as it is presented, else nothing.
    virtual std::string getEmptyValueText(const DarstellungsInformation& /*darstellung*/) const { return {}; }

    /// Empty for a key that the format does not know. The base answers the type name and the two lengths.
    virtual boost::any getProperty(std::string_view key) const;

protected:
    /// The order of free texts: byte by byte, in upper case as the global locale has it. Answers -1, 0 or 1.
    static int compareIgnoringCase(std::string_view a, std::string_view b);
};

}  // namespace vestrarules_54_0
