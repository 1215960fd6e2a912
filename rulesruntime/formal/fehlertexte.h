// The catalogue of formal error texts, worded with its own placeholders, and the names by which reporters know these.
// Constant data, read by the look-up alone.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "rulesruntime/formal/formal_error_id.h"

namespace vestrarules_54_0::fehlertexte {

struct RuntimeError {
    FormalErrorId id;
    /// Empty where one text serves several keys.
    std::string_view errorKey;
    std::string_view errorText;
};

struct PredefinedTypeError {
    std::string_view errorKey;
    std::int32_t fehlerId;
    std::string_view errorText;
};

struct PlaceholderName {
    std::string_view inCatalogue;
    std::string_view internal;
};

/// In the place of an id: the text holds for every error of its key.
inline constexpr std::int32_t ERRORKEY_VERWENDET_KEINE_FEHLERIDS = -1;

/// In the order of the ids.
inline constexpr auto kRuntimeErrors = std::to_array<RuntimeError>({
    {FormalErrorId::ZahlNichtGanzzahlig,
     {},
     "Das Feld '$<FeldSchluessel>$' darf nur einen ganzzahligen Wert enthalten."},
    {FormalErrorId::ZahlFesteNachkommastellen,
     {},
     "Das Feld '$<FeldSchluessel>$' muss vom Format '0<DezimalTrenner><Nullen>' mit genau <AnzahlNachkommastellen> "
     "Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {FormalErrorId::ZahlFesteNachkommastellenMitMinus,
     {},
     "Das Feld '$<FeldSchluessel>$' muss vom Format '0<DezimalTrenner><Nullen>' oder '-0<DezimalTrenner><Nullen>' mit "
     "genau <AnzahlNachkommastellen> Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht "
     "zulässig."},
    {FormalErrorId::ZahlVariableNachkommastellen,
     {},
     "Das Feld '$<FeldSchluessel>$' muss eine Zahl mit <AnzahlNachkommastellen> bis <AnzahlNachkommastellenBis> "
     "Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {FormalErrorId::KeineZahl,
     {},
     "Das Feld '$<FeldSchluessel>$' muss eine Zahl sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {FormalErrorId::StelligkeitZuLang, error_key::kStelligkeitZuLang,
     "Das Feld '$<FeldSchluessel>$' darf nur maximal <MaxLaenge> Stellen umfassen."},
    {FormalErrorId::ZahlMitVorzeichen, error_key::kZahlMitVorzeichen,
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen werden."},
    {FormalErrorId::ZahlMitPlus,
     {},
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Wert <NullWert> sowie positive Werte müssen ohne "
     "Vorzeichen eingetragen werden."},
    {FormalErrorId::ZahlHatDezimalTrenner, error_key::kZahlHatDezimalTrenner,
     "Das Feld '$<FeldSchluessel>$' darf nur einen ganzzahligen Wert enthalten."},
    {FormalErrorId::ZahlNullMitVorzeichen, error_key::kZahlNullEnthaeltVorzeichen,
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Wert <NullWert> sowie positive Werte müssen ohne "
     "Vorzeichen eingetragen werden."},
    {FormalErrorId::ZahlVorkommastellen,
     {},
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Vorkommastellen enthalten."},
    {FormalErrorId::ZahlVorkommastellenMitMinus,
     {},
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Vorkommastellen und ein negatives Vorzeichen "
     "enthalten."},
    {FormalErrorId::ZahlStellen,
     {},
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Stellen enthalten."},
    {FormalErrorId::ZahlStellenMitMinus,
     {},
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Stellen und ein negatives Vorzeichen "
     "enthalten."},
    {FormalErrorId::ZahlNichtPositiv, {}, "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss größer als 0 sein."},
    {FormalErrorId::ZahlIstNull, {}, "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss ungleich 0 sein."},
    {FormalErrorId::ZahlFuehrendeNullen, error_key::kZahlHatFuehrendeNullen,
     "Im Feld '$<FeldSchluessel>$' sind führende Nullen nicht zulässig."},
    {FormalErrorId::ZahlZuKurz, error_key::kZahlZuKurz,
     "Das Feld '$<FeldSchluessel>$' muss mindestens <MinLaenge> Zeichen enthalten."},
    {FormalErrorId::ZahlZuLang, error_key::kZahlZuLang,
     "Das Feld '$<FeldSchluessel>$' darf maximal <MaxLaenge> Zeichen enthalten."},
    {FormalErrorId::ZahlZuKlein, error_key::kZahlZuKlein,
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss größer oder gleich <MinWert> sein."},
    {FormalErrorId::ZahlZuGross, error_key::kZahlZuGross,
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss kleiner oder gleich <MaxWert> sein."},
    {FormalErrorId::OhneCentFormat,
     {},
     "Feld '$<FeldSchluessel>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma "
     "eingetragen werden. Negative Geldbeträge sind nicht zulässig."},
    {FormalErrorId::OhneCentFormatMitMinus,
     {},
     "Feld '$<FeldSchluessel>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma "
     "eingetragen werden. Negativen Geldbeträgen ist ein negatives Vorzeichen voranzustellen."},
    {FormalErrorId::OhneCentMitVorzeichen, error_key::kZahlMitVorzeichen,
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden."},
    {FormalErrorId::OhneCentMitPlus,
     {},
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen "
     "eingetragen werden."},
    {FormalErrorId::OhneCentNullMitVorzeichen, error_key::kZahlNullEnthaeltVorzeichen,
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen "
     "eingegeben werden."},
    {FormalErrorId::OhneCentStellen,
     {},
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Stellen enthalten."},
    {FormalErrorId::OhneCentStellenMitMinus,
     {},
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Stellen und ein negatives Vorzeichen "
     "enthalten."},
    {FormalErrorId::OhneCentFuehrendeNullen, error_key::kZahlHatFuehrendeNullen,
     "Im Feld '$<FeldSchluessel>$' sind führende Nullen nicht zulässig."},
    {FormalErrorId::OhneCentZuKurz, error_key::kZahlZuKurz,
     "Das Feld '$<FeldSchluessel>$' muss mindestens <MinLaenge> Zeichen enthalten."},
    {FormalErrorId::OhneCentZuLang, error_key::kZahlZuLang,
     "Das Feld '$<FeldSchluessel>$' darf maximal <MaxLaenge> Zeichen enthalten."},
    {FormalErrorId::OhneCentZuKlein, error_key::kZahlZuKlein,
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss größer oder gleich <MinWert> sein."},
    {FormalErrorId::OhneCentZuGross, error_key::kZahlZuGross,
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss kleiner oder gleich <MaxWert> sein."},
    {FormalErrorId::MitCentFormat,
     {},
     "Feld '$<FeldSchluessel>$': Geldbeträge müssen vom Format '0<DezimalTrenner>00' mit genau 2 Nachkommastellen "
     "sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {FormalErrorId::MitCentFormatMitMinus,
     {},
     "Feld '$<FeldSchluessel>$': Geldbeträge müssen vom Format '0<DezimalTrenner>00' oder '-0<DezimalTrenner>00' mit "
     "genau 2 Nachkommastellen sein. Leerzeichen oder <DezimalTrennerFalsch> sind nicht zulässig."},
    {FormalErrorId::MitCentMitVorzeichen, error_key::kZahlMitVorzeichen,
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden."},
    {FormalErrorId::MitCentMitPlus,
     {},
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Betrag 0<DezimalTrenner>00 sowie positive Beträge müssen "
     "ohne Vorzeichen eingetragen werden."},
    {FormalErrorId::MitCentNullMitVorzeichen, error_key::kZahlNullEnthaeltVorzeichen,
     "Feld '$<FeldSchluessel>$': Unzulässiges Vorzeichen. Der Betrag 0<DezimalTrenner>00 sowie positive Beträge müssen "
     "ohne Vorzeichen eingegeben werden."},
    {FormalErrorId::MitCentVorkommastellen,
     {},
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Vorkommastellen enthalten."},
    {FormalErrorId::MitCentVorkommastellenMitMinus,
     {},
     "Das Feld '$<FeldSchluessel>$' darf maximal <AnzahlVorkommastellen> Vorkommastellen und ein negatives Vorzeichen "
     "enthalten."},
    {FormalErrorId::MitCentFuehrendeNullen, error_key::kZahlHatFuehrendeNullen,
     "Im Feld '$<FeldSchluessel>$' sind führende Nullen nicht zulässig."},
    {FormalErrorId::MitCentZuKurz, error_key::kZahlZuKurz,
     "Das Feld '$<FeldSchluessel>$' muss mindestens <MinLaenge> Zeichen enthalten."},
    {FormalErrorId::MitCentZuLang, error_key::kZahlZuLang,
     "Das Feld '$<FeldSchluessel>$' darf maximal <MaxLaenge> Zeichen enthalten."},
    {FormalErrorId::MitCentZuKlein, error_key::kZahlZuKlein,
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss größer oder gleich <MinWert> sein."},
    {FormalErrorId::MitCentZuGross, error_key::kZahlZuGross,
     "Der im Feld '$<FeldSchluessel>$' eingegebene Wert muss kleiner oder gleich <MaxWert> sein."},
    {FormalErrorId::StringZuKurz, error_key::kStringZuKurz,
     "Das Feld '$<FeldSchluessel>$' muss mindestens <MinLaenge> Zeichen enthalten."},
    {FormalErrorId::StringZuLang, error_key::kStringZuLang,
     "Das Feld '$<FeldSchluessel>$' darf maximal <MaxLaenge> Zeichen enthalten."},
    {FormalErrorId::StringMitNewline, error_key::kStringMitNewline,
     "Das Feld '$<FeldSchluessel>$' darf keine Zeilenumbrüche enthalten."},
    {FormalErrorId::FeldJaNeinFalsch, error_key::kFeldJaNeinFalsch,
     "'$<FeldSchluessel>$': Unzulässiges Zeichen: Es darf nur '<WahrWert>' (für Ja) oder '<FalschWert>' (für Nein) "
     "eingetragen werden."},
    {FormalErrorId::FeldJaFalsch, error_key::kFeldJaFalsch,
     "'$<FeldSchluessel>$': Unzulässiges Zeichen: Es darf nur '<WahrWert>' (für Ja) eingetragen werden."},
    {FormalErrorId::DatumFormatFalsch, error_key::kDatumFormatFalsch,
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein."},
    {FormalErrorId::DatumVor1583, error_key::kDatumFalsch,
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein. Es sind nur Daten ab dem 16.10.1583 "
     "erlaubt. Falls ein älteres Datum zutreffend ist, tragen Sie bitte hilfsweise den 16.10.1583 als Datum ein."},
    {FormalErrorId::DatumVor1900, error_key::kDatumFalsch,
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein. Es sind nur Daten nach dem Jahr 1900 "
     "erlaubt."},
    {FormalErrorId::DatumTagFalsch, error_key::kDatumFormatFalsch,
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein. '<Datumwert>' ist kein gültiges "
     "Datum, weil es den Tag '<DatumwertTag>' im gewählten Monat nicht gibt."},
    {FormalErrorId::DatumMonatFalsch, error_key::kDatumFormatFalsch,
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein. '<DatumwertMonat>' ist keine gültige "
     "Monatsangabe."},
    {FormalErrorId::DatumKeinSchaltjahr, error_key::kDatumFormatFalsch,
     "'$<FeldSchluessel>$': Bitte geben Sie ein gültiges Datum <Datumformat> ein. '<Datumwert>' ist keine gültige "
     "Tagesangabe, weil <DatumwertJahr> kein Schaltjahr ist."},
    {FormalErrorId::MonatOffenUnzulaessig, error_key::kDatumFalsch,
     "'$<FeldSchluessel>$': Es wurde '00' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss."},
    {FormalErrorId::MonatNullUnzulaessig, error_key::kDatumFalsch,
     "'$<FeldSchluessel>$': Es wurde '0' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss."},
    {FormalErrorId::JahrOffenUnzulaessig, error_key::kDatumFalsch,
     "'$<FeldSchluessel>$': Es wurde '0000' für das Jahr spezifiziert, obwohl eine Jahresangabe erfolgen muss."},
    {FormalErrorId::TagTrotzOffenemMonat, error_key::kDatumFalsch,
     "'$<FeldSchluessel>$': Es wurde '00' für den Monat spezifiziert, daher muss '00' für den Tag spezifiziert "
     "werden."},
    {FormalErrorId::MonatNullBeiBekanntemTag, error_key::kDatumFalsch,
     "'$<FeldSchluessel>$': Es wurde '0' für den Monat spezifiziert. Dies ist nicht zulässig."},
    {FormalErrorId::AngabeTrotzOffenemJahr, error_key::kDatumFalsch,
     "'$<FeldSchluessel>$': Es wurde '0000' für das Jahr spezifiziert, daher muss '00' für den Tag und '00' für den "
     "Monat spezifiziert werden."},
    {FormalErrorId::MonatNullBeiOffenemTag, error_key::kDatumFalsch,
     "'$<FeldSchluessel>$': Es wurde '0' für den Monat spezifiziert, obwohl eine genaue Monatsangabe oder die Angabe "
     "'00' erfolgen muss."},
    {FormalErrorId::TagNull, error_key::kDatumFalsch,
     "'$<FeldSchluessel>$': Es wurde '0' für den Tag spezifiziert, obwohl eine genaue Tagesangabe oder die Angabe '00' "
     "erfolgen muss."},
    {FormalErrorId::TagNullBeiOffenemMonat, error_key::kDatumFalsch,
     "'$<FeldSchluessel>$': Es wurde '0' für den Tag spezifiziert, obwohl die Angabe '00' erfolgen muss."},
    {FormalErrorId::MonatNullBeiOffenemJahr, error_key::kDatumFalsch,
     "'$<FeldSchluessel>$': Es wurde '0' für den Monat spezifiziert, obwohl die Angabe '00' erfolgen muss."},
    {FormalErrorId::BereichFormatFalsch, error_key::kDatumBereichFormatFalsch,
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein."},
    {FormalErrorId::BereichEndeVorAnfang, error_key::kDatumBereichNichtGueltig,
     "Der Datumsbereich im Feld '$<FeldSchluessel>$' beschreibt kein gültiges Datumsintervall, da das Ende des "
     "Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: <Datumsbereichsformat>)."},
    {FormalErrorId::BereichVor1583, error_key::kDatumBereichDatumFalsch,
     "Datumsangaben für das Feld '$<FeldSchluessel>$' dürfen nicht vor dem 16.10.1583 liegen. Falls ein älteres Datum "
     "zutreffend ist, tragen Sie bitte hilfsweise den 16.10.1583 als Datum ein. (Erforderliches Format: "
     "<Datumsbereichsformat>)."},
    {FormalErrorId::BereichVor1900, error_key::kDatumBereichDatumFalsch,
     "Datumsangaben für das Feld '$<FeldSchluessel>$' dürfen nicht vor dem Jahr 1900 liegen. (Erforderliches Format: "
     "<Datumsbereichsformat>)."},
    {FormalErrorId::BereichAnfangTagFalsch, error_key::kDatumBereichFormatFalsch,
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Startdatum: "
     "'<Datumwert>' ist kein gültiges Datum, weil es den Tag '<DatumwertTag>' im gewählten Monat nicht gibt."},
    {FormalErrorId::BereichAnfangMonatFalsch, error_key::kDatumBereichFormatFalsch,
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Startdatum: "
     "'<DatumwertMonat>' ist keine gültige Monatsangabe."},
    {FormalErrorId::BereichAnfangKeinSchaltjahr, error_key::kDatumBereichFormatFalsch,
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Startdatum: "
     "'<Datumwert>' ist keine gültige Tagesangabe, weil <DatumwertJahr> kein Schaltjahr ist."},
    {FormalErrorId::BereichEndeTagFalsch, error_key::kDatumBereichFormatFalsch,
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Enddatum: "
     "'<Datumwert>' ist kein gültiges Datum, weil es den Tag '<DatumwertTag>' im gewählten Monat nicht gibt."},
    {FormalErrorId::BereichEndeMonatFalsch, error_key::kDatumBereichFormatFalsch,
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Enddatum: "
     "'<DatumwertMonat>' ist keine gültige Monatsangabe."},
    {FormalErrorId::BereichEndeKeinSchaltjahr, error_key::kDatumBereichFormatFalsch,
     "'$<FeldSchluessel>$': Bitte geben Sie einen gültigen Datumsbereich <Datumsbereichsformat> ein. Enddatum: "
     "'<Datumwert>' ist keine gültige Tagesangabe, weil <DatumwertJahr> kein Schaltjahr ist."},
    {FormalErrorId::ZuKleineLfdNummer, error_key::kZuKleineLfdNummer,
     "Das Feld '$<FeldName>$' befindet sich auf einem Vordruck mit ungültiger Nummer."},
    {FormalErrorId::ZuGrosseLfdNummer, error_key::kZuGrosseLfdNummer,
     "Laufende Nummer für das Feld '$<FeldSchluessel>$' ist größer als die maximal erlaubte laufende Nummer."},
    {FormalErrorId::ZuKleineZeile, error_key::kZuKleineZeile,
     "Das Feld '$<FeldName>$' hat eine ungültige Zeilennummer."},
    {FormalErrorId::ZuGrosseZeile, error_key::kZuGrosseZeile,
     "Zeilenangabe für das Feld '$<FeldSchluessel>$' ist größer als die maximal erlaubte Zeilenangabe."},
    {FormalErrorId::ZuKleinerUsb, error_key::kZuKleinerUsb, "Das Feld '$<FeldName>$' hat einen ungültigen USB."},
    {FormalErrorId::ZuGrosserUsb, error_key::kZuGrosserUsb,
     "Der angegebene USB für das Feld '$<FeldSchluessel>$' ist größer als der maximal erlaubte USB."},
    {FormalErrorId::KeinUsbAngegeben, error_key::kKeinUsbAngegeben,
     "Für das Feld '$<FeldSchluessel>$' wurde kein oder ein ungültiger USB angegeben."},
    {FormalErrorId::UsbAngegebenBeiMaxUsbNull, error_key::kUsbAngegebenBeiMaxUsbNull,
     "Für das Feld '$<FeldSchluessel>$' wurde ein USB angegeben, obwohl es auf einem Vordruck ohne USB liegt."},
    {FormalErrorId::FeldLeer, error_key::kFeldLeer,
     "Der Wert des Feldes '$<FeldSchluessel>$' darf kein Leerstring sein."},
    {FormalErrorId::WertZuLang, error_key::kWertZuLang,
     "Der Wert des Feldes '$<FeldSchluessel>$' überschreitet die maximal erlaubte Anzahl an Zeichen."},
    {FormalErrorId::FuehrendesBlank, error_key::kFuehrendesBlank,
     "Der Wert des Feldes '$<FeldSchluessel>$' darf nicht mit einem Leerzeichen beginnen."},
    {FormalErrorId::NachfolgendesBlank, error_key::kNachfolgendesBlank,
     "Der Wert des Feldes '$<FeldSchluessel>$' darf nicht mit einem Leerzeichen enden."},
    {FormalErrorId::FeldUnbekannt, error_key::kFeldUnbekannt,
     "Das Feld '$<FeldName>$' wird im angegebenen Veranlagungszeitraum bzw. bei der angegebenen Veranlagungsart nicht "
     "unterstützt."},
    {FormalErrorId::ZeichenNichtImZeichensatz, error_key::kZeichenNichtImZeichensatz,
     "Das Feld '$<FeldSchluessel>$' enthält ein oder mehrere ungültige Zeichen."},
    {FormalErrorId::FalscheAnzahlIndices, error_key::kFalscheAnzahlIndices,
     "Für das Feld '$<FeldPfadname>$' wurden <AnzahlIndicesAngegeben> Indices spezifiziert, aber "
     "<AnzahlIndicesErwartet> Indices erwartet."},
    {FormalErrorId::ZuKleineKontextnummer, error_key::kZuKleineKontextnummer,
     "Die Instanznummer für Kontext '$<KontextName>$' wurde mit <KontextIndexAngegeben> spezifiziert, es sind aber nur "
     "Zahlen größer 0 erlaubt."},
    {FormalErrorId::ZuGrosseKontextnummer, error_key::kZuGrosseKontextnummer,
     "Die Instanznummer für Kontext '$<KontextName>$' wurde mit <KontextIndexAngegeben> spezifiziert, es sind aber "
     "maximal <MaxKontextIndex> erlaubt."},
    {FormalErrorId::MandatoryField, error_key::kMandatoryField, "'$<FeldName>$': Das Feld muss angegeben werden."},
    {FormalErrorId::UniqueIndex, error_key::kUniqueIndex,
     "'$<FeldName>$': Die Werte des Feldes müssen eindeutig sein."},
    {FormalErrorId::SolitaryIndex, error_key::kSolitaryIndex,
     "Sie haben angegeben, dass Sie Angaben für '$<FeldName>.Wert$' machen möchten, haben aber außer der Angabe im "
     "Feld '$<FeldName>$' keine weiteren Angaben getätigt."},
    {FormalErrorId::UngueltigerWert, error_key::kStringFalschesMuster,
     "Das Feld '$<FeldName>$' enthält einen ungültigen Wert."},
});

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
