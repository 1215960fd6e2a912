/*
 * Holds one wording per number fault: its key and the texts for whole numbers, for amounts with
 * two decimals and for other amounts. A fault's code gives its place in the table directly, so the
 * enumeration and the table must keep the same order and grow together.
 */
#include "rulesruntime/formal/zahl_fehler.h"

#include <array>
#include <cstddef>

namespace vestrarules_54_0 {
namespace {

using enum RuntimeFormalErrorEnum;
using Texts = ZahlFehlerWording::Texts;

// The first text is for fields that forbid the minus sign, the second for those that allow it.
// Entries that name a single text use it for both.
constexpr Texts kMitCentFormat{MitCentFormat, MitCentFormatMitMinus};
constexpr Texts kOhneCentFormat{OhneCentFormat, OhneCentFormatMitMinus};
constexpr Texts kZero{ZahlNichtPositiv, ZahlIstNull};

/// In the order of the faults' codes, from 1.
constexpr auto kWordings = std::to_array<ZahlFehlerWording>({
    {error_key::kZahlHatUngueltigeZeichen, ZahlNichtGanzzahlig, kMitCentFormat, kOhneCentFormat},
    {error_key::kZahlZuLang, ZahlZuLang, MitCentZuLang, OhneCentZuLang},
    {error_key::kZahlMitVorzeichen, ZahlMitVorzeichen, MitCentMitVorzeichen, OhneCentMitVorzeichen},
    {error_key::kZahlMitPlus,
     {ZahlMitVorzeichen, ZahlMitPlus},
     {MitCentMitVorzeichen, MitCentMitPlus},
     {OhneCentMitVorzeichen, OhneCentMitPlus}},
    {error_key::kZahlIstNull, kZero, kZero, kZero},
    {error_key::kZahlHatFuehrendeNullen, ZahlFuehrendeNullen, MitCentFuehrendeNullen, OhneCentFuehrendeNullen},
    {error_key::kZahlHatDezimalTrenner, ZahlHatDezimalTrenner, MitCentFormat, kOhneCentFormat},
    {error_key::kZahlOhneDezimalTrenner, ZahlNichtGanzzahlig, kMitCentFormat, kOhneCentFormat},
    {error_key::kZahlZuvieleVorkommastellen,
     {ZahlStellen, ZahlStellenMitMinus},
     {MitCentVorkommastellen, MitCentVorkommastellenMitMinus},
     {OhneCentStellen, OhneCentStellenMitMinus}},
    {error_key::kZahlFalscheAnzahlNachkommastellen, ZahlNichtGanzzahlig, kMitCentFormat, kOhneCentFormat},
    {error_key::kZahlNullEnthaeltVorzeichen, ZahlNullMitVorzeichen, MitCentNullMitVorzeichen,
     OhneCentNullMitVorzeichen},
    {error_key::kZahlZuKurz, ZahlZuKurz, MitCentZuKurz, OhneCentZuKurz},
    {error_key::kZahlZuKlein, ZahlZuKlein, MitCentZuKlein, OhneCentZuKlein},
    {error_key::kZahlZuGross, ZahlZuGross, MitCentZuGross, OhneCentZuGross},
    {error_key::kStelligkeitZuLang, StelligkeitZuLang, StelligkeitZuLang, StelligkeitZuLang},
});

}  // namespace

// Codes start at 1 and places at 0, so `UngueltigeZeichen` (1) reads entry 0 and
// `StelligkeitZuLang` (15) entry 14. `Keiner` would wrap round to the largest index, on which `at`
// throws.
const ZahlFehlerWording& getWording(ZahlFehler fehler) {
    return kWordings.at(static_cast<std::size_t>(fehler) - 1);
}

}  // namespace vestrarules_54_0
