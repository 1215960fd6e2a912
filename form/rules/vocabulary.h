// What a file of rules needs: the notation, the form's field keys, and the few words that several sections share.
// Only the files in this folder include it.
#pragma once

#include <initializer_list>
#include <string_view>

#include "form/generated/field_keys.h"
#include "rulesruntime/notation/rule_book.h"
#include "util/concat.h"

namespace tesk_e77_2025::rules {

using namespace keys;
using namespace vestrarules_54_0::notation;
using tesk::util::concat;
using vestrarules_54_0::FieldKey;

/// The legal form is a natural person ("TID"), a partnership ("PG") or a corporation ("KOE").
inline Reference legalFormGroup() {
    return mapped(E6000602, "Rechtsformgruppe");
}

inline Condition legalFormIsIn(std::initializer_list<std::string_view> groups) {
    return areAllGiven(E6000602) && isValueIn(legalFormGroup(), groups);
}

inline Condition legalFormIsNotIn(std::initializer_list<std::string_view> groups) {
    return areAllGiven(E6000602) && isValueNotIn(legalFormGroup(), groups);
}

/// The host decides whether a return may be filed before its period has ended.
inline Condition releaseDateIsChecked(FieldKey field) {
    return applicationConfirms("TESK_DV_Freigabedatum_pruefen", field);
}

}  // namespace tesk_e77_2025::rules
