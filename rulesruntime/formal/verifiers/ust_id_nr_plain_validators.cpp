/*
 * Validates the VAT numbers of countries whose rule is a fixed layout and one checksum. Each
 * validator hands its country code to the base class, and `isValid` works on the text after that
 * code. It turns the text into digits and tests their count before it indexes them; this order
 * matters, because a text with other characters yields an empty vector. The validators are
 * constant objects that live as long as the program, and the functions at the end hand out
 * pointers or references to them.
 */
#include "rulesruntime/formal/verifiers/ust_id_nr_plain_validators.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "rulesruntime/formal/verifiers/check_digits.h"
#include "rulesruntime/formal/verifiers/digit_text.h"

namespace vestrarules_54_0 {
namespace {

// `d` holds the digits, as in the countries' formulas. It is empty if the number holds anything else.

class AustriaValidator final : public UstIdNrValidatorBase {
public:
    constexpr AustriaValidator() : UstIdNrValidatorBase("AT") {}

    bool isValid(std::string_view number) const override {
        if (!number.starts_with('U')) {
            return false;
        }
        const auto d = toDigitVector(number.substr(1));
        // The seventh digit is added by itself, together with the constant 4. For "U12345675" the
        // Luhn sum of 123456 is 24, and 24 + 7 + 4 = 35 asks for the check digit 5.
        return d.size() == 8 && d[7] == complementOf(luhnSum(std::span(d).first(6)) + d[6] + 4, 10);
    }
};

class BelgienValidator final : public UstIdNrValidatorBase {
public:
    constexpr BelgienValidator() : UstIdNrValidatorBase("BE") {}

    bool isValid(std::string_view number) const override {
        const auto d = toDigitVector(number);
        // The last two digits complete the remainder to 97: 01234567 leaves 48, so "0123456749" is
        // valid. The expected value runs from 1 to 97, hence an ending of 00 never passes.
        return d.size() == 10 && d[0] <= 1
               && toNumber(std::span(d).last(2)) == 97 - toNumber(std::span(d).first(8)) % 97;
    }
};

class DaenemarkValidator final : public UstIdNrValidatorBase {
public:
    constexpr DaenemarkValidator() : UstIdNrValidatorBase("DK") {}

    bool isValid(std::string_view number) const override {
        const auto d = toDigitVector(number);
        // The check digit takes part with weight 1, and the whole sum must be divisible by 11.
        // 1234567 gives 106, so 4 completes it to 110.
        return d.size() == 8 && d[0] != 0 && weightedSum(d, {2, 7, 6, 5, 4, 3, 2, 1}) % 11 == 0;
    }
};

class DeutschlandValidator final : public UstIdNrValidatorBase {
public:
    // The flag lifts just the ban on a first digit of 0; length and checksum are tested either
    // way.
    constexpr explicit DeutschlandValidator(bool allowLeadingZero = false)
        : UstIdNrValidatorBase("DE"), allowLeadingZero_(allowLeadingZero) {}

    bool isValid(std::string_view number) const override {
        const auto d = toDigitVector(number);
        return d.size() == 9 && (allowLeadingZero_ || d[0] != 0) && passesMod11And10(d);
    }

private:
    bool allowLeadingZero_;
};

class EstlandValidator final : public UstIdNrValidatorBase {
public:
    constexpr EstlandValidator() : UstIdNrValidatorBase("EE") {}

    bool isValid(std::string_view number) const override {
        const auto d = toDigitVector(number);
        // There are eight weights for nine digits, so the check digit stays out of the sum.
        // 10000000 gives 3, which asks for 7.
        return d.size() == 9 && number.starts_with("10")
               && d[8] == complementOf(weightedSum(d, {3, 7, 1, 3, 7, 1, 3, 7}), 10);
    }
};

class FinnlandValidator final : public UstIdNrValidatorBase {
public:
    constexpr FinnlandValidator() : UstIdNrValidatorBase("FI") {}

    bool isValid(std::string_view number) const override {
        const auto d = toDigitVector(number);
        // A sum that leaves 1 has the complement 10, which no digit equals, so no check digit
        // makes such a number valid.
        return d.size() == 8 && d[7] == complementOf(weightedSum(d, {7, 9, 10, 5, 8, 4, 2}), 11);
    }
};

class GriechenlandValidator final : public UstIdNrValidatorBase {
public:
    constexpr GriechenlandValidator() : UstIdNrValidatorBase("EL") {}

    bool isValid(std::string_view number) const override {
        const auto d = toDigitVector(number);
        // The second modulo turns a remainder of 10 into 0. For 12345678 the sum is 1004, the
        // remainder 3, and "123456783" is valid.
        return d.size() == 9 && d[8] == weightedSum(d, {256, 128, 64, 32, 16, 8, 4, 2}) % 11 % 10;
    }
};

class ItalienValidator final : public UstIdNrValidatorBase {
public:
    constexpr ItalienValidator() : UstIdNrValidatorBase("IT") {}

    bool isValid(std::string_view number) const override {
        // The three digits before the check digit must be a permitted code, while the Luhn test
        // covers all eleven digits.
        const auto d = toDigitVector(number);
        return d.size() == 11 && isProvince(toNumber(std::span(d).subspan(7, 3))) && passesLuhn(d);
    }

private:
    static bool isProvince(int code) {
        return (code >= 1 && code <= 100) || code == 120 || code == 121 || code == 888 || code == 999;
    }
};

class KroatienValidator final : public UstIdNrValidatorBase {
public:
    constexpr KroatienValidator() : UstIdNrValidatorBase("HR") {}

    bool isValid(std::string_view number) const override {
        const auto d = toDigitVector(number);
        return d.size() == 11 && passesMod11And10(d);
    }
};

class LuxemburgValidator final : public UstIdNrValidatorBase {
public:
    constexpr LuxemburgValidator() : UstIdNrValidatorBase("LU") {}

    bool isValid(std::string_view number) const override {
        const auto d = toDigitVector(number);
        // The last two digits are the remainder itself: 123456 leaves 13, so "12345613" is valid.
        return d.size() == 8 && toNumber(std::span(d).last(2)) == toNumber(std::span(d).first(6)) % 89;
    }
};

class MaltaValidator final : public UstIdNrValidatorBase {
public:
    constexpr MaltaValidator() : UstIdNrValidatorBase("MT") {}

    bool isValid(std::string_view number) const override {
        const auto d = toDigitVector(number);
        // 123456 has the sum 151, which leaves 3, and 37 - 3 = 34 makes "12345634" valid. The
        // expected value runs from 1 to 37, so 00 never passes.
        return d.size() == 8 && toNumber(std::span(d).first(6)) > 100'000
               && toNumber(std::span(d).last(2)) == 37 - weightedSum(d, {3, 4, 6, 7, 8, 9}) % 37;
    }
};

class PolenValidator final : public UstIdNrValidatorBase {
public:
    constexpr PolenValidator() : UstIdNrValidatorBase("PL") {}

    bool isValid(std::string_view number) const override {
        const auto d = toDigitVector(number);
        // A remainder of 10 is not folded into a digit: 123456789 has the sum 230, which leaves
        // 10, so no tenth digit makes it valid.
        return d.size() == 10 && d[9] == weightedSum(d, {6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11;
    }
};

class PortugalValidator final : public UstIdNrValidatorBase {
public:
    constexpr PortugalValidator() : UstIdNrValidatorBase("PT") {}

    bool isValid(std::string_view number) const override {
        const auto d = toDigitVector(number);
        // Here a complement of 10 counts as 0. For 12345678 the sum is 156, the remainder 2 and
        // the check digit 9.
        return d.size() == 9 && d[8] == complementOf(weightedSum(d, {9, 8, 7, 6, 5, 4, 3, 2}), 11) % 10;
    }
};

class RumaenienValidator final : public UstIdNrValidatorBase {
public:
    constexpr RumaenienValidator() : UstIdNrValidatorBase("RO") {}

    bool isValid(std::string_view number) const override {
        auto d = toDigitVector(number);
        // The upper limit also protects the padding below, where 10 minus a larger size would wrap
        // round.
        if (d.size() < 5 || d.size() > 10) {
            return false;
        }
        // Zeros in front bring shorter numbers to ten digits, so that the weights line up from the
        // right. "12340" becomes 0000012340 with the sum 34; 340 leaves 10 modulo 11, which the
        // last modulo turns into the check digit 0.
        d.insert(d.begin(), 10 - d.size(), 0);
        return d[9] == 10 * weightedSum(d, {7, 5, 3, 2, 1, 7, 5, 3, 2}) % 11 % 10;
    }
};

class SchwedenValidator final : public UstIdNrValidatorBase {
public:
    constexpr SchwedenValidator() : UstIdNrValidatorBase("SE") {}

    bool isValid(std::string_view number) const override {
        const auto d = toDigitVector(number.substr(0, 10));
        // The Luhn test covers the first ten digits, and the two characters after them must read
        // as 1. The size test comes before `substr(10)`, which throws on a shorter text.
        return number.size() == 12 && !d.empty() && passesLuhn(d) && readNumber(number.substr(10)) == 1;
    }
};

class SlowakeiValidator final : public UstIdNrValidatorBase {
public:
    constexpr SlowakeiValidator() : UstIdNrValidatorBase("SK") {}

    bool isValid(std::string_view number) const override {
        const auto d = toDigitVector(number);
        // The third digit may be 2, 3, 4, 7, 8 or 9. No digit is singled out as check digit: the
        // whole number must be divisible by 11.
        return d.size() == 10 && d[0] != 0 && d[2] >= 2 && d[2] != 5 && d[2] != 6 && modOfDigitText(number, 11) == 0;
    }
};

class SlowenienValidator final : public UstIdNrValidatorBase {
public:
    constexpr SlowenienValidator() : UstIdNrValidatorBase("SI") {}

    bool isValid(std::string_view number) const override {
        const auto d = toDigitVector(number);
        if (d.size() != 8 || d[0] == 0) {
            return false;
        }
        const int complement = complementOf(weightedSum(d, {8, 7, 6, 5, 4, 3, 2}), 11);
        // A complement of 0 makes the number invalid, whereas 10 stands for the digit 0. 1234567
        // has the sum 112, which leaves 2, so the check digit is 9.
        return complement != 0 && d[7] == complement % 10;
    }
};

class UngarnValidator final : public UstIdNrValidatorBase {
public:
    constexpr UngarnValidator() : UstIdNrValidatorBase("HU") {}

    bool isValid(std::string_view number) const override {
        const auto d = toDigitVector(number);
        // For 1234567 the sum is 144, so the check digit is 6.
        return d.size() == 8 && d[7] == complementOf(weightedSum(d, {9, 7, 3, 1, 9, 7, 3}), 10);
    }
};

class ZypernValidator final : public UstIdNrValidatorBase {
public:
    constexpr ZypernValidator() : UstIdNrValidatorBase("CY") {}

    bool isValid(std::string_view number) const override {
        static constexpr std::array kOddPlaceValues = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
        const auto d = toDigitVector(number.substr(0, 8));
        // The size and the non-empty vector together prove eight digits, which the loop below
        // needs when it reads them in pairs.
        if (number.size() != 9 || d.empty() || d[0] == 7 || d[0] == 8 || number.starts_with("12")) {
            return false;
        }
        // The first digit of each pair counts by its table value, the second as it is. "10259033P"
        // gives 0 + 5 + 21 + 7 from the table and 0 + 5 + 0 + 3 beside it; 41 leaves 15, which is
        // 'P'.
        int sum = 0;
        for (std::size_t i = 0; i < d.size(); i += 2) {
            sum += kOddPlaceValues[static_cast<std::size_t>(d[i])] + d[i + 1];
        }
        return number.back() == 'A' + sum % 26;
    }
};

constexpr AustriaValidator kAustria;
constexpr BelgienValidator kBelgien;
constexpr DaenemarkValidator kDaenemark;
constexpr DeutschlandValidator kDeutschland;
constexpr EstlandValidator kEstland;
constexpr FinnlandValidator kFinnland;
constexpr GriechenlandValidator kGriechenland;
constexpr ItalienValidator kItalien;
constexpr KroatienValidator kKroatien;
constexpr LuxemburgValidator kLuxemburg;
constexpr MaltaValidator kMalta;
constexpr PolenValidator kPolen;
constexpr PortugalValidator kPortugal;
constexpr RumaenienValidator kRumaenien;
constexpr SchwedenValidator kSchweden;
constexpr SlowakeiValidator kSlowakei;
constexpr SlowenienValidator kSlowenien;
constexpr UngarnValidator kUngarn;
constexpr ZypernValidator kZypern;

}  // namespace

// The span refers to a static array of pointers to the constants above, so callers may keep it and
// must not delete the entries.
std::span<const IUstIdNrValidator* const> getPlainUstIdNrValidators() {
    static constexpr auto kValidators = std::to_array<const IUstIdNrValidator*>({
        &kAustria,  &kBelgien,  &kDaenemark, &kDeutschland, &kEstland, &kFinnland, &kGriechenland,
        &kItalien,  &kKroatien, &kLuxemburg, &kMalta,       &kPolen,   &kPortugal, &kRumaenien,
        &kSchweden, &kSlowakei, &kSlowenien, &kUngarn,      &kZypern,
    });
    return kValidators;
}

// Kept out of the list above because it has the same country code, "DE", as the strict validator
// there.
const IUstIdNrValidator& getGermanValidatorWithLeadingZero() {
    static constexpr DeutschlandValidator kValidator(/*allowLeadingZero=*/true);
    return kValidator;
}

}  // namespace vestrarules_54_0
