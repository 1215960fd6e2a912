// The numbers by which the texts of formal errors are found, and the keys under which the errors are reported.
// Constants.
#pragma once

#include <cstdint>
#include <string_view>

namespace vestrarules_54_0 {

/// `OhneCent` and `MitCent` word a number error for money amounts, `MitMinus` for fields that allow the sign.
/// In dates, `Offen` is a part written as "00" or "0000", and `Null` one written as a single "0".
enum class RuntimeFormalErrorEnum : std::int32_t {
    // The numbers are written out, so that a constant inserted in the middle leaves the others,
    // and the texts found by them, as they are. `checkTeilbekanntesDatum` answers zero when it
    // finds nothing wrong.
    None = 0,
    ZahlNichtGanzzahlig = 1,
    // Where a `MitMinus` form exists, its number is one above that of the plain form: 2 and 3, 11
    // and 12, 13 and 14, and likewise among the money amounts.
    ZahlFesteNachkommastellen = 2,
    ZahlFesteNachkommastellenMitMinus = 3,
    ZahlVariableNachkommastellen = 4,
    KeineZahl = 5,
    StelligkeitZuLang = 6,
    ZahlMitVorzeichen = 7,
    ZahlMitPlus = 8,
    ZahlHatDezimalTrenner = 9,
    ZahlNullMitVorzeichen = 10,
    ZahlVorkommastellen = 11,
    ZahlVorkommastellenMitMinus = 12,
    ZahlStellen = 13,
    ZahlStellenMitMinus = 14,
    ZahlNichtPositiv = 15,
    ZahlIstNull = 16,
    ZahlFuehrendeNullen = 17,
    // "Kurz" and "Lang" are about the number of places, "Klein" and "Gross" about the value. With
    // at most three places and a maximum of 500, 999 is not too long but too large.
    ZahlZuKurz = 18,
    ZahlZuLang = 19,
    ZahlZuKlein = 20,
    ZahlZuGross = 21,
    // The money block 22 to 33 has the same order as the block 34 to 45, so that partners lie 12
    // apart: `OhneCentZuKurz` is 30, `MitCentZuKurz` is 42.
    OhneCentFormat = 22,
    OhneCentFormatMitMinus = 23,
    OhneCentMitVorzeichen = 24,
    OhneCentMitPlus = 25,
    OhneCentNullMitVorzeichen = 26,
    OhneCentStellen = 27,
    OhneCentStellenMitMinus = 28,
    OhneCentFuehrendeNullen = 29,
    OhneCentZuKurz = 30,
    OhneCentZuLang = 31,
    OhneCentZuKlein = 32,
    OhneCentZuGross = 33,
    MitCentFormat = 34,
    MitCentFormatMitMinus = 35,
    MitCentMitVorzeichen = 36,
    MitCentMitPlus = 37,
    MitCentNullMitVorzeichen = 38,
    // The partner of `OhneCentStellen`. Only an amount with cents has places after a separator, so
    // here the places before it are named.
    MitCentVorkommastellen = 39,
    MitCentVorkommastellenMitMinus = 40,
    MitCentFuehrendeNullen = 41,
    MitCentZuKurz = 42,
    MitCentZuLang = 43,
    MitCentZuKlein = 44,
    MitCentZuGross = 45,
    StringZuKurz = 46,
    StringZuLang = 47,
    StringMitNewline = 48,
    FeldJaNeinFalsch = 49,
    FeldJaFalsch = 50,
    DatumFormatFalsch = 51,
    // 1583 is the first year that lies wholly in the Gregorian calendar, which began in October
    // 1582.
    DatumVor1583 = 52,
    DatumVor1900 = 53,
    DatumTagFalsch = 54,
    DatumMonatFalsch = 55,
    // Concerns 29 February, a day that exists only in some years: 2000 has it, 1900 does not,
    // since a full century must be divisible by 400.
    DatumKeinSchaltjahr = 56,
    MonatOffenUnzulaessig = 57,
    // Differs from 57 in the way the month is written: "0" here, "00" there.
    MonatNullUnzulaessig = 58,
    JahrOffenUnzulaessig = 59,
    // A day such as "15" beside the month "00" names no date or period.
    TagTrotzOffenemMonat = 60,
    // With the month written as "0", the day decides between two numbers: a known day such as "15"
    // belongs here, an open day "00" to 63.
    MonatNullBeiBekanntemTag = 61,
    AngabeTrotzOffenemJahr = 62,
    MonatNullBeiOffenemTag = 63,
    TagNull = 64,
    // A day "0" has its own number when the month is "00"; 64 is the one without that condition.
    TagNullBeiOffenemMonat = 65,
    MonatNullBeiOffenemJahr = 66,
    BereichFormatFalsch = 67,
    // Concerns the two dates in relation to each other, whereas 71 to 76 each concern one end
    // alone.
    BereichEndeVorAnfang = 68,
    // From here to 73 the numbers lie 17 above those of the single date: 52 becomes 69, and 54
    // becomes 71. The same three date errors follow for the other end, 3 higher again, as 74 to
    // 76.
    BereichVor1583 = 69,
    BereichVor1900 = 70,
    BereichAnfangTagFalsch = 71,
    BereichAnfangMonatFalsch = 72,
    BereichAnfangKeinSchaltjahr = 73,
    BereichEndeTagFalsch = 74,
    BereichEndeMonatFalsch = 75,
    BereichEndeKeinSchaltjahr = 76,
    ZuKleineLfdNummer = 77,
    ZuGrosseLfdNummer = 78,
    ZuKleineZeile = 79,
    ZuGrosseZeile = 80,
    ZuKleinerUsb = 81,
    ZuGrosserUsb = 82,
    KeinUsbAngegeben = 83,
    UsbAngegebenBeiMaxUsbNull = 84,
    FeldLeer = 85,
    // Not the same error as `StringZuLang`: the two have separate numbers, 86 and 47, and separate
    // keys.
    WertZuLang = 86,
    FuehrendesBlank = 87,
    NachfolgendesBlank = 88,
    FeldUnbekannt = 89,
    ZeichenNichtImZeichensatz = 90,
    FalscheAnzahlIndices = 91,
    ZuKleineKontextnummer = 92,
    ZuGrosseKontextnummer = 93,
    MandatoryField = 94,
    UniqueIndex = 95,
    SolitaryIndex = 96,
    // The highest number in use, so a further error can take 98 without moving another.
    UngueltigerWert = 97,
};

/// A key takes the place of the rule number in a finding.
namespace error_key {
// The literal is what a finding carries; the constant's name matters to C++ code alone. The order
// of the keys has no meaning and differs from that of the numbers.
inline constexpr std::string_view kFeldUnbekannt = "feldUnbekannt";
inline constexpr std::string_view kFeldLeer = "feldLeer";
inline constexpr std::string_view kWertZuLang = "wertZuLang";
inline constexpr std::string_view kFuehrendesBlank = "fuehrendesBlank";
inline constexpr std::string_view kNachfolgendesBlank = "nachfolgendesBlank";
// The only key that begins with a capital. Keys compare by exact bytes, so writing it like its
// neighbours would make it a different key.
inline constexpr std::string_view kZeichenNichtImZeichensatz = "ZeichenNichtImZeichensatz";
inline constexpr std::string_view kFalscheAnzahlIndices = "falscheAnzahlIndices";
inline constexpr std::string_view kZuKleineKontextnummer = "zuKleineKontextnummer";
inline constexpr std::string_view kZuGrosseKontextnummer = "zuGrosseKontextnummer";
inline constexpr std::string_view kZuKleineLfdNummer = "zuKleineLfdNummer";
inline constexpr std::string_view kZuGrosseLfdNummer = "zuGrosseLfdNummer";
inline constexpr std::string_view kZuKleineZeile = "zuKleineZeile";
inline constexpr std::string_view kZuGrosseZeile = "zuGrosseZeile";
inline constexpr std::string_view kKeinUsbAngegeben = "keinUsbAngegeben";
inline constexpr std::string_view kUsbAngegebenBeiMaxUsbNull = "usbAngegebenBeiMaxUsbNull";
inline constexpr std::string_view kZuKleinerUsb = "zuKleinerUsb";
inline constexpr std::string_view kZuGrosserUsb = "zuGrosserUsb";
inline constexpr std::string_view kMandatoryField = "mandatoryField";
inline constexpr std::string_view kSolitaryIndex = "solitaryIndex";
inline constexpr std::string_view kUniqueIndex = "uniqueIndex";
inline constexpr std::string_view kStringZuKurz = "stringZuKurz";
inline constexpr std::string_view kStringZuLang = "stringZuLang";
inline constexpr std::string_view kStringMitNewline = "stringMitNewline";
// Has no number of the same name in `RuntimeFormalErrorEnum`, so keys and numbers cannot be mapped
// onto each other one to one.
inline constexpr std::string_view kStringFalschesMuster = "stringFalschesMuster";
inline constexpr std::string_view kFeldJaFalsch = "feldJaFalsch";
inline constexpr std::string_view kFeldJaNeinFalsch = "feldJaNeinFalsch";
inline constexpr std::string_view kZahlMitPlus = "zahlMitPlus";
inline constexpr std::string_view kZahlHatUngueltigeZeichen = "zahlHatUngueltigeZeichen";
inline constexpr std::string_view kStelligkeitZuLang = "stelligkeitZuLang";
// The enumeration says `ZahlNullMitVorzeichen`, and `ZahlFuehrendeNullen` for
// `kZahlHatFuehrendeNullen` below. A key can therefore not be derived from an enumerator's name.
inline constexpr std::string_view kZahlNullEnthaeltVorzeichen = "zahlNullEnthaeltVorzeichen";
inline constexpr std::string_view kZahlMitVorzeichen = "zahlMitVorzeichen";
inline constexpr std::string_view kZahlHatDezimalTrenner = "zahlHatDezimalTrenner";
inline constexpr std::string_view kZahlOhneDezimalTrenner = "zahlOhneDezimalTrenner";
inline constexpr std::string_view kZahlFalscheAnzahlNachkommastellen = "zahlFalscheAnzahlNachkommastellen";
inline constexpr std::string_view kZahlZuvieleVorkommastellen = "zahlZuvieleVorkommastellen";
inline constexpr std::string_view kZahlIstNull = "zahlIstNull";
inline constexpr std::string_view kZahlHatFuehrendeNullen = "zahlHatFuehrendeNullen";
inline constexpr std::string_view kZahlZuKurz = "zahlZuKurz";
inline constexpr std::string_view kZahlZuLang = "zahlZuLang";
inline constexpr std::string_view kZahlZuKlein = "zahlZuKlein";
inline constexpr std::string_view kZahlZuGross = "zahlZuGross";
// Coarser than the numbers: 54 to 56 tell a wrong day, a wrong month and a missing leap day apart,
// for which there are no separate keys.
inline constexpr std::string_view kDatumFalsch = "datumFalsch";
inline constexpr std::string_view kDatumFormatFalsch = "datumFormatFalsch";
inline constexpr std::string_view kDatumBereichFormatFalsch = "datumBereichFormatFalsch";
inline constexpr std::string_view kDatumBereichDatumFalsch = "datumBereichDatumFalsch";
inline constexpr std::string_view kDatumBereichNichtGueltig = "datumBereichNichtGueltig";
inline constexpr std::string_view kDatumBereichTrennerFehlt = "datumBereichTrennerFehlt";
inline constexpr std::string_view kUngueltigeBIC = "ungueltigeBIC";
inline constexpr std::string_view kUngueltigeBundesfinanzamtsnummer = "ungueltigeBundesfinanzamtsnummer";
inline constexpr std::string_view kUngueltigeBundessteuernummer = "ungueltigeBundessteuernummer";
inline constexpr std::string_view kUngueltigeDeutscheUStIDNr = "ungueltigeDeutscheUStIDNr";
inline constexpr std::string_view kUngueltigeEmail = "ungueltigeEmail";
// This text is also the beginning of the next key, so keys must be compared whole and not by
// prefix.
inline constexpr std::string_view kUngueltigeIBAN = "ungueltigeIBAN";
inline constexpr std::string_view kUngueltigeIBANinternational = "ungueltigeIBANinternational";
inline constexpr std::string_view kUngueltigeIDNummer = "ungueltigeIDNummer";
inline constexpr std::string_view kUngueltigeSteuernummer = "ungueltigeSteuernummer";
inline constexpr std::string_view kUngueltigeUStIDNr = "ungueltigeUStIDNr";
inline constexpr std::string_view kUngueltigeWirtschaftsIdentifikationsnummer =
    "ungueltigeWirtschaftsIdentifikationsnummer";
// Differs from the key before it by the final "U" alone.
inline constexpr std::string_view kUngueltigeWirtschaftsIdentifikationsnummerU =
    "ungueltigeWirtschaftsIdentifikationsnummerU";
inline constexpr std::string_view kUngueltigesDatumMMJJ = "ungueltigesDatumMMJJ";
inline constexpr std::string_view kUngueltigesDatumTTMMJJ = "ungueltigesDatumTTMMJJ";
inline constexpr std::string_view kUngueltigesEinheitswertAktenzeichen = "ungueltigesEinheitswertAktenzeichen";
inline constexpr std::string_view kUngueltigesLaenderkuerzel = "ungueltigesLaenderkuerzel";
inline constexpr std::string_view kUngueltigesStrafAktenzeichen = "ungueltigesStrafAktenzeichen";
// Lacks the beginning "ungueltige" that the other identifier keys above share, so a search by that
// beginning passes it over.
inline constexpr std::string_view kTestIDNummer = "testIDNummer";
}  // namespace error_key

}  // namespace vestrarules_54_0
