/*
 * Maps the names of field types to verifiers and error keys, and runs conversion and validation
 * through the row found. A binding looks its name up once, in the constructor, and keeps a pointer
 * into the constant table. Validation converts the text first only if the type has its own
 * presentation form and the settings ask for it; a failed conversion is reported at once and the
 * verifier's `validate` is not run. Results otherwise go back as an id, which `errorKeyFor` turns
 * into the key for the message.
 */
#include "rulesruntime/formal/verifiers/predefined_type_binding.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "rulesruntime/formal/darstellungs_information.h"
#include "rulesruntime/formal/formal_errors.h"
#include "rulesruntime/formal/verifiers/bank_verifiers.h"
#include "rulesruntime/formal/verifiers/email_verifier.h"
#include "rulesruntime/formal/verifiers/ewaz_verifier.h"
#include "rulesruntime/formal/verifiers/id_nr_verifiers.h"
#include "rulesruntime/formal/verifiers/short_date_verifiers.h"
#include "rulesruntime/formal/verifiers/steuernummer_verifier.h"
#include "rulesruntime/formal/verifiers/tax_office_verifiers.h"
#include "rulesruntime/formal/verifiers/ust_id_nr_verifiers.h"
#include "rulesruntime/text_functions.h"

namespace vestrarules_54_0 {

// One row of the table. The verifier pointer refers to a constant with static lifetime, so nothing
// has to free it.
struct PredefinedType {
    /// Whether users write a value in another way than it is stored.
    enum class Presentation { AsStored, Own };

    std::string_view name;
    const IFeldtypVordefiniert* verifier;
    std::string_view errorKey;
    Presentation presentation = Presentation::AsStored;
};

namespace {

using Presentation = PredefinedType::Presentation;

// One constant object per verifier class. Its address is a constant expression, which lets the
// table below be built at compile time.
template <class Verifier>
constexpr Verifier kVerifier{};

// Rows without a `Presentation` are taken as stored, so their text is handed on unconverted
// whatever the settings say. A new type that overrides the conversions needs `Presentation::Own`,
// or they are not called through a binding.
constexpr auto kTypes = std::to_array<PredefinedType>({
    {"BIC", &kVerifier<BICVerifier>, error_key::kUngueltigeBIC},
    {"Bundesfinanzamtsnummer", &kVerifier<BundesfinanzamtsnummerVerifier>,
     error_key::kUngueltigeBundesfinanzamtsnummer},
    {"Bundessteuernummer", &kVerifier<BundessteuernummerVerifier>, error_key::kUngueltigeBundessteuernummer,
     Presentation::Own},
    {"DATUM_MMJJ", &kVerifier<DatumMMJJVerifier>, error_key::kUngueltigesDatumMMJJ},
    {"DATUM_TTMMJJ", &kVerifier<DatumTTMMJJVerifier>, error_key::kUngueltigesDatumTTMMJJ},
    {"EMail", &kVerifier<EMailVerifier>, error_key::kUngueltigeEmail},
    {"IBAN", &kVerifier<IBANVerifier>, error_key::kUngueltigeIBAN},
    {"IDNr", &kVerifier<IdNrVerifier>, error_key::kUngueltigeIDNummer},
    {"Laenderkuerzel", &kVerifier<LaenderkuerzelVerifier>, error_key::kUngueltigesLaenderkuerzel},
    {"UStIdNr", &kVerifier<UStIdNrVerifier>, error_key::kUngueltigeUStIDNr},
    {"Steuernummer", &kVerifier<SteuernummerVerifier>, error_key::kUngueltigeSteuernummer, Presentation::Own},
    {"deutscheUStIdNr", &kVerifier<DeutscheUStIdNrVerifier>, error_key::kUngueltigeDeutscheUStIDNr},
    {"EinheitswertAktenzeichen", &kVerifier<EWAzVerifier>, error_key::kUngueltigesEinheitswertAktenzeichen,
     Presentation::Own},
    {"WirtschaftsIdentifikationsnummer", &kVerifier<WIdNrVerifier>,
     error_key::kUngueltigeWirtschaftsIdentifikationsnummer},
    {"StrafAktenzeichen", &kVerifier<StrafAzVerifier>, error_key::kUngueltigesStrafAktenzeichen},
    {"WirtschaftsIdentifikationsnummerU", &kVerifier<WIdNrUVerifier>,
     error_key::kUngueltigeWirtschaftsIdentifikationsnummerU},
    {"IBANinternational", &kVerifier<IBANinternationalVerifier>, error_key::kUngueltigeIBANinternational},
});

// The name must match exactly, including case. The pointer stays valid for the whole run, since
// the table is static.
const PredefinedType* findType(std::string_view name) {
    const auto type = std::ranges::find(kTypes, name, &PredefinedType::name);
    return type == kTypes.end() ? nullptr : &*type;
}

const PredefinedType& requireType(const PredefinedType* type) {
    if (type == nullptr) {
        throw std::runtime_error("Ungueltiger Vordefinierter Typ");
    }
    return *type;
}

}  // namespace

// An unknown name is stored as null, and `requireType` throws only once the type is needed.
PredefinedTypeBinding::PredefinedTypeBinding(std::string_view typeName) : type_(findType(typeName)) {}

VerifierResult PredefinedTypeBinding::validate(const FormatValidationContext& context) const {
    // `converts` also throws for an unknown type, which is why `type_` can be dereferenced below
    // without a test.
    if (!converts(context.darstellung)) {
        return validateValue(context.value, context.defdaten);
    }
    const ConversionResult internal = type_->verifier->convertToInternal(context.value, context.defdaten);
    // A non-empty message is the only sign of a failed conversion.
    if (!isNullOrEmpty(internal.message)) {
        // `errorId` keeps its default `None` here, so a caller must look at `verified` before
        // reading it as success.
        return {.outcome = reportFormalErrorInContext(type_->errorKey, internal.message, context), .verified = false};
    }
    return validateValue(internal.text, context.defdaten);
}

VerifierResult PredefinedTypeBinding::validateValue(std::string_view value,
                                                    const IDefdatenSteuernummer* defdaten) const {
    return {.errorId = requireType(type_).verifier->validate(value, defdaten)};
}

bool PredefinedTypeBinding::converts(const DarstellungsInformation& darstellung) const {
    return requireType(type_).presentation == Presentation::Own && darstellung.konvertiereSteuernummer();
}

// With conversion switched off, or for a type stored as written, the text comes back unchanged and
// without a message, which counts as success.
ConversionResult PredefinedTypeBinding::convert(std::string_view text, const DarstellungsInformation& darstellung,
                                                Conversion direction, const IDefdatenSteuernummer* defdaten) const {
    // Empty text is refused before the type is looked at. The result's text stays empty, as it was
    // given.
    if (text.empty()) {
        return {.message = "Wert mit der Laenge 0 wird nicht konvertiert."};
    }
    if (!converts(darstellung)) {
        return {.text = std::string(text)};
    }
    return direction == Conversion::ToPresentation ? type_->verifier->convertToPresentation(text, defdaten)
                                                   : type_->verifier->convertToInternal(text, defdaten);
}

// A test number has a key of its own instead of that of its type, and this is settled before
// `type_` is needed.
std::string_view PredefinedTypeBinding::errorKeyFor(FeldtypFehlerId errorId) const {
    if (errorId == FeldtypFehlerId::IdNrTestNumber) {
        return error_key::kTestIDNummer;
    }
    if (type_ == nullptr) {
        throw std::runtime_error("FeldtypName nicht unterstuetzt!");
    }
    return type_->errorKey;
}

const IFeldtypVordefiniert& getVerifier(std::string_view typeName) {
    return *requireType(findType(typeName)).verifier;
}

}  // namespace vestrarules_54_0
