// How one country checks its VAT identification numbers.
// Validators are constants. Nobody owns or deletes one, and threads may share them.
#pragma once

#include <string_view>

namespace vestrarules_54_0 {

class IUstIdNrValidator {
public:
    /// `number` is the text after the country's prefix. Never throws.
    [[nodiscard]] virtual bool isValid(std::string_view number) const = 0;
    /// The two-letter prefix.
    [[nodiscard]] virtual std::string_view getLaenderkuerzel() const = 0;

protected:
    ~IUstIdNrValidator() = default;
};

class UstIdNrValidatorBase : public IUstIdNrValidator {
public:
    constexpr explicit UstIdNrValidatorBase(std::string_view laenderkuerzel) : laenderkuerzel_(laenderkuerzel) {}

    std::string_view getLaenderkuerzel() const final { return laenderkuerzel_; }

protected:
    ~UstIdNrValidatorBase() = default;

private:
    std::string_view laenderkuerzel_;
};

}  // namespace vestrarules_54_0
