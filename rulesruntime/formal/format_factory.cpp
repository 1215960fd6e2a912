/*
 * Turns a parameter record into the format object that tests a field. The alternative held by the
 * variant picks the case, which hands the record to the matching constructor. Plain texts and the
 * three kinds of enumeration share one class, where the type of the record selects the
 * constructor.
 */
#include "rulesruntime/formal/format_factory.h"

#include <variant>

#include "rulesruntime/formal/format_definition_datum.h"
#include "rulesruntime/formal/format_definition_datum_bereich.h"
#include "rulesruntime/formal/format_definition_ja.h"
#include "rulesruntime/formal/format_definition_ja_nein.h"
#include "rulesruntime/formal/format_definition_string.h"
#include "rulesruntime/formal/format_definition_vordefiniert.h"
#include "rulesruntime/formal/format_definition_zahl.h"
#include "rulesruntime/meta/meta_datenart.h"

namespace vestrarules_54_0 {

std::unique_ptr<IFormatDefinition> createFormatDefinition(const FormatParameterSatz& satz,
                                                          const MetaDatenartVZApp& meta) {
    // The type is the index of the variant, so enumerators and alternatives must keep the same
    // order. If they drift apart, `std::get` throws `std::bad_variant_access`.
    switch (getFormatTyp(satz)) {
        case FormatTyp::Zahl:
            return std::make_unique<FormatDefinitionZahl>(std::get<ZahlFormatSatz>(satz));
        case FormatTyp::String:
            return std::make_unique<FormatDefinitionString>(std::get<StringFormatSatz>(satz));
        case FormatTyp::Datum:
            return std::make_unique<FormatDefinitionDatum>(std::get<DatumFormatSatz>(satz));
        case FormatTyp::DatumBereich:
            return std::make_unique<FormatDefinitionDatumBereich>(std::get<DatumBereichFormatSatz>(satz));
        case FormatTyp::Ja:
            return std::make_unique<FormatDefinitionJa>(std::get<JaFormatSatz>(satz));
        case FormatTyp::JaNein:
            return std::make_unique<FormatDefinitionJaNein>(std::get<JaNeinFormatSatz>(satz));
        case FormatTyp::Vordefiniert:
            return std::make_unique<FormatDefinitionVordefiniert>(std::get<VordefiniertFormatSatz>(satz));
        case FormatTyp::Enumeration:
            return std::make_unique<FormatDefinitionString>(std::get<EnumerationFormatSatz>(satz));
        case FormatTyp::OffeneEnumeration:
            return std::make_unique<FormatDefinitionString>(std::get<OffeneEnumerationFormatSatz>(satz));
        case FormatTyp::TabellenEnumeration:
            return std::make_unique<FormatDefinitionString>(std::get<TabellenEnumerationFormatSatz>(satz),
                                                            meta.getTableCache());
    }
    // `std::monostate` has index 10, for which there is no enumerator, so it matches no case and
    // ends here. A new kind of format without a case would end here too.
    return nullptr;
}

}  // namespace vestrarules_54_0
