/*
 * Maps the name of a field format to a formatter object. The registry owns one object of each kind
 * and its table points to them, so several names can share a formatter, and a returned reference
 * stays valid as long as the registry does.
 */
#include "comp/teskquo2/print/formatter_registry.h"

#include "comp/teskquo2/print/state_access.h"

namespace tesk::print2::businesslogic::formatter {

// The table holds addresses of members of this very object, which a copy would leave pointing at
// the original. VordefiniertFormatter serves many names because it decides by the field's own
// type, not by the name used here.
FormatterRegistry::FormatterRegistry()
    : byName_{
        {"String", &string_},
        {"Zahl", &zahl_},
        {"Datum", &datum_},
        {"DatumBereich", &datumBereich_},
        {"GeldBetragMitCent", &geldMitCent_},
        {"GeldBetragOhneCent", &geldOhneCent_},
        {"Ja", &ja_},
        {"JaNein", &jaNein_},
        {"EMail", &vordefiniert_},
        {"IDNr", &vordefiniert_},
        {"EinheitswertAktenzeichen", &vordefiniert_},
        {"IBAN", &vordefiniert_},
        {"BIC", &vordefiniert_},
        {"Steuernummer", &vordefiniert_},
        {"Bundesfinanzamtsnummer", &vordefiniert_},
        {"Länderkürzel", &vordefiniert_},
        {"Laenderkuerzel", &vordefiniert_},
        {"UStIdNr", &vordefiniert_},
        {"DATUM_MMJJ", &vordefiniert_},
        {"DATUM_TTMMJJ", &vordefiniert_},
        {"Enumeration", &enumeration_},
        {"NichtAbgeschlosseneEnumeration", &string_},
        {"Bundessteuernummer", &string_},
        {"WirtschaftsIdentifikationsnummer", &string_},
        {"WirtschaftsIdentifikationsnummerU", &string_},
    } {}

const FormatterRegistry& FormatterRegistry::instance() {
    static const FormatterRegistry registry;
    return registry;
}

const Formatter& FormatterRegistry::getFormatter(std::string_view feldformat) const {
    // Looks up without inserting, so concurrent calls do not change the table.
    if (const auto found = byName_.find(feldformat); found != byName_.end()) {
        return *found->second;
    }
    logLine(LogLevel::Error, "Unbekanntes Feldformat: ", feldformat, ". Es wird das Feldformat 'String' verwendet.");
    return string_;
}

}  // namespace tesk::print2::businesslogic::formatter
