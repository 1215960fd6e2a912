// The faults of a number text, with the key and the catalogue texts of each.
// Constant data.
#pragma once

#include <cstdint>
#include <string_view>

#include "rulesruntime/formal/formal_error_id.h"

namespace vestrarules_54_0 {

enum class ZahlFehler : std::int32_t {
    Keiner = 0,
    UngueltigeZeichen = 1,
    ZuLang = 2,
    MitVorzeichen = 3,
    MitPlus = 4,
    IstNull = 5,
    FuehrendeNullen = 6,
    HatDezimalTrenner = 7,
    OhneDezimalTrenner = 8,
    ZuvieleVorkommastellen = 9,
    FalscheAnzahlNachkommastellen = 10,
    NullEnthaeltVorzeichen = 11,
    ZuKurz = 12,
    ZuKlein = 13,
    ZuGross = 14,
    StelligkeitZuLang = 15,
};

struct ZahlFehlerWording {
    /// The text for a field that forbids the minus sign and for one that allows it.
    struct Texts {
        constexpr explicit(false) Texts(FormalErrorId both) : withoutMinus(both), withMinus(both) {}
        constexpr Texts(FormalErrorId without, FormalErrorId with) : withoutMinus(without), withMinus(with) {}
        constexpr FormalErrorId select(bool minusErlaubt) const { return minusErlaubt ? withMinus : withoutMinus; }

        FormalErrorId withoutMinus;
        FormalErrorId withMinus;
    };

    std::string_view errorKey;
    /// Where the text depends on the number of decimals too, the one for whole numbers.
    Texts plain;
    /// For amounts with exactly two decimals, and for all other amounts.
    Texts mitCent;
    Texts ohneCent;
};

/// For any fault but `ZahlFehler::Keiner`.
const ZahlFehlerWording& getWording(ZahlFehler fehler);

}  // namespace vestrarules_54_0
