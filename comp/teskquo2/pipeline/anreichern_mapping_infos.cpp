/*
 * Composes the mapping text once, in the constructor, and appends the same text to each block that
 * still has room for it.
 */
#include "comp/teskquo2/pipeline/anreichern_mapping_infos.h"

#include <stdexcept>

#include "comp/teskquo2/failure.h"
#include "comp/teskquo2/quo_daten.h"
#include "rulesruntime/meta/meta_datenart.h"

namespace tesk::quo2 {

namespace {

/// A header has room for ten texts, and the last is the mapping information.
constexpr std::size_t kMaxDeliveredInfos = 9;

}  // namespace

AnreichernMappingInfos::AnreichernMappingInfos(const vestrarules_54_0::IMetaDatenartVZApp& meta)
    : mappingInfo_(kMappingInfoMarker) {
    const vestrarules_54_0::MetaDatenartBeschreibung& form = meta.getBeschreibung();
    // The any_cast demands exactly a std::string and throws for another type. Forms based on a
    // year use that year, others their application version.
    const auto edition = boost::any_cast<std::string>(meta.getWert(form.vzBasiert ? "VZ" : "AppVersion"));
    if (form.eXMLSchemaSpecificationVersion.empty()) {
        throw std::runtime_error("Interner Fehler: Mapping-Infos sollen nur fuer eXML-Datenarten angereichert werden");
    }
    // A form "E77" of 2025 in version "5.0" gives "#!E77_2025_5.0", and "#!E77_2025_5.0_branch" if
    // it has a branch origin.
    mappingInfo_.append(form.datenart).append("_").append(edition).append("_").append(form.version);
    if (!form.branchUrsprung.empty()) {
        mappingInfo_ += "_branch";
    }
}

TeskErrorCode AnreichernMappingInfos::process(const IProcessingParameters& /*parameters*/, QUODaten& block,
                                              const ProcessingContext& /*context*/, IResultSink& /*sink*/) {
    // Nine delivered texts pass and become ten with the one added below; ten are refused and the
    // block stays unchanged.
    if (block.getZusatzInfos().size() > kMaxDeliveredInfos) {
        return fail(TESK_IO_READER_SCHEMA_VALIDIERUNGSFEHLER,
                    "Fuer diese Datenartversion sind hoechstens 9 Elemente im Zusatz-Info-Element erlaubt");
    }
    block.addZusatzInfo(mappingInfo_);
    return TESK_OK;
}

}  // namespace tesk::quo2
