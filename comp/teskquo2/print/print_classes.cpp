/*
 * Fills a new factory with the plug-in's print classes, each tied to a text name. These names are
 * the link to the templates, and the compiler cannot check them: a class may be renamed here
 * freely, but its string must stay as long as a template uses it. A class without an entry cannot
 * be requested by name from this factory.
 */
#include "comp/teskquo2/print/print_classes.h"

#include "comp/teskquo2/print/block_variable_attendant.h"
#include "comp/teskquo2/print/erkl_iterator_attendant.h"
#include "comp/teskquo2/print/expressions/bedingungen.h"
#include "comp/teskquo2/print/fixations/euer_e77_vorbereitung.h"
#include "comp/teskquo2/print/property_publisher_attendant.h"

namespace tesk::quo2 {

using namespace print2;

ObjectFactory makePrintClassFactory() {
    ObjectFactory factory;
    factory.registerClass<PropertyPublisherAttendant>("PropertyPublisherAttendant");
    factory.registerClass<ErklIteratorAttendant>("ErklIteratorAttendant");
    // The one entry whose name differs from its class; a template has to use the string, not the
    // class name.
    factory.registerClass<euer_e77::EUER_E77_Vorbereitung>("EUERVorbereitung");
    factory.registerClass<Bedingung_fuerFABestimmt>("Bedingung_fuerFABestimmt");
    factory.registerClass<Bedingung_nichtFuerFABestimmt>("Bedingung_nichtFuerFABestimmt");
    factory.registerClass<Bedingung_istVorschau>("Bedingung_istVorschau");
    factory.registerClass<Bedingung_hatKennzahl_istSachbereichswechsel>("Bedingung_hatKennzahl_istSachbereichswechsel");
    // The type and the string are written separately, so a new condition needs both to be right: a
    // mismatch still compiles and would hand out the wrong class.
    factory.registerClass<Bedingung_hatKennzahl_keinSachbereichswechsel>(
        "Bedingung_hatKennzahl_keinSachbereichswechsel");
    factory.registerClass<Bedingung_hatMZI_1>("Bedingung_hatMZI_1");
    factory.registerClass<Bedingung_hatMZI_1_istSachbereichswechsel>("Bedingung_hatMZI_1_istSachbereichswechsel");
    factory.registerClass<Bedingung_hatUSB>("Bedingung_hatUSB");
    factory.registerClass<Bedingung_hatUSB_hatKennzahl>("Bedingung_hatUSB_hatKennzahl");
    factory.registerClass<Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel>(
        "Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel");
    factory.registerClass<Bedingung_mitSendAuthVersendet>("Bedingung_mitSendAuthVersendet");
    factory.registerClass<Bedingung_istFZDoderKEeU>("Bedingung_istFZDoderKEeU");
    factory.registerClass<BlockVariableAttendant>("BlockVariableAttendant");
    return factory;
}

}  // namespace tesk::quo2
