// The catalogue of formal error texts, worded with its own placeholders, and the names by which reporters know these.
// Constant data, read by the look-up alone.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "rulesruntime/formal/runtime_formal_error_enum.h"

namespace vestrarules_54_0::fehlertexte {

// One row for each runtime error. A text may occur in several rows, as for ZahlNichtGanzzahlig and
// ZahlHatDezimalTrenner, of which only the second names a key. Keys repeat as well:
// ZahlMitVorzeichen, OhneCentMitVorzeichen and MitCentMitVorzeichen share one, so a key does not
// lead back to a single id.
struct RuntimeError {
    // Has to be one more than the row's index, because the look-up reads the row at id minus 1
    // without searching. The first row therefore has id 1, and a new id in the middle needs its
    // row at the same place and moves the ids behind it. A static_assert in the look-up stops the
    // build otherwise.
    RuntimeFormalErrorEnum id;
    /// Empty where one text serves several keys.
    std::string_view errorKey;
    // Stored with the catalogue's placeholders and converted at each look-up. A new placeholder
    // needs a row in kPlaceholderNames, or it reaches the reporter under its catalogue name. The
    // wording of the UngueltigerWert row also selects a special treatment in
    // convertFehlertextPlaceholders, so another row with the same wording would be treated
    // likewise.
    std::string_view errorText;
};

// One row for each answer of a verifier, found by key and id together. A key is listed either once
// with the marker in place of the id or once for each of its ids; a mixture of the two, or a
// repeated pair, fails a static_assert in the look-up.
struct PredefinedTypeError {
    // Repeats for a key with several ids: the key for an invalid IBAN has four rows, 601 to 604,
    // each with its own reason.
    std::string_view errorKey;
    // The marker -1 lets the row answer for whatever id comes with the key. A row with id 0 would
    // not be reached, because the look-up returns the empty text for 0 before it searches.
    std::int32_t fehlerId;
    // Where the text begins with "Feld" and has a colon, UtilFehlerLookup drops everything up to
    // the first colon. What follows therefore has to stand as a message by itself, and a text with
    // this beginning should not have its first colon inside the message. Texts with another
    // beginning are passed on whole.
    std::string_view errorText;
};

// A pair for plain text replacement, not a pattern: every occurrence of the first string gives way
// to the second. Several catalogue names may lead to one internal name, as FeldName and
// FeldSchluessel do, both of which become fieldName between dollar signs.
struct PlaceholderName {
    // The surrounding characters are part of what is searched for. The closing bracket keeps
    // Datumwert from matching inside DatumwertTag. DezimalTrenner is replaced just where a 0
    // stands before it and 00 or the Nullen placeholder after it; since the search also finds it
    // within longer text, the form with a leading minus is covered by the same row.
    std::string_view inCatalogue;
    // Replaces the whole match, including any dollar signs, so those that are to stay must be
    // repeated here. The field name keeps them, while the path name and the group name lose them.
    // The value need not be a placeholder: NullWert becomes a plain 0, so "Der Wert <NullWert>
    // sowie positive Werte" reads "Der Wert 0 sowie positive Werte" without any help from a
    // reporter.
    std::string_view internal;
};

/// In the place of an id: the text holds for every error of its key.
inline constexpr std::int32_t ERRORKEY_VERWENDET_KEINE_FEHLERIDS = -1;

/// In the order of the ids.
inline constexpr auto kRuntimeErrors = std::to_array<RuntimeError>({
    {RuntimeFormalErrorEnum::ZahlNichtGanzzahlig,
     {},
     "Das Feld '$<FeldSchluessel>$' darf nur einen ganzzahligen Wert enthalten."},
    {RuntimeFormalErrorEnum::ZahlFesteNachkommastellen,
     {},
     "Das Feld '$<FeldSchluessel>$' muss vom Format '0<DezimalTrenner><Nullen>' mit genau <AnzahlNachkommastellen> "
     "Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {RuntimeFormalErrorEnum::ZahlFesteNachkommastellenMitMinus,
     {},
     "Das Feld '$<FeldSchluessel>$' muss vom Format '0<DezimalTrenner><Nullen>' oder '-0<DezimalTrenner><Nullen>' mit "
     "genau <AnzahlNachkommastellen> Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht "
     "zulässig."},
    {RuntimeFormalErrorEnum::ZahlVariableNachkommastellen,
     {},
     "Das Feld '$<FeldSchluessel>$' muss eine Zahl mit <AnzahlNachkommastellen> bis <AnzahlNachkommastellenBis> "
     "Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {RuntimeFormalErrorEnum::KeineZahl,
     {},
     "Das Feld '$<FeldSchluessel>$' muss eine Zahl sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {RuntimeFormalErrorEnum::StelligkeitZuLang, error_key::kStelligkeitZuLang,
     "Das Feld '$<FeldSchluessel>$' darf nur maximal <MaxLaenge> Stellen umfassen."},
    {RuntimeFormalErrorEnum::ZahlMitVorzeichen, error_key::kZahlMitVorzeichen,
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen werden."},
    {RuntimeFormalErrorEnum::ZahlMitPlus,
     {},
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Wert <NullWert> sowie positive Werte müssen ohne "
     "Vorzeichen eingetragen werden."},
    {RuntimeFormalErrorEnum::ZahlHatDezimalTrenner, error_key::kZahlHatDezimalTrenner,
     "Das Feld '$<FeldSchluessel>$' darf nur einen ganzzahligen Wert enthalten."},
    {RuntimeFormalErrorEnum::ZahlNullMitVorzeichen, error_key::kZahlNullEnthaeltVorzeichen,
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Wert <NullWert> sowie positive Werte müssen ohne "
     "Vorzeichen eingetragen werden."},
    {RuntimeFormalErrorEnum::ZahlVorkommastellen,
     {},
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Vorkommastellen enthalten."},
    {RuntimeFormalErrorEnum::ZahlVorkommastellenMitMinus,
     {},
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Vorkommastellen und ein negatives Vorzeichen "
     "enthalten."},
    {RuntimeFormalErrorEnum::ZahlStellen,
     {},
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Stellen enthalten."},
    {RuntimeFormalErrorEnum::ZahlStellenMitMinus,
     {},
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Stellen und ein negatives Vorzeichen "
     "enthalten."},
    {RuntimeFormalErrorEnum::ZahlNichtPositiv,
     {},
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss größer als 0 sein."},
    {RuntimeFormalErrorEnum::ZahlIstNull,
     {},
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss ungleich 0 sein."},
    {RuntimeFormalErrorEnum::ZahlFuehrendeNullen, error_key::kZahlHatFuehrendeNullen,
     "Im Feld '$<FeldSchluessel>$' sind führende Nullen nicht zulässig."},
    {RuntimeFormalErrorEnum::ZahlZuKurz, error_key::kZahlZuKurz,
     "Das Feld '$<FeldSchluessel>$' muss mindestens <MinLaenge> Zeichen enthalten."},
    {RuntimeFormalErrorEnum::ZahlZuLang, error_key::kZahlZuLang,
     "Das Feld '$<FeldSchluessel>$' darf maximal <MaxLaenge> Zeichen enthalten."},
    {RuntimeFormalErrorEnum::ZahlZuKlein, error_key::kZahlZuKlein,
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss größer oder gleich <MinWert> sein."},
    {RuntimeFormalErrorEnum::ZahlZuGross, error_key::kZahlZuGross,
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss kleiner oder gleich <MaxWert> sein."},
    {RuntimeFormalErrorEnum::OhneCentFormat,
     {},
     "Feld '$<FeldSchluessel>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma "
     "eingetragen werden. Negative Geldbeträge sind nicht zulässig."},
    {RuntimeFormalErrorEnum::OhneCentFormatMitMinus,
     {},
     "Feld '$<FeldSchluessel>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma "
     "eingetragen werden. Negativen Geldbeträgen ist ein negatives Vorzeichen voranzustellen."},
    {RuntimeFormalErrorEnum::OhneCentMitVorzeichen, error_key::kZahlMitVorzeichen,
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden."},
    {RuntimeFormalErrorEnum::OhneCentMitPlus,
     {},
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen "
     "eingetragen werden."},
    {RuntimeFormalErrorEnum::OhneCentNullMitVorzeichen, error_key::kZahlNullEnthaeltVorzeichen,
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen "
     "eingegeben werden."},
    {RuntimeFormalErrorEnum::OhneCentStellen,
     {},
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Stellen enthalten."},
    {RuntimeFormalErrorEnum::OhneCentStellenMitMinus,
     {},
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Stellen und ein negatives Vorzeichen "
     "enthalten."},
    {RuntimeFormalErrorEnum::OhneCentFuehrendeNullen, error_key::kZahlHatFuehrendeNullen,
     "Im Feld '$<FeldSchluessel>$' sind führende Nullen nicht zulässig."},
    {RuntimeFormalErrorEnum::OhneCentZuKurz, error_key::kZahlZuKurz,
     "Das Feld '$<FeldSchluessel>$' muss mindestens <MinLaenge> Zeichen enthalten."},
    {RuntimeFormalErrorEnum::OhneCentZuLang, error_key::kZahlZuLang,
     "Das Feld '$<FeldSchluessel>$' darf maximal <MaxLaenge> Zeichen enthalten."},
    {RuntimeFormalErrorEnum::OhneCentZuKlein, error_key::kZahlZuKlein,
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss größer oder gleich <MinWert> sein."},
    {RuntimeFormalErrorEnum::OhneCentZuGross, error_key::kZahlZuGross,
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss kleiner oder gleich <MaxWert> sein."},
    {RuntimeFormalErrorEnum::MitCentFormat,
     {},
     "Feld '$<FeldSchluessel>$': Geldbeträge müssen vom Format '0<DezimalTrenner>00' mit genau 2 Nachkommastellen "
     "sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {RuntimeFormalErrorEnum::MitCentFormatMitMinus,
     {},
     "Feld '$<FeldSchluessel>$': Geldbeträge müssen vom Format '0<DezimalTrenner>00' oder '-0<DezimalTrenner>00' mit "
     "genau 2 Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {RuntimeFormalErrorEnum::MitCentMitVorzeichen, error_key::kZahlMitVorzeichen,
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden."},
    {RuntimeFormalErrorEnum::MitCentMitPlus,
     {},
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Betrag 0<DezimalTrenner>00 sowie positive Beträge müssen "
     "ohne Vorzeichen eingetragen werden."},
    {RuntimeFormalErrorEnum::MitCentNullMitVorzeichen, error_key::kZahlNullEnthaeltVorzeichen,
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Betrag 0<DezimalTrenner>00 sowie positive Beträge müssen "
     "ohne Vorzeichen eingegeben werden."},
    {RuntimeFormalErrorEnum::MitCentVorkommastellen,
     {},
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Vorkommastellen enthalten."},
    {RuntimeFormalErrorEnum::MitCentVorkommastellenMitMinus,
     {},
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Vorkommastellen und ein negatives Vorzeichen "
     "enthalten."},
    {RuntimeFormalErrorEnum::MitCentFuehrendeNullen, error_key::kZahlHatFuehrendeNullen,
     "Im Feld '$<FeldSchluessel>$' sind führende Nullen nicht zulässig."},
    {RuntimeFormalErrorEnum::MitCentZuKurz, error_key::kZahlZuKurz,
     "Das Feld '$<FeldSchluessel>$' muss mindestens <MinLaenge> Zeichen enthalten."},
    {RuntimeFormalErrorEnum::MitCentZuLang, error_key::kZahlZuLang,
     "Das Feld '$<FeldSchluessel>$' darf maximal <MaxLaenge> Zeichen enthalten."},
    {RuntimeFormalErrorEnum::MitCentZuKlein, error_key::kZahlZuKlein,
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss größer oder gleich <MinWert> sein."},
    {RuntimeFormalErrorEnum::MitCentZuGross, error_key::kZahlZuGross,
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss kleiner oder gleich <MaxWert> sein."},
    {RuntimeFormalErrorEnum::StringZuKurz, error_key::kStringZuKurz,
     "Das Feld '$<FeldSchluessel>$' muss mindestens <MinLaenge> Zeichen enthalten."},
    {RuntimeFormalErrorEnum::StringZuLang, error_key::kStringZuLang,
     "Das Feld '$<FeldSchluessel>$' darf maximal <MaxLaenge> Zeichen enthalten."},
    {RuntimeFormalErrorEnum::StringMitNewline, error_key::kStringMitNewline,
     "Das Feld '$<FeldSchluessel>$' darf keine Zeilenumbrüche enthalten."},
    {RuntimeFormalErrorEnum::FeldJaNeinFalsch, error_key::kFeldJaNeinFalsch,
     "'$<FeldSchluessel>$': Unzulässiges Zeichen: Es darf nur '<WahrWert>' (für Ja) oder '<FalschWert>' (für Nein) "
     "eingetragen werden."},
    {RuntimeFormalErrorEnum::FeldJaFalsch, error_key::kFeldJaFalsch,
     "'$<FeldSchluessel>$': Unzulässiges Zeichen: Es darf nur '<WahrWert>' (für Ja) eingetragen werden."},
    {RuntimeFormalErrorEnum::DatumFormatFalsch, error_key::kDatumFormatFalsch,
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein."},
    {RuntimeFormalErrorEnum::DatumVor1583, error_key::kDatumFalsch,
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein. Es sind nur Daten ab dem 16.10.1583 "
     "erlaubt. Falls ein älteres Datum zutreffend ist, tragen Sie bitte hilfsweise den 16.10.1583 als Datum ein."},
    {RuntimeFormalErrorEnum::DatumVor1900, error_key::kDatumFalsch,
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein. Es sind nur Daten nach dem Jahr 1900 "
     "erlaubt."},
    {RuntimeFormalErrorEnum::DatumTagFalsch, error_key::kDatumFormatFalsch,
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein. '<Datumwert>' ist kein gültiges "
     "Datum, weil es den Tag '<DatumwertTag>' im gewählten Monat nicht gibt."},
    {RuntimeFormalErrorEnum::DatumMonatFalsch, error_key::kDatumFormatFalsch,
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein. '<DatumwertMonat>' ist keine gültige "
     "Monatsangabe."},
    {RuntimeFormalErrorEnum::DatumKeinSchaltjahr, error_key::kDatumFormatFalsch,
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein. '<Datumwert>' ist keine gültige "
     "Tagesangabe, weil <DatumwertJahr> kein Schaltjahr ist."},
    {RuntimeFormalErrorEnum::MonatOffenUnzulaessig, error_key::kDatumFalsch,
     "'$<FeldSchluessel>$': Es wurde '00' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss."},
    {RuntimeFormalErrorEnum::MonatNullUnzulaessig, error_key::kDatumFalsch,
     "'$<FeldSchluessel>$': Es wurde '0' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss."},
    {RuntimeFormalErrorEnum::JahrOffenUnzulaessig, error_key::kDatumFalsch,
     "'$<FeldSchluessel>$': Es wurde '0000' für das Jahr spezifiziert, obwohl eine Jahresangabe erfolgen muss."},
    {RuntimeFormalErrorEnum::TagTrotzOffenemMonat, error_key::kDatumFalsch,
     "'$<FeldSchluessel>$': Es wurde '00' für den Monat spezifiziert, daher muss '00' für den Tag spezifiziert "
     "werden."},
    {RuntimeFormalErrorEnum::MonatNullBeiBekanntemTag, error_key::kDatumFalsch,
     "'$<FeldSchluessel>$': Es wurde '0' für den Monat spezifiziert. Dies ist nicht zulässig."},
    {RuntimeFormalErrorEnum::AngabeTrotzOffenemJahr, error_key::kDatumFalsch,
     "'$<FeldSchluessel>$': Es wurde '0000' für das Jahr spezifiziert, daher muss '00' für den Tag und '00' für den "
     "Monat spezifiziert werden."},
    {RuntimeFormalErrorEnum::MonatNullBeiOffenemTag, error_key::kDatumFalsch,
     "'$<FeldSchluessel>$': Es wurde '0' für den Monat spezifiziert, obwohl eine genaue Monatsangabe oder die Angabe "
     "'00' erfolgen muss."},
    {RuntimeFormalErrorEnum::TagNull, error_key::kDatumFalsch,
     "'$<FeldSchluessel>$': Es wurde '0' für den Tag spezifiziert, obwohl eine genaue Tagesangabe oder die Angabe '00' "
     "erfolgen muss."},
    {RuntimeFormalErrorEnum::TagNullBeiOffenemMonat, error_key::kDatumFalsch,
     "'$<FeldSchluessel>$': Es wurde '0' für den Tag spezifiziert, obwohl die Angabe '00' erfolgen muss."},
    {RuntimeFormalErrorEnum::MonatNullBeiOffenemJahr, error_key::kDatumFalsch,
     "'$<FeldSchluessel>$': Es wurde '0' für den Monat spezifiziert, obwohl die Angabe '00' erfolgen muss."},
    {RuntimeFormalErrorEnum::BereichFormatFalsch, error_key::kDatumBereichFormatFalsch,
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein."},
    {RuntimeFormalErrorEnum::BereichEndeVorAnfang, error_key::kDatumBereichNichtGueltig,
     "Der Datumsbereich im Feld '$<FeldSchluessel>$' beschreibt kein gültiges Datumsintervall, da das Ende des "
     "Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: <Datumsbereichsformat>)."},
    {RuntimeFormalErrorEnum::BereichVor1583, error_key::kDatumBereichDatumFalsch,
     "Datumsangaben für das Feld '$<FeldSchluessel>$' dürfen nicht vor dem 16.10.1583 liegen. Falls ein älteres Datum "
     "zutreffend ist, tragen Sie bitte hilfsweise den 16.10.1583 als Datum ein. (Erforderliches Format: "
     "<Datumsbereichsformat>)."},
    {RuntimeFormalErrorEnum::BereichVor1900, error_key::kDatumBereichDatumFalsch,
     "Datumsangaben für das Feld '$<FeldSchluessel>$' dürfen nicht vor dem Jahr 1900 liegen. (Erforderliches Format: "
     "<Datumsbereichsformat>)."},
    {RuntimeFormalErrorEnum::BereichAnfangTagFalsch, error_key::kDatumBereichFormatFalsch,
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Startdatum: "
     "'<Datumwert>' ist kein gültiges Datum, weil es den Tag '<DatumwertTag>' im gewählten Monat nicht gibt."},
    {RuntimeFormalErrorEnum::BereichAnfangMonatFalsch, error_key::kDatumBereichFormatFalsch,
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Startdatum: "
     "'<DatumwertMonat>' ist keine gültige Monatsangabe."},
    {RuntimeFormalErrorEnum::BereichAnfangKeinSchaltjahr, error_key::kDatumBereichFormatFalsch,
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Startdatum: "
     "'<Datumwert>' ist keine gültige Tagesangabe, weil <DatumwertJahr> kein Schaltjahr ist."},
    {RuntimeFormalErrorEnum::BereichEndeTagFalsch, error_key::kDatumBereichFormatFalsch,
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Enddatum: "
     "'<Datumwert>' ist kein gültiges Datum, weil es den Tag '<DatumwertTag>' im gewählten Monat nicht gibt."},
    {RuntimeFormalErrorEnum::BereichEndeMonatFalsch, error_key::kDatumBereichFormatFalsch,
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Enddatum: "
     "'<DatumwertMonat>' ist keine gültige Monatsangabe."},
    {RuntimeFormalErrorEnum::BereichEndeKeinSchaltjahr, error_key::kDatumBereichFormatFalsch,
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Enddatum: "
     "'<Datumwert>' ist keine gültige Tagesangabe, weil <DatumwertJahr> kein Schaltjahr ist."},
    {RuntimeFormalErrorEnum::ZuKleineLfdNummer, error_key::kZuKleineLfdNummer,
     "Das Feld '$<FeldName>$' befindet sich auf einem Vordruck mit ungültiger Nummer."},
    {RuntimeFormalErrorEnum::ZuGrosseLfdNummer, error_key::kZuGrosseLfdNummer,
     "Laufende Nummer für das Feld '$<FeldSchluessel>$' ist größer als die maximal erlaubte laufende Nummer."},
    {RuntimeFormalErrorEnum::ZuKleineZeile, error_key::kZuKleineZeile,
     "Das Feld '$<FeldName>$' hat eine ungültige Zeilennummer."},
    {RuntimeFormalErrorEnum::ZuGrosseZeile, error_key::kZuGrosseZeile,
     "Zeilenangabe für das Feld '$<FeldSchluessel>$' ist größer als die maximal erlaubte Zeilenangabe."},
    {RuntimeFormalErrorEnum::ZuKleinerUsb, error_key::kZuKleinerUsb,
     "Das Feld '$<FeldName>$' hat einen ungültigen USB."},
    {RuntimeFormalErrorEnum::ZuGrosserUsb, error_key::kZuGrosserUsb,
     "Der angegebene USB für das Feld '$<FeldSchluessel>$' ist größer als der maximal erlaubte USB."},
    {RuntimeFormalErrorEnum::KeinUsbAngegeben, error_key::kKeinUsbAngegeben,
     "Für das Feld '$<FeldSchluessel>$' wurde kein oder ein ungültiger USB angegeben."},
    {RuntimeFormalErrorEnum::UsbAngegebenBeiMaxUsbNull, error_key::kUsbAngegebenBeiMaxUsbNull,
     "Für das Feld '$<FeldSchluessel>$' wurde ein USB angegeben, obwohl es auf einem Vordruck ohne USB liegt."},
    {RuntimeFormalErrorEnum::FeldLeer, error_key::kFeldLeer,
     "Der Wert des Feldes '$<FeldSchluessel>$' darf kein Leerstring sein."},
    {RuntimeFormalErrorEnum::WertZuLang, error_key::kWertZuLang,
     "Der Wert des Feldes '$<FeldSchluessel>$' überschreitet die maximal erlaubte Anzahl an Zeichen."},
    {RuntimeFormalErrorEnum::FuehrendesBlank, error_key::kFuehrendesBlank,
     "Der Wert des Feldes '$<FeldSchluessel>$' darf nicht mit einem Leerzeichen beginnen."},
    {RuntimeFormalErrorEnum::NachfolgendesBlank, error_key::kNachfolgendesBlank,
     "Der Wert des Feldes '$<FeldSchluessel>$' darf nicht mit einem Leerzeichen enden."},
    {RuntimeFormalErrorEnum::FeldUnbekannt, error_key::kFeldUnbekannt,
     "Das Feld '$<FeldName>$' wird im angegebenen Veranlagungszeitraum bzw. bei der angegebenen Veranlagungsart nicht "
     "unterstützt."},
    {RuntimeFormalErrorEnum::ZeichenNichtImZeichensatz, error_key::kZeichenNichtImZeichensatz,
     "Das Feld '$<FeldSchluessel>$' enthält ein oder mehrere ungültige Zeichen."},
    {RuntimeFormalErrorEnum::FalscheAnzahlIndices, error_key::kFalscheAnzahlIndices,
     "Für das Feld '$<FeldPfadname>$' wurden <AnzahlIndicesAngegeben> Indices spezifiziert, aber "
     "<AnzahlIndicesErwartet> Indices erwartet."},
    {RuntimeFormalErrorEnum::ZuKleineKontextnummer, error_key::kZuKleineKontextnummer,
     "Die Instanznummer für Kontext '$<KontextName>$' wurde mit <KontextIndexAngegeben> spezifiziert, es sind aber nur "
     "Zahlen größer 0 erlaubt."},
    {RuntimeFormalErrorEnum::ZuGrosseKontextnummer, error_key::kZuGrosseKontextnummer,
     "Die Instanznummer für Kontext '$<KontextName>$' wurde mit <KontextIndexAngegeben> spezifiziert, es sind aber "
     "maximal <MaxKontextIndex> erlaubt."},
    {RuntimeFormalErrorEnum::MandatoryField, error_key::kMandatoryField,
     "'$<FeldName>$': Das Feld muss angegeben werden."},
    {RuntimeFormalErrorEnum::UniqueIndex, error_key::kUniqueIndex,
     "'$<FeldName>$': Die Werte des Feldes müssen eindeutig sein."},
    {RuntimeFormalErrorEnum::SolitaryIndex, error_key::kSolitaryIndex,
     "Sie haben angegeben, dass Sie Angaben für '$<FeldName>.Wert$' machen möchten, haben aber außer der Angabe im "
     "Feld '$<FeldName>$' keine weiteren Angaben getätigt."},
    {RuntimeFormalErrorEnum::UngueltigerWert, error_key::kStringFalschesMuster,
     "Das Feld '$<FeldName>$' enthält einen ungültigen Wert."},
});

// The order of the rows is free, as the German UStIDNr shows with 1102 ahead of 1101, because no
// two rows may fit the same question. Ids with equal wording still have a row each: 1801, 1802 and
// 1803 share one text, but with the marker instead any other id under that key would get the text
// too, whereas now it throws. A verifier that returns a new id for a key with ids therefore needs
// a new row here.
inline constexpr auto kPredefinedTypeErrors = std::to_array<PredefinedTypeError>({
    {error_key::kUngueltigeEmail, ERRORKEY_VERWENDET_KEINE_FEHLERIDS,
     "Feld '$<FeldSchluessel>$': ungültige E-Mail-Adresse."},
    {error_key::kTestIDNummer, 705,
     "Feld '$<FeldSchluessel>$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen."},
    {error_key::kUngueltigeIDNummer, ERRORKEY_VERWENDET_KEINE_FEHLERIDS,
     "Feld '$<FeldSchluessel>$': Ungültige Identifikationsnummer."},
    {error_key::kUngueltigeIBAN, 601,
     "Feld '$<FeldSchluessel>$': Ungültige IBAN: IBAN muss aus zweistelligem Ländercode gefolgt von zweistelliger "
     "Prüfziffer gefolgt von der Basic Bank Account Number bestehen. Achten Sie auch darauf, keine Leerzeichen "
     "einzugeben."},
    {error_key::kUngueltigeIBAN, 602,
     "Feld '$<FeldSchluessel>$': Ungültige IBAN: Der angegebene Ländercode ist ungültig oder wird aktuell im "
     "VESTRA-Verfahren nicht unterstützt."},
    {error_key::kUngueltigeIBAN, 603,
     "Feld '$<FeldSchluessel>$': Ungültige IBAN: Die angegebene IBAN entspricht nicht dem für das angegebene Land "
     "definierten formalen Aufbau der IBAN."},
    {error_key::kUngueltigeIBAN, 604,
     "Feld '$<FeldSchluessel>$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer "
     "abweichenden Prüfziffer."},
    {error_key::kUngueltigeBIC, 101,
     "Feld '$<FeldSchluessel>$': Ungültiger BIC: Der formale Aufbau des angegebenen BIC ist ungültig."},
    {error_key::kUngueltigeBIC, 102,
     "Feld '$<FeldSchluessel>$': Ungültiger BIC: Der angegebene Ländercode ist ungültig oder wird aktuell im "
     "VESTRA-Verfahren nicht unterstützt."},
    {error_key::kUngueltigeBundesfinanzamtsnummer, 201,
     "Feld '$<FeldSchluessel>$': Ungültige Bundesfinanzamtsnummer: Der formale Aufbau der angegebenen "
     "Bundesfinanzamtsnummer ist ungültig. Die Bundesfinanzamtsnummer ist als vierstellige Zahl anzugeben."},
    {error_key::kUngueltigeBundesfinanzamtsnummer, 202,
     "Feld '$<FeldSchluessel>$': Ungültige Bundesfinanzamtsnummer: Die Bundesfinanzamtsnummer ist ungültig oder wird "
     "aktuell im VESTRA-Verfahren nicht unterstützt."},
    {error_key::kUngueltigesLaenderkuerzel, ERRORKEY_VERWENDET_KEINE_FEHLERIDS,
     "Feld '$<FeldSchluessel>$': Ungültiges Länderkürzel: Das Länderkürzel ist ungültig oder wird aktuell im "
     "VESTRA-Verfahren nicht unterstützt."},
    {error_key::kUngueltigeUStIDNr, 901,
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die "
     "UStIDNr muss mit zwei Großbuchstaben beginnen, dem Länderkürzel. Die folgenden Zeichen können Kleinbuchstaben, "
     "Großbuchstaben, Ziffern oder die Sonderzeichen '+' und '*', jedoch keine anderen Sonderzeichen, keine "
     "Leerzeichen und keine Umlaute sein."},
    {error_key::kUngueltigeUStIDNr, 902,
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In "
     "Deutschland muss die UStIDNr nach dem zweistelligen Länderkürzel genau 9 Zeichen enthalten."},
    {error_key::kUngueltigeUStIDNr, 903,
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die "
     "UStIDNr muss nach dem zweistelligen Länderkürzel mindestens 5 Zeichen enthalten."},
    {error_key::kUngueltigeUStIDNr, 904,
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die "
     "UStIDNr darf nach dem zweistelligen Länderkürzel maximal 12 Zeichen enthalten."},
    {error_key::kUngueltigeUStIDNr, 905,
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist ungültig."},
    {error_key::kUngueltigeSteuernummer, ERRORKEY_VERWENDET_KEINE_FEHLERIDS,
     "Feld '$<FeldSchluessel>$': Sie haben eine ungültige Steuernummer angegeben."},
    {error_key::kUngueltigeBundessteuernummer, ERRORKEY_VERWENDET_KEINE_FEHLERIDS,
     "Feld '$<FeldSchluessel>$': Sie haben eine ungültige Bundessteuernummer angegeben."},
    {error_key::kUngueltigeDeutscheUStIDNr, 1102,
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In "
     "Deutschland besteht die UStIDNr aus 9 Ziffern, wobei die erste Ziffer von 0 verschieden ist."},
    {error_key::kUngueltigeDeutscheUStIDNr, 1101,
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In "
     "Deutschland muss die UStIDNr genau 9 Ziffern enthalten."},
    {error_key::kUngueltigeDeutscheUStIDNr, 1103,
     "Feld '$<FeldSchluessel>$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist ungültig."},
    {error_key::kUngueltigesDatumMMJJ, ERRORKEY_VERWENDET_KEINE_FEHLERIDS,
     "Das Datum im Feld '$<FeldSchluessel>$' ist nicht gültig. (Erforderliches Format: MM.JJ)."},
    {error_key::kUngueltigesDatumTTMMJJ, ERRORKEY_VERWENDET_KEINE_FEHLERIDS,
     "Das Datum im Feld '$<FeldSchluessel>$' ist nicht gültig. (Erforderliches Format: TT.MM.JJ)."},
    {error_key::kUngueltigesEinheitswertAktenzeichen, ERRORKEY_VERWENDET_KEINE_FEHLERIDS,
     "Feld '$<FeldSchluessel>$': Sie haben ein ungültiges Aktenzeichen angegeben."},
    {error_key::kUngueltigeWirtschaftsIdentifikationsnummer, 1701,
     "Feld '$<FeldSchluessel>$': Ungültige Wirtschafts-Identifikationsnummer: Der formale Aufbau der angegebenen "
     "Wirtschafts-Identifikationsnummer ist ungültig. Die Wirtschafts-Identifikationsnummer muss nach dem Präfix DE "
     "genau 9 Ziffern enthalten."},
    {error_key::kUngueltigeWirtschaftsIdentifikationsnummer, 1702,
     "Feld '$<FeldSchluessel>$': Ungültige Wirtschafts-Identifikationsnummer: Die angegebene "
     "Wirtschafts-Identifikationsnummer ist ungültig."},
    {error_key::kUngueltigesStrafAktenzeichen, 1801, "Feld '$<FeldSchluessel>$': Ungültiges Straf-Aktenzeichen."},
    {error_key::kUngueltigesStrafAktenzeichen, 1802, "Feld '$<FeldSchluessel>$': Ungültiges Straf-Aktenzeichen."},
    {error_key::kUngueltigesStrafAktenzeichen, 1803, "Feld '$<FeldSchluessel>$': Ungültiges Straf-Aktenzeichen."},
    {error_key::kUngueltigeWirtschaftsIdentifikationsnummerU, 1901,
     "Feld '$<FeldSchluessel>$': Ungültige Wirtschafts-Identifikationsnummer mit Unterscheidungsnummer: Der formale "
     "Aufbau der angegebenen Wirtschafts-Identifikationsnummer mit Unterscheidungsnummer ist ungültig. Die "
     "Wirtschafts-Identifikationsnummer muss mit DE beginnen, dann müssen 9 Ziffern, ein Bindestrich und die "
     "5-stellige Unterscheidungsnummer folgen."},
    {error_key::kUngueltigeWirtschaftsIdentifikationsnummerU, 1902,
     "Feld '$<FeldSchluessel>$': Ungültige Wirtschafts-Identifikationsnummer mit Unterscheidungsnummer: Die angegebene "
     "Wirtschafts-Identifikationsnummer mit Unterscheidungsnummer ist ungültig."},
    {error_key::kUngueltigeIBANinternational, 2001,
     "Feld '$<FeldSchluessel>$': Ungültige IBAN (International): IBAN (International) muss aus zweistelligem "
     "Ländercode gefolgt von zweistelliger Prüfziffer gefolgt von der Basic Bank Account Number bestehen. Achten Sie "
     "auch darauf, keine Leerzeichen einzugeben."},
    {error_key::kUngueltigeIBANinternational, 2002,
     "Feld '$<FeldSchluessel>$': Ungültige IBAN (International): Die angegebene IBAN (International) entspricht nicht "
     "dem für das angegebene Land definierten formalen Aufbau der IBAN."},
    {error_key::kUngueltigeIBANinternational, 2003,
     "Feld '$<FeldSchluessel>$': Ungültige IBAN (International): Die Prüfziffernberechnung zur angegebenen IBAN "
     "(International) führt zu einer abweichenden Prüfziffer."},
});

/// Replaced in this order.
inline constexpr auto kPlaceholderNames = std::to_array<PlaceholderName>({
    {"$<FeldName>.Wert$", "$<fieldName>.Value$"},
    {"$<FeldName>$", "$<fieldName>$"},
    {"$<FeldSchluessel>$", "$<fieldName>$"},
    {"$<FeldPfadname>$", "<fieldPathName>"},
    {"$<KontextName>$", "<groupName>"},
    {"<AnzahlIndicesAngegeben>", "<numberOfIndicesSpecified>"},
    {"<AnzahlIndicesErwartet>", "<numberOfIndicesExpected>"},
    {"<KontextIndexAngegeben>", "<groupIndexSpecified>"},
    {"<MaxKontextIndex>", "<maxGroupIndex>"},
    {"<MinLaenge>", "<minLength>"},
    {"<MaxLaenge>", "<maxLength>"},
    {"<MinWert>", "<minValue>"},
    {"<MaxWert>", "<maxValue>"},
    {"<AnzahlVorkommastellen>", "<numberOfDigitsBeforeDecimalPoint>"},
    {"<AnzahlNachkommastellen>", "<numberOfDecimalPlaces>"},
    {"<AnzahlNachkommastellenBis>", "<maxNumberOfDecimalPlaces>"},
    {"<WahrWert>", "<trueValue>"},
    {"<FalschWert>", "<falseValue>"},
    {"<Datumformat>", "<dateFormat>"},
    {"<Datumwert>", "<dateString>"},
    {"<DatumwertTag>", "<dateStringDay>"},
    {"<DatumwertMonat>", "<dateStringMonth>"},
    {"<DatumwertJahr>", "<dateStringYear>"},
    {"<Datumsbereichsformat>", "<timeIntervalFormat>"},
    {"0<DezimalTrenner>00", "0<decimalSeparator>00"},
    {"0<DezimalTrenner><Nullen>", "0<decimalSeparator><zeros>"},
    {"<DezimalTrennerFalsch>", "<decimalSeparatorInvalid>"},
    {"<NullWert>", "0"},
});

}  // namespace vestrarules_54_0::fehlertexte
