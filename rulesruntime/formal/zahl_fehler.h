// The faults of a number text, with the key and the catalogue texts of each.
// Constant data.
#pragma once

#include <cstdint>
#include <string_view>

#include "rulesruntime/formal/runtime_formal_error_enum.h"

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
        // NOLINTNEXTLINE(*-explicit-*): a table names one text for both cases
        constexpr Texts(RuntimeFormalErrorEnum both) : withoutMinus(both), withMinus(both) {}
        constexpr Texts(RuntimeFormalErrorEnum without, RuntimeFormalErrorEnum with)
            : withoutMinus(without), withMinus(with) {}
        constexpr RuntimeFormalErrorEnum select(bool minusErlaubt) const {
            return minusErlaubt ? withMinus : withoutMinus;
        }

        RuntimeFormalErrorEnum withoutMinus;
        RuntimeFormalErrorEnum withMinus;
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
