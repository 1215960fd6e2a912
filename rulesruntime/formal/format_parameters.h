// The parameter records from which the formats of a form's fields are built.
// Literal types that view constant data; a format copies what it needs.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

namespace vestrarules_54_0 {

/// A length or number of digits that the form leaves open.
inline constexpr std::int32_t kNoLimit = -1;

using TextList = std::span<const std::string_view>;

enum class FormatTyp : std::int32_t {
    Zahl = 0,
    String = 1,
    Datum = 2,
    DatumBereich = 3,
    Ja = 4,
    JaNein = 5,
    Vordefiniert = 6,
    Enumeration = 7,
    OffeneEnumeration = 8,
    TabellenEnumeration = 9,
};

/// How much of a date may stay open. Each kind admits what the one before it does.
enum class Teilbekanntheit : std::int32_t { Bekannt = 0, TagOptional = 1, MonatOptional = 2, JahrOptional = 3 };

/// How a range of days and months is read whose end lies before its start.
enum class Jahreswechsel : std::int32_t { Keiner = 0, EndeImFolgejahr = 1, AnfangImVorjahr = 2 };

struct ZahlFormatSatz {
    bool minusErlaubt = false;
    bool nullErlaubt = false;
    bool fuehrendeNullenErlaubt = false;
    std::int32_t maxVorkommastellen = kNoLimit;
    /// The fixed number of decimals, or the least one where `nachkommastellenBis` is greater.
    std::int32_t nachkommastellen = kNoLimit;
    std::int32_t nachkommastellenBis = kNoLimit;
    /// The `Pruefung` lengths are enforced, sign and separator included; the other two are only published.
    std::int32_t minLaengePruefung = kNoLimit;
    std::int32_t minLaenge = kNoLimit;
    std::int32_t maxLaengePruefung = kNoLimit;
    std::int32_t maxLaenge = kNoLimit;
    bool geldBetrag = false;
    /// Written with a decimal point; empty for no bound.
    std::string_view minWert;
    std::string_view maxWert;
};

struct StringFormatSatz {
    /// These two are enforced, in code points; the `Feld` pair is what the field's meta data publishes.
    std::int32_t minLaenge = kNoLimit;
    std::int32_t maxLaenge = kNoLimit;
    std::int32_t minLaengeFeld = kNoLimit;
    std::int32_t maxLaengeFeld = kNoLimit;
    /// A regular expression for the whole text, and the message for a text that does not match it.
    std::string_view muster;
    std::string_view fehlertext;
    bool zeilenumbruchErlaubt = false;
    bool ohneFormalePruefung = false;
};

struct DatumFormatSatz {
    std::string_view pattern;
    /// Whether dates before the year 1900 are errors.
    bool zusatzPruefung = false;
    Teilbekanntheit teilbekanntheit = Teilbekanntheit::Bekannt;
};

struct DatumBereichFormatSatz {
    std::string_view pattern;
    bool zusatzPruefung = false;
    std::string_view separator;
    Jahreswechsel jahreswechsel = Jahreswechsel::Keiner;
};

struct JaFormatSatz {
    std::string_view wahrWert;
};

struct JaNeinFormatSatz {
    std::string_view wahrWert;
    std::string_view falschWert;
};

struct VordefiniertFormatSatz {
    std::int32_t minLaenge = kNoLimit;
    std::int32_t maxLaenge = kNoLimit;
    std::string_view typName;
};

struct EnumerationFormatSatz {
    std::string_view fehlertext;
    TextList werte;
    /// One display text for each value, or none at all.
    TextList oberflaechenwerte;
    TextList kategorien;
    /// For each value in turn, one text for each category.
    TextList kategorieWerte;
    std::string_view sValue;
};

struct OffeneEnumerationFormatSatz {
    std::int32_t maxLaenge = kNoLimit;
    /// Suggestions only.
    TextList werte;
};

struct TabellenEnumerationFormatSatz {
    std::string_view fehlertext;
    std::string_view tabellenName;
    std::string_view wertSpalte;
    TextList kategorieSpalten;
};

/// The record of any format. The alternatives stand in the order of `FormatTyp`; the last is a field without a format.
using FormatParameterSatz = std::variant<ZahlFormatSatz, StringFormatSatz, DatumFormatSatz, DatumBereichFormatSatz,
                                         JaFormatSatz, JaNeinFormatSatz, VordefiniertFormatSatz, EnumerationFormatSatz,
                                         OffeneEnumerationFormatSatz, TabellenEnumerationFormatSatz, std::monostate>;

constexpr FormatTyp getFormatTyp(const FormatParameterSatz& satz) {
    return static_cast<FormatTyp>(satz.index());
}

}  // namespace vestrarules_54_0
