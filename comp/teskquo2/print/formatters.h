// Turn a stored value into its printed German form, one class for each kind of field.
// The registry owns them. They hold no state, so threads may share them.
#pragma once

#include <string>

#include "hostapi/print/format_state.h"

namespace tesk::print2::businesslogic::formatter {

struct FieldContext {
    const DataField& field;
    FormatState& state;
    std::string veranlagungszeitraum;
    /// Without it, tax numbers and enumeration keys are printed as they are stored.
    const plugin2::iface::IPrintDaten* daten = nullptr;
};

struct FormattedValue {
    std::string text;
    /// What stands beside the Kennzahl.
    std::string kennzahlText;
};

class Formatter {
public:
    virtual ~Formatter() = default;

    virtual FormattedValue format(const FieldContext& context) const = 0;
};

/// The value as it is; the default.
class StringFormatter final : public Formatter {
public:
    FormattedValue format(const FieldContext& context) const override;
};

/// Numbers and amounts of money, with a decimal comma and points between thousands.
class ZahlFormatter final : public Formatter {
public:
    FormattedValue format(const FieldContext& context) const override;
};

/// The value within the template's text for yes.
class JaFormatter final : public Formatter {
public:
    FormattedValue format(const FieldContext& context) const override;
};

/// The value within the template's text for yes if it is the field's "jaWert", and otherwise within that for no.
class JaNeinFormatter final : public Formatter {
public:
    FormattedValue format(const FieldContext& context) const override;
};

/// Completes a partial date with the tax year.
class DatumFormatter final : public Formatter {
public:
    FormattedValue format(const FieldContext& context) const override;
};

/// Beside the Kennzahl, a few periods are cut down to the tax year.
class DatumBereichFormatter final : public Formatter {
public:
    FormattedValue format(const FieldContext& context) const override;
};

/// Tax numbers and file references as an assessment notice prints them, and e-mail domains in Unicode.
class VordefiniertFormatter final : public Formatter {
public:
    FormattedValue format(const FieldContext& context) const override;
};

/// The key, or its display text where the template asks for that.
class EnumerationFormatter final : public Formatter {
public:
    FormattedValue format(const FieldContext& context) const override;
};

using DefaultFormatter = StringFormatter;
using GeldMitCentFormatter = ZahlFormatter;
using GeldOhneCentFormatter = ZahlFormatter;

}  // namespace tesk::print2::businesslogic::formatter
