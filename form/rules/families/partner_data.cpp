/*
 * Builds the rules on the partner's identity in the group "Bet" of an annex. One pattern demands a
 * field wherever the annex exists, the other compares a field with its counterpart in the SE.
 * repeatedPartnerData applies both to the name and the tax office, but only the comparison to the
 * tax number and the identification number, which may stay empty.
 */
#include "form/rules/families/partner_data.h"

namespace tesk_e77_2025::rules {
namespace {

// Drops the leading slash of the path, so "/SE" becomes "SE" in a message. The path must not be
// empty, because substr(1) would then throw.
std::string_view nameOf(const Section& annex) {
    return annex.path().substr(1);
}

// Both annexes and both fields must be there, so an empty field never counts as a difference. The
// values are compared as text: "012" and "12" differ.
void compareWithSe(const Section& annex, int number, FieldKey field, FieldKey inSe, std::string_view subject) {
    (annex / "Bet").error(number).at(field).perPartnerOf({annex.path(), "/SE"})
        .when(exists(annex.path()) && exists("/SE") && areAllGiven(inSe, field) && text(inSe) != text(field))
        .say(concat("In den Anlagen SE und ", nameOf(annex), " ist ", subject, " des Beteiligten nicht identisch."));
}

}  // namespace

void requirePartnerDatum(const Section& annex, int number, FieldKey field, std::string_view demand) {
    (annex / "Bet").error(number).at(field).global()
        .when(exists(annex.path()) && areAllEmpty(field))
        .say(concat("Wird eine Anlage ", nameOf(annex), " für einen Beteiligten erklärt, muss ", demand));
}

void requirePartnerName(const Section& annex, int number, FieldKey field) {
    requirePartnerDatum(annex, number, field, "der (Firmen-) Name des Beteiligten angegeben werden.");
}

void requirePartnerTaxOffice(const Section& annex, int number, FieldKey field) {
    requirePartnerDatum(annex, number, field, "die Bundesfinanzamtsnummer des Beteiligten angegeben werden.");
}

void repeatedPartnerData(const Section& annex, const RepeatedPartnerData& data) {
    // The names are bound by position and must follow the order of the members in
    // RepeatedPartnerData. The name and the tax office share a type, so swapping them would still
    // compile.
    const auto& [name, taxNumber, taxOffice, taxId] = data;
    requirePartnerName(annex, name.missing, name.field);
    compareWithSe(annex, name.differs, name.field, E6300001, "der Name");
    requirePartnerTaxOffice(annex, taxOffice.missing, taxOffice.field);
    compareWithSe(annex, taxNumber.differs, taxNumber.field, E6300002, "die Steuernummer");
    compareWithSe(annex, taxOffice.differs, taxOffice.field, E6300003, "die Finanzamtsnummer");
    compareWithSe(annex, taxId.differs, taxId.field, E6300004, "die Identifikationsnummer");
}

}  // namespace tesk_e77_2025::rules
