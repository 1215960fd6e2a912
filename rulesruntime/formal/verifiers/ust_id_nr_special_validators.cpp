/*
 * Validates the VAT numbers of countries with several layouts or with rules beyond one checksum,
 * such as dates of birth, letter keys and number ranges. `isValid` works on the text after the
 * country code; it first settles the length and then tries the forms of that length, and a number
 * passes if one of them fits. The private helpers rely on that length and index without checking
 * it again. Two small functions shared by several countries pick a check letter or a modulo 11
 * digit. The validators are constants that the last function lists.
 */
#include "rulesruntime/formal/verifiers/ust_id_nr_special_validators.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rulesruntime/formal/date_pattern.h"
#include "rulesruntime/formal/date_time.h"
#include "rulesruntime/formal/verifiers/check_digits.h"
#include "rulesruntime/formal/verifiers/digit_text.h"
#include "util/ascii.h"
#include "util/concat.h"

namespace vestrarules_54_0 {
namespace {

namespace ascii = tesk::util::ascii;

/// Named `d`, as in the countries' formulas. Empty if the number holds anything but digits.
using Digits = std::span<const int>;

bool isBetween(int number, int first, int last) {
    return number >= first && number <= last;
}

bool isOneOf(char character, std::string_view characters) {
    return characters.find(character) != std::string_view::npos;
}

/// Counts round and round the letters, from 0.
char letterAt(std::string_view letters, std::int64_t position) {
    return letters[static_cast<std::size_t>(position) % letters.size()];
}

/// The check digit modulo 11: that of the first sum, and only where that would be 10, that of the second.
std::int64_t remainderOfEither(std::int64_t firstSum, std::int64_t secondSum) {
    // With 21 as first sum the remainder is 10, so the second sum decides; if that leaves 10 as
    // well, the digit is 0.
    return firstSum % 11 != 10 ? firstSum % 11 : secondSum % 11 % 10;
}

/// Whether the digits begin with a date "yyMMdd", once the month stands in the place of its coded form.
bool isBirthday(Digits d, int month) {
    std::string date;
    // `month` arrives with its code already removed. Digits beginning 754514 with month 5 become
    // "750514", which is tested as a date.
    for (const int digit : {d[0], d[1], month / 10, month % 10, d[4], d[5]}) {
        date += static_cast<char>('0' + digit);
    }
    return isValidDateText(date, "yyMMdd");
}

// Takes the country code from outside, because the constants below use the same rules for "GB" and
// "XI".
class BritannienValidator final : public UstIdNrValidatorBase {
public:
    using UstIdNrValidatorBase::UstIdNrValidatorBase;

    bool isValid(std::string_view number) const override {
        if (number.size() == 5) {
            return isAuthority(number);
        }
        // Twelve characters are nine digits and a branch number, which must be readable and not
        // zero. The branch does not enter the checksum.
        const bool hasBranch = number.size() == 12 && readNumber(number.substr(9)).value_or(0) != 0;
        return (number.size() == 9 || hasBranch) && isBusiness(toDigitVector(number.substr(0, 9)));
    }

private:
    /// Government departments and health authorities.
    static bool isAuthority(std::string_view number) {
        const auto serial = readNumber(number.substr(2));
        // The serial decides the letters: 499 needs "GD", 500 needs "HA".
        return serial && number.starts_with(*serial < 500 ? "GD" : "HA");
    }

    /// The older numbers leave no remainder, the newer ones none after adding 55. Each series has its own ranges.
    static bool isBusiness(Digits d) {
        if (d.empty() || toNumber(d) == 0) {
            return false;
        }
        // The weights 10 and 1 add the last two digits as one number. 1234567 gives 112, so the
        // older series ends in 82 (112 + 82 = 194 = 2 * 97) and the newer in 27 (112 + 27 + 55 =
        // 194).
        const auto sum = weightedSum(d, {8, 7, 6, 5, 4, 3, 2, 10, 1});
        const int serial = toNumber(d.first(7));
        // The two series exclude each other, since a sum divisible by 97 is no longer so after
        // adding 55. A failed range here is therefore final.
        if (sum % 97 == 0) {
            return !isBetween(serial, 100'000, 999'999) && !isBetween(serial, 9'490'001, 9'700'000)
                   && serial <= 9'990'000;
        }
        return (sum + 55) % 97 == 0 && !isBetween(serial, 1, 1'000'000);
    }
};

class BulgarienValidator final : public UstIdNrValidatorBase {
public:
    constexpr BulgarienValidator() : UstIdNrValidatorBase("BG") {}

    bool isValid(std::string_view number) const override {
        const auto d = toDigitVector(number);
        if (d.size() == 9) {
            return isLegalEntity(d);
        }
        // Ten digits do not tell which kind of holder they stand for, so fitting one of the three
        // rules is enough.
        return d.size() == 10 && (isPerson(d) || isForeigner(d) || isOther(d));
    }

private:
    static bool isLegalEntity(Digits d) {
        return d[8]
               == remainderOfEither(weightedSum(d, {1, 2, 3, 4, 5, 6, 7, 8}),
                                    weightedSum(d, {3, 4, 5, 6, 7, 8, 9, 10}));
    }

    /// 20 or 40 added to the month tell the century of birth.
    static bool isPerson(Digits d) {
        const int month = toNumber(d.subspan(2, 2));
        // 45 stands for May and 52, which is 12 + 40, is the highest code. Without the limit, 65
        // would also reduce to 5 and pass.
        return month <= 52 && isBirthday(d, month % 20)
               && d[9] == weightedSum(d, {2, 4, 8, 5, 10, 9, 7, 3, 6}) % 11 % 10;
    }

    static bool isForeigner(Digits d) { return d[9] == weightedSum(d, {21, 19, 17, 13, 11, 9, 7, 3, 1}) % 10; }

    // A complement of 10 equals no digit, so such a number fails this rule.
    static bool isOther(Digits d) { return d[9] == complementOf(weightedSum(d, {4, 3, 2, 7, 6, 5, 4, 3, 2}), 11); }
};

class FrankreichValidator final : public UstIdNrValidatorBase {
public:
    constexpr FrankreichValidator() : UstIdNrValidatorBase("FR") {}

    bool isValid(std::string_view number) const override {
        if (number.size() != 11 || !isDigits(number.substr(2), 9)) {
            return false;
        }
        // 64 bits are needed because nine digits times 100 exceed 32 bits.
        const std::int64_t siren = *readNumber(number.substr(2));
        // For 123456789 the key is 32. A key with a letter does not read as a number, so the
        // comparison fails and the letter rule decides.
        return readNumber(number.substr(0, 2)) == (siren * 100 + 12) % 97 || hasLetterKey(number[0], number[1], siren);
    }

private:
    static bool hasLetterKey(char first, char second, std::int64_t siren) {
        static constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
        if (!isOneOf(first, kAlphabet) || !isOneOf(second, kAlphabet)
            || (ascii::isDigit(first) && ascii::isDigit(second))) {
            return false;
        }
        const auto a = static_cast<int>(kAlphabet.find(first));
        const auto b = static_cast<int>(kAlphabet.find(second));
        // Numbers the keys without gaps. Digit then letter has 24 choices for the second place and
        // runs from "0A" = 0 to "9Z" = 239; letter first continues with "A0" = 340 + 0 - 100 =
        // 240.
        const int key = ascii::isDigit(first) ? 24 * a + b - 10 : 34 * a + b - 100;
        // Remainder and quotient of the key both take part. For 123456789 the key "0G" is 6, and
        // 123456790 leaves 6 modulo 11, so "0G123456789" is valid.
        return key % 11 == (siren + 1 + key / 11) % 11;
    }
};

class IrlandValidator final : public UstIdNrValidatorBase {
public:
    constexpr IrlandValidator() : UstIdNrValidatorBase("IE") {}

    bool isValid(std::string_view number) const override {
        if (number.size() == 9) {
            // The ninth character adds 9 times its place in the alphabet, so 'A' adds 9 and 'I'
            // adds 81.
            return isOneOf(number[8], "ABCDEFGHI")
                   && hasCheckLetter(number.substr(0, 7), 9 * (number[8] - 'A' + 1), number[7]);
        }
        if (number.size() != 8) {
            return false;
        }
        // The old format has a letter in second place, and what is now the last digit in front of it.
        if (ascii::isUpper(number[1])) {
            // "8D79739I" is rearranged to 0797398. Its sum 193 leaves 8 * 23 = 184 and a rest of
            // 9, which picks 'I'.
            return hasCheckLetter(tesk::util::concat("0", number.substr(2, 5), number.substr(0, 1)), 0, number[7]);
        }
        return hasCheckLetter(number.substr(0, 7), 0, number[7]);
    }

private:
    static bool hasCheckLetter(std::string_view digits, int addend, char letter) {
        const auto d = toDigitVector(digits);
        // A remainder of 0 picks 'W', the first of the 23 letters. An empty vector means that a
        // character was not a digit.
        return !d.empty()
               && letter == letterAt("WABCDEFGHIJKLMNOPQRSTUV", weightedSum(d, {8, 7, 6, 5, 4, 3, 2}) + addend);
    }
};

class LettlandValidator final : public UstIdNrValidatorBase {
public:
    constexpr LettlandValidator() : UstIdNrValidatorBase("LV") {}

    bool isValid(std::string_view number) const override {
        const auto d = toDigitVector(number);
        // A number that fails the legal entity rule still passes if its first six digits are a
        // date; the digits after the date are not tested then.
        return d.size() == 11 && (isLegalEntity(d) || isValidDateText(number.substr(0, 6), "ddMMyy"));
    }

private:
    static bool isLegalEntity(Digits d) { return weightedSum(d, {9, 1, 4, 8, 3, 10, 2, 5, 7, 6, 1}) % 11 == 3; }
};

class LitauenValidator final : public UstIdNrValidatorBase {
public:
    constexpr LitauenValidator() : UstIdNrValidatorBase("LT") {}

    bool isValid(std::string_view number) const override {
        const auto d = toDigitVector(number);
        // The length is tested first, so the access to the last digit but one, which must be 1,
        // stays inside the vector.
        if ((d.size() != 9 && d.size() != 12) || d[d.size() - 2] != 1) {
            return false;
        }
        // One table serves both sums and both lengths. Nine digits use 1 to 8 and, for the second
        // sum, 3 to 9 followed by 1; twelve digits need eleven weights from index 2, which is why
        // there are thirteen entries.
        static constexpr std::array kWeights = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4};
        const auto sumFrom = [&d](std::size_t firstWeight) {
            return weightedSum(d, std::span(kWeights).subspan(firstWeight, d.size() - 1));
        };
        return d.back() == remainderOfEither(sumFrom(0), sumFrom(2));
    }
};

class NiederlandeValidator final : public UstIdNrValidatorBase {
public:
    constexpr NiederlandeValidator() : UstIdNrValidatorBase("NL") {}

    bool isValid(std::string_view number) const override {
        // Either rule suffices. Both cut at index 10, which the length test makes possible.
        return number.size() == 12 && (hasCheckDigit(number) || passesMod97(number));
    }

private:
    /// Nine digits, "B" and a two-digit suffix.
    static bool hasCheckDigit(std::string_view number) {
        const auto d = toDigitVector(number.substr(0, 9));
        const auto suffix = number.substr(10);
        // A remainder of 10 equals no digit, so such a number can pass only by the other rule.
        return !d.empty() && number[9] == 'B' && isDigits(suffix, 2) && suffix != "00"
               && d[8] == weightedSum(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    }

    static bool passesMod97(std::string_view number) {
        // The country code goes in front because the remainder is taken over code and number
        // together.
        const auto digits = toDigitText("NL" + std::string(number), "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ+*");
        return isBetween(readNumber(number.substr(10)).value_or(0), 2, 98) && modOfDigitText(digits, 97) == 1;
    }
};

class SpanienValidator final : public UstIdNrValidatorBase {
public:
    constexpr SpanienValidator() : UstIdNrValidatorBase("ES") {}

    bool isValid(std::string_view number) const override {
        if (number.size() != 9 || !isDigits(number.substr(1, 7), 7)) {
            return false;
        }
        const auto d = toDigitVector(number.substr(1, 7));
        const char kind = number.front();
        const char check = number.back();
        // Used in two ways: as the digit itself, or as an index into ten letters, where 0 is 'J'
        // and 3 is 'C'.
        const int checkDigit = complementOf(luhnSum(d), 10);
        if (ascii::isDigit(check)) {
            return isOneOf(kind, "ABCDEFGHJUV") && charToDigit(check) == checkDigit;
        }
        if (isOneOf(kind, "ABCDEFGHNPQRSW")) {
            return check == letterAt("JABCDEFGHI", checkDigit);
        }
        const auto leadingDigit = leadingDigitOfPerson(kind);
        // The leading digit goes in front of the seven others, and the remainder modulo 23 picks
        // the letter. "12345678Z" leaves 14, which is 'Z'; in "X1234567L" the X counts as 0, and
        // 1234567 leaves 19, which is 'L'.
        return leadingDigit && check == letterAt("TRWAGMYFPDXBNJZSQVHLCKE", *leadingDigit * 10'000'000 + toNumber(d));
    }

private:
    static std::optional<int> leadingDigitOfPerson(char kind) {
        if (isOneOf(kind, "KLM")) {
            return 0;
        }
        // X, Y and Z become 0, 1 and 2.
        return isOneOf(kind, "XYZ") ? kind - 'X' : charToDigit(kind);
    }
};

class TschechienValidator final : public UstIdNrValidatorBase {
public:
    constexpr TschechienValidator() : UstIdNrValidatorBase("CZ") {}

    bool isValid(std::string_view number) const override {
        const auto d = toDigitVector(number);
        // The length selects the rule. Text with other characters gives an empty vector and ends
        // in the default case.
        switch (d.size()) {
            case 8:
                return d[0] != 9 && d[7] == checkDigitOf(d);
            case 9:
                // An old birth number has no check digit. The other form starts with 6 and takes 9
                // minus the usual digit of the seven in between: 1234567 gives 9, so "612345670"
                // is valid.
                return isOldBirthNumber(d) || (d[0] == 6 && d[8] == 9 - checkDigitOf(Digits(d).subspan(1)));
            case 10:
                return modOfDigitText(number, 11) == 0 && isBirthNumber(d);
            default:
                return false;
        }
    }

private:
    /// Birth numbers had nine digits until 1953.
    static constexpr int kLastOldYear = 53;

    // The last modulo turns 10 into 0 and 11, which comes from a remainder of 0, into 1.
    static int checkDigitOf(Digits d) { return static_cast<int>(11 - weightedSum(d, {8, 7, 6, 5, 4, 3, 2}) % 11) % 10; }

    /// A woman's month has 50 added.
    static bool isOldBirthNumber(Digits d) {
        return toNumber(d.first(2)) <= kLastOldYear && isBirthday(d, toNumber(d.subspan(2, 2)) % 50);
    }

    /// The month may have another 20 added, for days with more births than numbers.
    static bool isBirthNumber(Digits d) {
        const int year = toNumber(d.first(2));
        const int month = toNumber(d.subspan(2, 2)) % 50;
        // Ten digits mean a birth after 1953, so a two-digit year up to 53 must belong to this
        // century and not lie ahead. If the current year is 2030, 31 to 53 are refused; the answer
        // thus depends on the clock.
        const bool isYearPossible = year > kLastOldYear || year <= getCurrentYear() % 100;
        // 75 becomes 25 and then 5, a woman born in May. The limit 32 is 12 + 20; without it 45
        // would also reduce to 5.
        return isYearPossible && month <= 32 && isBirthday(d, month % 20);
    }
};

constexpr BritannienValidator kBritannien("GB");
constexpr BritannienValidator kNordirland("XI");
constexpr BulgarienValidator kBulgarien;
constexpr FrankreichValidator kFrankreich;
constexpr IrlandValidator kIrland;
constexpr LettlandValidator kLettland;
constexpr LitauenValidator kLitauen;
constexpr NiederlandeValidator kNiederlande;
constexpr SpanienValidator kSpanien;
constexpr TschechienValidator kTschechien;

}  // namespace

// Gives a view of a static array of pointers to the constants above. Both stay valid for the whole
// run, and the caller owns neither.
std::span<const IUstIdNrValidator* const> getSpecialUstIdNrValidators() {
    static constexpr auto kValidators = std::to_array<const IUstIdNrValidator*>({
        &kBritannien,
        &kNordirland,
        &kBulgarien,
        &kFrankreich,
        &kIrland,
        &kLettland,
        &kLitauen,
        &kNiederlande,
        &kSpanien,
        &kTschechien,
    });
    return kValidators;
}

}  // namespace vestrarules_54_0
