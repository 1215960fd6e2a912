// The format of text fields and of fields whose value comes from a list.
// Immutable; the meta data owns it, and threads may share it.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "rulesruntime/formal/enumeration.h"
#include "rulesruntime/formal/format_definition.h"

namespace vestrarules_54_0 {

class FormatDefinitionString final : public IFormatDefinition {
public:
    /// What the formal check stores, whatever was delivered, for a format that skips it.
    static constexpr std::string_view kUncheckedText = "X";

    explicit FormatDefinitionString(const StringFormatSatz& satz);
    explicit FormatDefinitionString(const EnumerationFormatSatz& satz);
    explicit FormatDefinitionString(const OffeneEnumerationFormatSatz& satz);
    FormatDefinitionString(const TabellenEnumerationFormatSatz& satz, const ITableCache& tables);

    ValidationOutcome validate(const FormatValidationContext& context) const override;
    std::optional<std::string> convertIfNeeded(std::string_view text, const DarstellungsInformation& darstellung,
                                               Conversion direction, IDefdatenSteuernummer* defdaten) const override;
    /// A closed enumeration orders by its list, every other format alphabetically.
    int compare(std::string_view a, std::string_view b) const override;
    FormatTyp getFieldTypeCode() const override { return FormatTyp::String; }
    std::string_view getFeldtyp() const override;
    LengthLimits getLengthLimits() const override;
    std::string_view getSValue() const override { return sValue_; }
    boost::any getProperty(std::string_view key) const override;

    /// The lengths that the field's meta data publishes, which need not be those that are enforced.
    std::int32_t getMinLaenge() const { return published_.min; }
    std::int32_t getMaxLaenge() const { return published_.max; }
    bool skipsFormalCheck() const { return ohneFormalePruefung_; }
    /// The form's own text for a wrong value, or else the catalogue's.
    std::string getFehlertext() const;

    const Enumeration& getEnumeration() const { return enumeration_; }
    /// Empty when the value or the category is not listed.
    std::string_view getCategoryValue(std::string_view value, std::string_view category) const {
        return enumeration_.getCategoryValue(value, category);
    }
    /// The values of the table rows whose category columns hold exactly these texts; none for other formats.
    std::set<std::string> getEnumerationCategoryValues(const std::vector<std::string>& categoryValues) const {
        return enumeration_.getValuesInCategories(categoryValues);
    }

private:
    enum class Kind { Plain, ClosedEnumeration, OpenEnumeration };

    bool hasClosedList() const { return kind_ == Kind::ClosedEnumeration && !enumeration_.getWerte().empty(); }
    bool usesDisplayTexts(const DarstellungsInformation& darstellung) const;
    bool admits(std::string_view text, const DarstellungsInformation& darstellung) const;
    ValidationOutcome validateContent(std::string_view text, const FormatValidationContext& context) const;

    Kind kind_;
    LengthLimits enforced_;
    LengthLimits published_;
    bool zeilenumbruchErlaubt_ = false;
    bool ohneFormalePruefung_ = false;
    std::string muster_;
    std::string fehlertext_;
    std::string sValue_;
    Enumeration enumeration_;
};

}  // namespace vestrarules_54_0
