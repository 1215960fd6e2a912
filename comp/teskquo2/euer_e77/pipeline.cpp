/*
 * Assembles the steps for a submission as nested lists. Steps on the whole submission form the
 * outer list, and one of them, LoopNutzdaten, holds the list for the blocks. Steps that work on a
 * declaration are grouped in lists of their own, which an adapter fits into the block list. The
 * order matters: header data is copied before the rules run, and the order term comes after them.
 */
#include "comp/teskquo2/euer_e77/pipeline.h"

#include <memory>

#include "comp/teskquo2/euer_e77/ordnungsmerkmal.h"
#include "comp/teskquo2/pipeline/anreichern_content.h"
#include "comp/teskquo2/pipeline/anreichern_empfaenger.h"
#include "comp/teskquo2/pipeline/anreichern_erkl_ordnungsbegriff.h"
#include "comp/teskquo2/pipeline/anreichern_mapping_infos.h"
#include "comp/teskquo2/pipeline/anreichern_tele_nummer.h"
#include "comp/teskquo2/pipeline/check_authentification.h"
#include "comp/teskquo2/pipeline/check_bescheid.h"
#include "comp/teskquo2/pipeline/check_eingefuegt_kennzeichen.h"
#include "comp/teskquo2/pipeline/check_erkl_empfaenger.h"
#include "comp/teskquo2/pipeline/check_max_num_sammeldaten.h"
#include "comp/teskquo2/pipeline/check_ndh_zusatz_info.h"
#include "comp/teskquo2/pipeline/check_nutzdaten_tickets.h"
#include "comp/teskquo2/pipeline/check_print_write_access.h"
#include "comp/teskquo2/pipeline/check_rabe_daten.h"
#include "comp/teskquo2/pipeline/check_rueckuebermittlung.h"
#include "comp/teskquo2/pipeline/check_schluessel_rueckuebermittlung.h"
#include "comp/teskquo2/pipeline/erkl_processing_step_adapter.h"
#include "comp/teskquo2/pipeline/loop_nutzdaten.h"
#include "comp/teskquo2/pipeline/quo_validator.h"
#include "rulesruntime/kv_validator.h"
#include "rulesruntime/meta/meta_datenart.h"
#include "util/conversion.h"

namespace tesk::euer_e77 {

namespace {

using namespace quo2;
using vestrarules_54_0::IKVValidator;
using vestrarules_54_0::IMetaDatenartVZApp;

// The limit is inclusive: 2020 still gets the authentication check, 2021 does not.
constexpr int kLastYearWithAuthentificationField = 2020;

// These checks take a declaration rather than a plain block, hence the adapter around their list.
std::unique_ptr<INutzdatenProcessingStep> makeVorsatzChecks(const DataProcessingInfo& info) {
    auto steps = std::make_unique<ErklProcessingSteps>("Spezielle Vorsatz-Checks fuer die EUER_E77");
    steps->add(std::make_unique<CheckErklEmpfaenger>(info));
    steps->add(std::make_unique<CheckRueckuebermittlungE>());
    steps->add(std::make_unique<CheckSchluesselRueckuebermittlungE>());
    return std::make_unique<ErklProcessingStepAdapter>(std::move(steps));
}

// The condition is registered under the name by which the rules ask for it, so the text must match
// theirs exactly. The variable keeps the concrete type because the registration is called on
// QuoValidator before the step is returned as an interface.
std::unique_ptr<INutzdatenProcessingStep> makeValidation(const IKVValidator& validator) {
    auto step = std::make_unique<QuoValidator>(validator);
    step->addApplikationsbedingung("Bescheid_gewuenscht", makeCheckBescheidE());
    return step;
}

std::unique_ptr<INutzdatenProcessingStep> makeAnreicherungen(const IMetaDatenartVZApp& meta) {
    // Both steps share this flag, so the Telenummer and the order term go into fields of the
    // payload. With false, the term would be set as the declaration's tax number instead.
    constexpr bool kWriteToPayload = true;
    auto steps = std::make_unique<ErklProcessingSteps>("Anreicherungen für die EUER_E77");
    // The order term ends in the Telenummer.
    steps->add(std::make_unique<AnreichernTeleNummer>(kWriteToPayload));
    // The builder keeps a reference to the metadata, which comes from the validator. This is one
    // reason why the validator must outlive the pipeline.
    steps->add(
        std::make_unique<AnreichernErklOrdnungsbegriff>(std::make_unique<EUEROrdnungsmerkmal>(meta), kWriteToPayload));
    return std::make_unique<ErklProcessingStepAdapter>(std::move(steps));
}

std::unique_ptr<INutzdatenProcessingStep> makeBlockSteps(const IKVValidator& validator,
                                                         const DataProcessingInfo& info) {
    const IMetaDatenartVZApp& meta = validator.getMetaDatenartVZApp();
    auto steps = std::make_unique<NutzdatenProcessingSteps>();
    steps->add(std::make_unique<CheckNdhZusatzInfo>());
    steps->add(std::make_unique<CheckRabeDaten>(meta, RabePolicy{}));
    // The field is looked up in the metadata only for the years that have the check.
    if (util::toInt(meta.getValidierung().getVZ()) <= kLastYearWithAuthentificationField) {
        steps->add(std::make_unique<CheckAuthentification>(makeFeldIdentifier("E6000021", meta)));
    }
    steps->add(makeVorsatzChecks(info));
    steps->add(std::make_unique<CheckEingefuegtKennzeichen>(meta));
    // Has to precede the validation, because the rules can see the receiver only as a field of the
    // payload.
    steps->add(std::make_unique<AnreichernContent>(&QUODaten::getEmpfaenger,
                                                   makeFeldIdentifier("Bundesfinanzamtsnummer", meta)));
    steps->add(makeValidation(validator));
    steps->add(std::make_unique<AnreichernMappingInfos>(meta));
    // Stays behind the validation: the order term is created only while the sink holds no errors,
    // so errors found later could no longer prevent it.
    steps->add(makeAnreicherungen(meta));
    return steps;
}

}  // namespace

EUERProcessingSteps::EUERProcessingSteps(const IKVValidator& validator, std::string_view datenart,
                                         const DataProcessingInfo& info)
    : steps_(std::string(datenart) + "-Verarbeitung") {
    steps_.add(std::make_unique<CheckMaxNumSammeldaten>(info));
    steps_.add(std::make_unique<CheckNutzdatenTickets>());
    steps_.add(std::make_unique<CheckPrintWriteAccess>());
    // The block steps are built once, with the pipeline, and not anew for each block.
    steps_.add(std::make_unique<LoopNutzdaten>(makeBlockSteps(validator, info)));
    steps_.add(std::make_unique<AnreichernEmpfaenger>());
}

}  // namespace tesk::euer_e77
