// SE lines 5 to 7: who the partner is, and whether land has left the special business assets.

#include "form/rules/families/partner_data.h"
#include "form/rules/sections.h"

namespace tesk_e77_2025::rules::se {

void partnerData(RuleBook& rules) {
    const Section annex = rules.section("/SE");
    const FieldKey landWasDisposedOf = E6300005;
    const std::string_view no = "2";
    const Fields landDisposals{
        allRows(E6507020), E6507021,  // land
        allRows(E6507040), E6507041,  // buildings
        allRows(E6507060), E6507061,  // rights equivalent to land
        allRows(E6507120), E6507121,  // the home office's share of the land
        allRows(E6507140), E6507141,  // and of the building
    };

    requirePartnerName(annex, 631010, E6300001);
    requirePartnerTaxOffice(annex, 631015, E6300003);
    requirePartnerDatum(annex, 631020, landWasDisposedOf,
                        "angegeben werden, ob im Kalenderjahr/Wirtschaftsjahr Grundstücke/grundstücksgleiche Rechte "
                        "aus dem Sonderbetriebsvermögen entnommen oder veräußert wurden.");

    (annex / "Bet").error(631025).at(landWasDisposedOf).perPartnerOf({"/AVSE", "/SE"})
        .when(areAllGiven(landWasDisposedOf) && text(landWasDisposedOf) == no
              && isAnyGiven(landDisposals) && sum(landDisposals) != 0_n)
        .say("Es wurde eine Eintragung mit Wert ungleich 0 zu einem Abgang bei Grundstücken/grundstücksgleichen "
             "Rechten in der Anlage AVSE getätigt. Dies widerspricht der Eintragung \"NEIN\" in der Anlage SE bei "
             "der Frage, ob im Kalenderjahr/Wirtschaftsjahr Grundstücke/grundstücksgleiche Rechte entnommen oder "
             "veräußert wurden.");
}

}  // namespace tesk_e77_2025::rules::se
