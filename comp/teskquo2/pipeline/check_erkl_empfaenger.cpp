/*
 * Applies the receiver rules special to declarations, then hands over to the general receiver
 * check. Findings go to the sink as block errors.
 */
#include "comp/teskquo2/pipeline/check_erkl_empfaenger.h"

#include "comp/teskquo2/quo_erkl_daten.h"
#include "util/text.h"

namespace tesk::quo2 {

namespace {

using plugin2::iface::BlockError;

constexpr std::size_t kBufaNrLength = 4;

bool issuedBy(std::string_view steuernummer, std::string_view bufaNr) {
    // The length test matters because every number starts with an empty text. "1234" matches
    // "1234567", while "123" does not.
    return bufaNr.size() == kBufaNrLength && steuernummer.starts_with(bufaNr);
}

}  // namespace

TeskErrorCode CheckErklEmpfaenger::process(const IProcessingParameters& parameters, QUOErklDaten& erklaerung,
                                           const ProcessingContext& context, IResultSink& sink) {
    const std::string_view empfaenger = util::utf8str::trim(erklaerung.getEmpfaenger());
    const std::string_view id = util::utf8str::trim(erklaerung.getEmpfaengerId());

    const bool noTaxOffice = empfaenger.empty() || id == "L";
    if (noTaxOffice) {
        sink.addBlockError(erklaerung.getNutzdatenTicket(), BlockError::ReceiverIsNoTaxOffice);
    }
    // An empty receiver with id "F" gets both errors here, since the first finding does not return
    // at once.
    if (erklaerung.getOrdNrArt() == "S" && id == "F"
        && !issuedBy(util::utf8str::trim(erklaerung.getStNr()), empfaenger)) {
        sink.addBlockError(erklaerung.getNutzdatenTicket(), BlockError::ReceiverDiffersFromTaxNumber);
        return TESK_GLOBAL_PRUEF_FEHLER;
    }
    // The general check runs only if neither finding was made.
    return noTaxOffice ? TESK_GLOBAL_PRUEF_FEHLER : checkEmpfaenger_.process(parameters, erklaerung, context, sink);
}

}  // namespace tesk::quo2
