// The twelve conditions by which a template chooses among layouts: five on the document, seven on the current field.
// The engine owns them; one thread uses them. They keep nothing but their parameters.
#pragma once

#include "comp/teskquo2/print/expressions/basic_bedingung.h"

namespace tesk::print2 {

/// The printout itself goes to the tax office, because the case was not transmitted with a signature.
class Bedingung_fuerFABestimmt final : public Basic_Bedingung {
public:
    bool evaluate(FormatState& state) const override;
};

/// A live print of a signed case. Throws `PrintException` without global variables.
class Bedingung_nichtFuerFABestimmt final : public Basic_Bedingung {
public:
    bool evaluate(FormatState& state) const override;
};

/// Throws `PrintException` without global variables.
class Bedingung_istVorschau final : public Basic_Bedingung {
public:
    bool evaluate(FormatState& state) const override;
};

/// The case is signed and has been transmitted.
class Bedingung_mitSendAuthVersendet final : public Basic_Bedingung {
public:
    bool evaluate(FormatState& state) const override;
};

/// The document has a closing block; with the parameter "negiert" = "ja", it has none.
class Bedingung_istFZDoderKEeU final : public Basic_Bedingung {
public:
    bool evaluate(FormatState& state) const override;
};

class Bedingung_hatKennzahl_istSachbereichswechsel final : public Basic_Bedingung {
public:
    bool evaluate(FormatState& state) const override;
};

class Bedingung_hatKennzahl_keinSachbereichswechsel final : public Basic_Bedingung {
public:
    bool evaluate(FormatState& state) const override;
};

class Bedingung_hatMZI_1 final : public Basic_Bedingung {
public:
    bool evaluate(FormatState& state) const override;
};

class Bedingung_hatMZI_1_istSachbereichswechsel final : public Basic_Bedingung {
public:
    bool evaluate(FormatState& state) const override;
};

// These three throw `IllegalStateException` unless a `DataItemDataField` is current.

class Bedingung_hatUSB final : public Basic_Bedingung {
public:
    bool evaluate(FormatState& state) const override;
};

class Bedingung_hatUSB_hatKennzahl final : public Basic_Bedingung {
public:
    bool evaluate(FormatState& state) const override;
};

class Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel final : public Basic_Bedingung {
public:
    bool evaluate(FormatState& state) const override;
};

}  // namespace tesk::print2
