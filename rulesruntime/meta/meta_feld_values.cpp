// What a field does with a single value outside a validation: test it, convert it and say how long it may be.
#include <algorithm>
#include <stdexcept>

#include "rulesruntime/formal/darstellungs_information.h"
#include "rulesruntime/formal/format_definition_datum_bereich.h"
#include "rulesruntime/meta/daten_impl.h"
#include "rulesruntime/meta/ergebnis_facade.h"
#include "rulesruntime/meta/formal_ungueltig_exception.h"
#include "rulesruntime/meta/logger_impl.h"
#include "rulesruntime/meta/meta_datenart.h"
#include "rulesruntime/meta/meta_feld.h"
#include "rulesruntime/meta/meta_shortcuts.h"
#include "rulesruntime/text_functions.h"

namespace vestrarules_54_0 {
namespace {

using namespace format_property;

// For these types validiere reaches no verdict when the caller passes no definitions.
bool needsTaxNumberDefinitions(std::string_view feldtyp) {
    return feldtyp == "Steuernummer" || feldtyp == "Laenderkuerzel" || feldtyp == "Bundesfinanzamtsnummer"
           || feldtyp == "Bundessteuernummer";
}

DarstellungsParameter toSettings(const boost::any& parameter) {
    // The pointer form of the cast gives null for a wrong type, so the caller gets the message
    // below instead of a bad_any_cast. Only this exact map type is accepted.
    const auto* texts = boost::any_cast<std::map<std::string, std::string>>(&parameter);
    if (texts == nullptr) {
        throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
    }
    DarstellungsParameter settings;
    for (const auto& [key, value] : *texts) {
        settings.setParameter(key, value);
    }
    return settings;
}

}  // namespace

std::string MetaFeld::konvertiereWert(std::string_view text, const DarstellungsParameter& settings, bool toPresentation,
                                      IDefdatenSteuernummer* defdaten) const {
    const IFormatDefinition* format = element_.format;
    // Such a text is returned unchanged and untested. The return also keeps a null format away
    // from the calls below, which dereference it.
    if (format == nullptr || skipsFormalCheck(element_)) {
        return std::string(text);
    }
    const DarstellungsInformation darstellung = makeDarstellung(settings);
    const Conversion direction = toPresentation ? Conversion::ToPresentation : Conversion::ToInternal;

    // A fault of the conversion to the internal form takes precedence, except that a tax number is tested first.
    std::string converted;
    if (!toPresentation && format->getFeldtyp() != "Steuernummer") {
        converted = format->convert(text, darstellung, direction, defdaten);
    }
    // The text is tested in the form it arrives in: an internal text under default settings, a
    // presented text under the caller's settings.
    if (const auto error =
            pruefeEinzelwert(text, getName(), toPresentation ? makeDarstellung({}) : darstellung, defdaten)) {
        throw FormalUngueltigException("Der Wert '" + std::string(text)
                                       + "' ist mit der gegebenen Darstellungsinformation formal ungueltig: " + *error);
    }
    // Nothing has been converted yet on the way to the presentation or for a tax number. An empty
    // result of the earlier conversion also leads here and is simply computed again.
    return converted.empty() ? format->convert(text, darstellung, direction, defdaten) : converted;
}

// A data type without a tax year has vz 0 and is treated as belonging to 2000.
std::int32_t MetaFeld::getVZJahr() const {
    const std::int32_t vz = datenart_.getBeschreibung().vz;
    return vz != 0 ? vz : kYearWithoutVZ;
}

DarstellungsInformation MetaFeld::makeDarstellung(const DarstellungsParameter& settings) const {
    return {datenart_.getBeschreibung().dezimaltrenner, settings, getVZJahr()};
}

// The format must not be null; both callers return before this point if it is. The result and
// logger objects are new for each call, so the findings belong to this value alone.
std::optional<std::string> MetaFeld::pruefeEinzelwert(std::string_view text, std::string_view fieldName,
                                                      const DarstellungsInformation& darstellung,
                                                      IDefdatenSteuernummer* defdaten) const {
    const RtExternalIdentifier firstOccurrence(std::string(fieldName), {1, 1});
    const DatenImpl daten;
    ErgebnisFacade ergebnis;
    LoggerImpl logger;
    const ValidationOutcome outcome = element_.format->validate({.value = text,
                                                                 .identifier = firstOccurrence,
                                                                 .ergebnis = ergebnis,
                                                                 .reportSuppressed = false,
                                                                 .darstellung = darstellung,
                                                                 .defdaten = defdaten,
                                                                 .logger = logger,
                                                                 .daten = daten});
    if (outcome != ValidationOutcome::Invalid) {
        return std::nullopt;
    }
    // An invalid value without a finding gives an empty text, not nullopt, so callers must test
    // whether there is a result and not whether it has text.
    return ergebnis.getFindings().empty() ? std::string() : ergebnis.getFindings().front().text;
}

// Answers true for a valid value or a field without a format, and ValidType::Unchecked where
// definitions are lacking. An invalid value throws and never answers false, so a caller has to
// look at the type of the answer as well.
boost::any MetaFeld::validiere(const MetaParameters& parameters) const {
    if (parameters.empty()) {
        throw std::runtime_error("Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
    }
    // Both casts come before the test for a format, so a parameter of the wrong type throws for
    // any field. The first must hold a std::string, not a character pointer.
    const auto value = boost::any_cast<std::string>(parameters[0]);
    const bool hasDefdaten = parameters.size() > 1;
    auto* const defdaten = hasDefdaten ? boost::any_cast<IDefdatenSteuernummer*>(parameters[1]) : nullptr;
    if (element_.format == nullptr) {
        return true;
    }
    // What counts is whether a second parameter was passed: a null pointer given there still leads
    // to the check.
    if (!hasDefdaten && needsTaxNumberDefinitions(element_.format->getFeldtyp())) {
        return ValidType::Unchecked;
    }
    if (pruefeEinzelwert(value, satz_.pfadName, makeDarstellung({}), defdaten)) {
        throw std::runtime_error("Der Wert '" + value + "' ist fuer das Feld '" + std::string(satz_.pfadName)
                                 + "' nicht gueltig.");
    }
    return true;
}

// Only date and yes/no types have lengths that depend on the settings; other fields answer as
// without a parameter. The settings are still read first, so a parameter of the wrong type throws
// for every field.
boost::any MetaFeld::getLaenge(std::string_view key, const MetaParameters& parameters) const {
    if (parameters.size() > 1) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
    }
    if (parameters.empty()) {
        return getWert(key);
    }
    const DarstellungsParameter settings = toSettings(parameters.front());
    const std::string_view feldtyp = element_.format != nullptr ? element_.format->getFeldtyp() : "";
    if (feldtyp.starts_with("Datum") || feldtyp.starts_with("Ja")) {
        return laengeFuerDarstellung(settings, key);
    }
    return getWert(key);
}

int MetaFeld::laengeFuerDarstellung(const DarstellungsParameter& settings, std::string_view key) const {
    const DarstellungsInformation darstellung = makeDarstellung(settings);
    const bool wantsMin = key == kMinLaenge;
    if (const auto* range = dynamic_cast<const FormatDefinitionDatumBereich*>(element_.format)) {
        return wantsMin ? darstellung.getMinLaengeDatumBereich(range->getPattern(), range->getBereichTrenner())
                        : darstellung.getMaxLaengeDatumBereich(range->getPattern(), range->getBereichTrenner());
    }
    if (const auto* date = dynamic_cast<const FormatDefinitionDatum*>(element_.format)) {
        return wantsMin ? darstellung.getMinLaengeDatum(date->getPattern())
                        : darstellung.getMaxLaengeDatum(date->getPattern());
    }
    // The length covers both texts, with the format's own passed as fallbacks. For "Ja" and "Nein"
    // the minimum is 2 and the maximum 4.
    if (element_.format->getFieldTypeCode() == FormatTyp::JaNein) {
        const int yes = utf8Length(darstellung.getWertWahrOr(boost::any_cast<std::string>(getWert(kWertWahr))));
        const int no = utf8Length(darstellung.getWertFalschOr(boost::any_cast<std::string>(getWert(kWertFalsch))));
        return wantsMin ? std::min(yes, no) : std::max(yes, no);
    }
    // For the remaining formats only the text for true counts. If the settings give one, its
    // length answers both keys; otherwise the field's own length is used, which must be present as
    // an int or the cast throws.
    const std::string_view yes = darstellung.getWertWahr();
    return yes != DarstellungsParameter::kNotSet ? utf8Length(yes) : boost::any_cast<int>(getWert(key));
}

}  // namespace vestrarules_54_0
