// Runs a format on single texts and collects what it reports. Every field is called "F" in the messages.
// For tests; one thread uses it at a time.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rulesruntime/daten.h"
#include "rulesruntime/ergebnis.h"
#include "rulesruntime/formal/darstellungs_information.h"
#include "rulesruntime/formal/format_definition.h"
#include "rulesruntime/meta/logger_impl.h"

namespace vestrarules_54_0 {

using Settings = std::vector<std::pair<std::string_view, std::string_view>>;

/// For the decimal comma and the tax year 2025.
inline DarstellungsInformation makeDarstellung(const Settings& settings = {}) {
    DarstellungsParameter parameter;
    for (const auto& [key, value] : settings) {
        parameter.setParameter(key, value);
    }
    return {',', parameter, 2025};
}

// The order names the parts by T, M and J: "JMT" with "-" presents 31.12.2025 as 2025-12-31. The
// slash between the two dates of a range is fixed here. With nullenOptional "j", a text such as
// "1.2" is read like "01.02".
inline Settings dateSettings(std::string_view order, std::string_view trenner, std::string_view nullenOptional = "n") {
    return {{"DatumReihenfolge", order},
            {"DatumTrenner", trenner},
            {"DatumBereichTrenner", "/"},
            {"DatumNullenOptional", nullenOptional}};
}

/// A text, the key of its finding (none for a valid text) and a part of the finding's message.
struct FormatCase {
    std::string text;
    std::string_view errorKey;
    std::string_view message;
};

// Acts as result sink and data source of the contexts it builds: a format called with such a
// context reports back through addError(), and findings_ keeps what arrived. A context refers to
// this object and must not outlive it.
class FormatCheck final : private IErgebnis, private IDaten {
public:
    struct Finding {
        std::string errorKey;
        std::string text;
    };

    explicit FormatCheck(const Settings& settings = {}) : darstellung_(makeDarstellung(settings)) {}

    /// Forgets the findings so far.
    FormatValidationContext makeContext(std::string_view text, bool suppressed = false) {
        // Afterwards findings() speaks for the newest context, so a test has to read the findings
        // of one text before it makes the context for the next.
        findings_.clear();
        return {text, identifier_, *this, suppressed, darstellung_, nullptr, logger_, *this};
    }
    const std::vector<Finding>& findings() const { return findings_; }

    void expect(const IFormatDefinition& format, std::initializer_list<FormatCase> cases) {
        for (const FormatCase& row : cases) {
            // Some rows hold up to a million characters; the trace shows at most the first 40
            // bytes.
            SCOPED_TRACE(row.text.substr(0, 40));
            const bool valid = row.errorKey.empty();
            EXPECT_EQ(format.validate(makeContext(row.text)),
                      valid ? ValidationOutcome::Valid : ValidationOutcome::Invalid);
            // A row stands for a single fault. A text with two findings, such as a range of two
            // faulty dates, needs a test that calls validate() itself.
            EXPECT_EQ(findings_.size(), valid ? 0U : 1U);
            for (const Finding& finding : findings_) {
                EXPECT_EQ(finding.errorKey, row.errorKey);
                EXPECT_THAT(finding.text, testing::HasSubstr(row.message));
                // An angle bracket left in the message would be part of an internal field
                // placeholder that was not filled.
                EXPECT_THAT(finding.text, testing::Not(testing::HasSubstr("<")));
            }
        }
    }

    // For pairs that map onto each other both ways. A text that is read but not written in that
    // form, such as "1.2." for "01.02.", goes through toInternal() alone.
    void expectConversion(const IFormatDefinition& format, std::string_view internal,
                          std::string_view presented) const {
        EXPECT_EQ(format.convert(internal, darstellung_, Conversion::ToPresentation, nullptr), presented);
        EXPECT_EQ(toInternal(format, presented), internal);
    }
    std::string toInternal(const IFormatDefinition& format, std::string_view presented) const {
        return format.convert(presented, darstellung_, Conversion::ToInternal, nullptr);
    }

private:
    void addError(std::string_view ruleName, std::string_view ruleNumber, const IIdentifier& /*field*/,
                  std::string_view text) override {
        EXPECT_EQ(ruleName, "formalePruefung");
        // The error key arrives as the rule number. Key and text are copied because the views may
        // end with the call.
        findings_.push_back({std::string(ruleNumber), std::string(text)});
    }
    // Formats are expected to report errors, so a hint or an info fails the test.
    void addHint(std::string_view, std::string_view, const IIdentifier&, std::string_view) override { ADD_FAILURE(); }
    void addInfo(std::string_view, std::string_view, const IIdentifier&, std::string_view) override { ADD_FAILURE(); }
    std::int32_t count() const override { return static_cast<std::int32_t>(findings_.size()); }

    std::string_view getWert(const IIdentifier& /*identifier*/) const override { return {}; }
    std::string getIdentifierText(const IIdentifier& identifier) const override {
        return std::string(identifier.getPath());
    }
    std::unique_ptr<IDatenIterator> createIterator() const override { return nullptr; }

    DarstellungsInformation darstellung_;
    IdentifierView identifier_{"F", {}};
    LoggerImpl logger_;
    std::vector<Finding> findings_;
};

template <class T>
T getProperty(const IFormatDefinition& format, std::string_view key) {
    // The cast needs the exact stored type; another type or an empty property throws and fails the
    // test.
    return boost::any_cast<T>(format.getProperty(key));
}

}  // namespace vestrarules_54_0
