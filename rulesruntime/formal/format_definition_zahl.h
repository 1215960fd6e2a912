// The format of numbers and money amounts.
// Immutable; the meta data owns it, and threads may share it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rulesruntime/formal/format_definition.h"
#include "rulesruntime/formal/runtime_formal_error_enum.h"
#include "rulesruntime/formal/zahl_fehler.h"
#include "rulesruntime/values/rational_number.h"

namespace vestrarules_54_0 {

class FormatDefinitionZahl final : public IFormatDefinition {
public:
    /// Throws `std::runtime_error` for a bound that is no number.
    explicit FormatDefinitionZahl(const ZahlFormatSatz& satz);

    ValidationOutcome validate(const FormatValidationContext& context) const override;
    std::optional<std::string> convertIfNeeded(std::string_view text, const DarstellungsInformation& darstellung,
                                               Conversion direction, IDefdatenSteuernummer* defdaten) const override;
    /// By amount. Throws `std::runtime_error` for a text that is no number.
    int compare(std::string_view a, std::string_view b) const override;
    FormatTyp getFieldTypeCode() const override { return FormatTyp::Zahl; }
    std::string_view getFeldtyp() const override;
    LengthLimits getLengthLimits() const override { return publishedLength_; }
    bool allowsNegative() const override { return minusErlaubt_; }
    std::string getEmptyValueText(const DarstellungsInformation& darstellung) const override;
    boost::any getProperty(std::string_view key) const override;

    /// The message for the fault, in the words that suit this field.
    std::string buildErrorText(ZahlFehler fehler, const FormatValidationContext& context) const;

private:
    struct NumberText;

    struct Bound {
        std::string text;
        RationalNumber value;
    };

    static std::optional<NumberText> scan(std::string_view text, char separator);
    static std::optional<Bound> parseBound(std::string_view text);

    ZahlFehler findFault(std::string_view text, char separator) const;
    ZahlFehler checkSign(const NumberText& number) const;
    ZahlFehler checkDecimals(const NumberText& number) const;
    ZahlFehler checkDigits(const NumberText& number) const;
    ZahlFehler checkLimits(std::string_view text) const;

    bool hasFixedDecimals() const;
    std::string getZeros() const;
    RuntimeFormalErrorEnum getErrorId(ZahlFehler fehler) const;
    RuntimeFormalErrorEnum getPlainErrorId(ZahlFehler fehler) const;

    bool minusErlaubt_;
    bool nullErlaubt_;
    bool fuehrendeNullenErlaubt_;
    bool geldBetrag_;
    /// Settled by the record's decimals before a missing least number is taken as 0.
    bool ohneCent_;
    std::int32_t maxVorkommastellen_;
    std::int32_t nachkommastellen_;
    std::int32_t nachkommastellenBis_;
    LengthLimits enforcedLength_;
    LengthLimits publishedLength_;
    std::optional<Bound> minWert_;
    std::optional<Bound> maxWert_;
};

}  // namespace vestrarules_54_0
