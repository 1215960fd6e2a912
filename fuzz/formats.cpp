// Fuzz target: the bytes are the text of a field. It is put to every verifier, to the form's formats and to the kinds
// of format that the form does not use, both as it is stored and as a user interface would present it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "comp/teskquo2/pipeline/defdaten_steuernummer_impl.h"
#include "form/meta_tesk_e77_2025.h"
#include "fuzz/format_probe.h"
#include "host/tax_office_data.h"
#include "rulesruntime/formal/format_definition_datum.h"
#include "rulesruntime/formal/format_definition_datum_bereich.h"
#include "rulesruntime/formal/format_definition_vordefiniert.h"
#include "rulesruntime/formal/format_definition_zahl.h"
#include "rulesruntime/formal/verifiers/predefined_type_binding.h"
#include "rulesruntime/meta/form_element.h"

namespace tesk::fuzz {
namespace {

using namespace vestrarules_54_0;

// Each name is used twice, to look up the verifier itself and as the type of a predefined format,
// so both must know it.
constexpr auto kPredefinedTypes = std::to_array<std::string_view>(
    {"BIC", "Bundesfinanzamtsnummer", "Bundessteuernummer", "DATUM_MMJJ", "DATUM_TTMMJJ", "deutscheUStIdNr",
     "EinheitswertAktenzeichen", "EMail", "IBAN", "IBANinternational", "IDNr", "Laenderkuerzel", "Steuernummer",
     "StrafAktenzeichen", "UStIdNr", "WirtschaftsIdentifikationsnummer", "WirtschaftsIdentifikationsnummerU"});

// For the second probe only; the first keeps the default settings. Each format is thus met with
// two sets of separators.
DarstellungsParameter presentationSettings() {
    DarstellungsParameter settings;
    settings.setParameter("DezimalTrenner", ".");
    settings.setParameter("DatumReihenfolge", "JMT");
    settings.setParameter("DatumTrenner", "-");
    settings.setParameter("DatumBereichTrenner", "/");
    settings.setParameter("DatumNullenOptional", "j");
    settings.setParameter("KonvertiereEnumerationen", "j");
    return settings;
}

// Gathers the formats once and then puts every input to all of them. The list mixes formats that
// belong to the form's metadata with those that this class creates and owns.
class Formats {
public:
    Formats() {
        // Starting with null makes elements without a format count as already seen. Formats shared
        // by several fields are entered once, so no input is put to them twice.
        std::set<const IFormatDefinition*> seen{nullptr};
        for (const FormElement& element :
             tesk_e77_2025::Meta_tesk_e77_2025::getInstance().getValidierung().getElements()) {
            if (seen.insert(element.format).second) {
                formats_.push_back(element.format);
            }
        }
        for (const std::string_view type : kPredefinedTypes) {
            add<FormatDefinitionVordefiniert>(VordefiniertFormatSatz{.typName = type});
        }
        // The narrow bounds let even short texts fall on both sides: -1 lies within them, -2 below
        // and 1001 above.
        add<FormatDefinitionZahl>(ZahlFormatSatz{.minusErlaubt = true,
                                                 .fuehrendeNullenErlaubt = true,
                                                 .nachkommastellen = 0,
                                                 .nachkommastellenBis = 6,
                                                 .minWert = "-1.5",
                                                 .maxWert = "1000"});
        add<FormatDefinitionDatum>(DatumFormatSatz{"TT.MM.JJJJ", true, Teilbekanntheit::JahrOptional});
        add<FormatDefinitionDatumBereich>(DatumBereichFormatSatz{"TT.MM.JJJJ", true, "-"});
        add<FormatDefinitionDatumBereich>(DatumBereichFormatSatz{"TT.MM", false, "-", Jahreswechsel::EndeImFolgejahr});
    }

    // The verifiers are called directly, and their conversions run even on texts that they refuse,
    // so they must cope with any bytes. Results are ignored, because only a crash or an exception
    // counts. Formats are converted only after they have accepted the text.
    void tryText(std::string_view text) {
        for (const std::string_view type : kPredefinedTypes) {
            const IFeldtypVordefiniert& verifier = getVerifier(type);
            std::ignore = verifier.validate(text, &defdaten_);
            // Whoever converts a presented tax number must name its Land after an "@".
            if (type != "Steuernummer" || text.find('@') != std::string_view::npos) {
                std::ignore = verifier.convertToInternal(text, &defdaten_);
            }
            std::ignore = verifier.convertToPresentation(text, &defdaten_);
        }
        // Each probe decides for itself, since a text may be acceptable under one set of
        // separators and not under the other.
        for (const FormatProbe& probe : probes_) {
            for (const IFormatDefinition* format : formats_) {
                if (probe.accepts(*format, text)) {
                    probe.use(*format, text);
                }
            }
        }
    }

private:
    template <typename Format, typename Satz>
    void add(const Satz& satz) {
        // The list holds plain pointers to the formats owned here. They stay valid when the vector
        // grows, because only the unique_ptr moves and not the format behind it.
        formats_.push_back(ownFormats_.emplace_back(std::make_unique<Format>(satz)).get());
    }

    // The order of these members matters. They are initialised as declared: defdaten_ needs
    // taxOffices_, and the probes take the address of defdaten_. That address also ties the object
    // to its place in memory.
    host::TaxOfficeData taxOffices_;
    quo2::DefdatenSteuernummerImpl defdaten_{taxOffices_};
    std::array<FormatProbe, 2> probes_{FormatProbe({}, &defdaten_), FormatProbe(presentationSettings(), &defdaten_)};
    std::vector<std::unique_ptr<IFormatDefinition>> ownFormats_;
    std::vector<const IFormatDefinition*> formats_;
};

}  // namespace
}  // namespace tesk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built at the first input and kept for all later ones, so no state may be left behind that
    // would make one input depend on another.
    static tesk::fuzz::Formats formats;
    // The bytes are viewed in place and not copied. The length goes with them, so zero bytes are
    // part of the text.
    formats.tryText({reinterpret_cast<const char*>(data), size});
    return 0;
}
