// A text as a rule sees it.
// A value type that owns its text.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "rulesruntime/values/quo_value.h"

namespace vestrarules_54_0 {

class QUOString final : public FlaggedValue {
public:
    static const QUOString undeterminedString;
    static const QUOString notExistentString;

    explicit QUOString(std::string text, bool undetermined = false, bool notExistent = false)
        : FlaggedValue(undetermined, notExistent), text_(std::move(text)) {}

    const std::string& getText() const { return text_; }
    bool hasValue() const override { return !text_.empty(); }
    bool isMissing() const { return isUndetermined() || isNotExistent() || !hasValue(); }

    /// Undetermined only if both are.
    QUOString operator+(const QUOString& other) const;
    /// Any text that is not empty determines the result.
    QUOString operator+(std::string_view text) const;
    /// By the text alone.
    bool operator<(const QUOString& other) const { return text_ < other.text_; }

private:
    std::string text_;
};

}  // namespace vestrarules_54_0
