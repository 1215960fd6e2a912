/*
 * Connects the host's calls for reading, writing, processing and printing with the shared code for
 * all forms, and supplies what is particular to this form: its validator, metadata and print
 * template. The records live in the host's data object, so `read` has to succeed before `write`
 * finds anything to put out. Error codes from the shared code are returned to the host as they
 * are.
 */
#include "comp/teskquo2/euer_e77/data_processing_service.h"

#include <array>
#include <utility>

#include "comp/teskquo2/envelope_reader.h"
#include "comp/teskquo2/envelope_writer.h"
#include "comp/teskquo2/euer_e77/pipeline.h"
#include "comp/teskquo2/print/print_driver.h"
#include "comp/teskquo2/quo_erkl_daten.h"
#include "comp/teskquo2/quo_identifier.h"
#include "comp/teskquo2/quo_nutzdaten_liste.h"
#include "form/resources.h"
#include "rulesruntime/kv_validator.h"
#include "rulesruntime/meta/meta_datenart.h"

namespace tesk::euer_e77 {

using namespace plugin2::iface;
using quo2::QUOErklDaten;
using vestrarules_54_0::IMetaDatenartVZApp;

namespace {

/// A payload value that the checks and the printout take from the record itself.
struct CopiedField {
    // The name finds the value among the payload fields of the record, and the setter stores it in
    // a property of the same record. A further value needs only an entry in the table below.
    std::string_view name;
    void (QUOErklDaten::*set)(std::string_view);
};

constexpr auto kCopiedFields = std::to_array<CopiedField>({
    {"Copyright", &QUOErklDaten::setCopyright},
    {"Bescheid", &QUOErklDaten::setBescheid},
    {"ArtRueckuebermittlung", &QUOErklDaten::setArtRueckuebermittlung},
    {"SchluesselRueckuebermittlung", &QUOErklDaten::setSchluesselRueckuebermittlung},
    {"AdresseRueckuebermittlung", &QUOErklDaten::setAdresseRueckuebermittlung},
});

}  // namespace

EUERDataProcessingService::EUERDataProcessingService(const vestrarules_54_0::IKVValidator& validator,
                                                     const quo2::ProcessingProperties& properties,
                                                     quo2::OwnedContext context)
    : VestraDataProcessingService(properties, std::move(context)), validator_(validator) {}

TeskErrorCode EUERDataProcessingService::read(IProcessingData& data) {
    const IMetaDatenartVZApp& meta = validator_.getMetaDatenartVZApp();
    // The metadata may have no reader; `readNutzdaten` accepts the null pointer and returns an
    // error for it.
    if (const TeskErrorCode code = quo2::readNutzdaten(getContext(), data, meta.getXMLReader()); code != TESK_OK) {
        return code;
    }
    // `readNutzdaten` has just stored a list of this type with at least one block, so the casts
    // hold and index 0 exists. A cast of references throws `std::bad_cast` on a mismatch and never
    // gives null.
    auto& list = dynamic_cast<quo2::QUONutzdatenListe&>(*data.getNutzdaten());
    auto& first = dynamic_cast<QUOErklDaten&>(list.at(0));
    // Only the first block is treated this way; in later blocks these properties are not set here.
    for (const CopiedField& field : kCopiedFields) {
        (first.*field.set)(first.getWert(quo2::makeFeldIdentifier(field.name, meta)));
    }
    return TESK_OK;
}

TeskErrorCode EUERDataProcessingService::write(IProcessingData& data) {
    std::string xml;
    const TeskErrorCode code =
        quo2::writeNutzdaten(getContext(), validator_.getMetaDatenartVZApp().getXMLWriter(), data.getNutzdaten(), xml);
    // The text goes to the host only when every block was written, so an unfinished result stays
    // in the local string and is dropped.
    if (code == TESK_OK) {
        data.setResultXml(std::move(xml));
    }
    return code;
}

TeskErrorCode EUERDataProcessingService::process(IProcessingData& data, const IDefdaten& defdaten, IResultSink& sink) {
    // The steps are built anew for each call, so nothing carries over from one submission to the
    // next. The name of the data type comes from the submission's own parameters, not from a
    // constant.
    EUERProcessingSteps steps(validator_, data.getParameters().getDatenart().getName(), getDataProcessingInfo());
    return steps.process(data, quo2::ProcessingContext(getContext(), defdaten), sink);
}

TeskErrorCode EUERDataProcessingService::print(IProcessingData& data, const IDefdaten& defdaten, IPrintEngine& engine) {
    // Everything the shared print code needs goes along by reference or value in one argument. The
    // template is the one built into the form's resources.
    return quo2::printSubmission({.context = getContext(),
                                  .data = data,
                                  .defdaten = defdaten,
                                  .engine = engine,
                                  .validator = validator_,
                                  .properties = getDataProcessingInfo().getProperties(),
                                  .embeddedTemplate = tesk_e77_2025::printTemplate()});
}

}  // namespace tesk::euer_e77
