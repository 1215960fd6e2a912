/*
 * Holds the functions through which the host loads this plugin: `tesk_plugin2_initialize`
 * announces four services by the names of their factory functions, and the factories below create
 * them on request. The names in the announcements must stay equal to those of the functions. All
 * services draw on one validator and one set of properties, each built on first use. A factory
 * gives up ownership of the object it returns.
 */
#include "comp/teskquo2/euer_e77/exports.h"

#include <memory>
#include <utility>

#include "comp/teskquo2/euer_e77/data_processing_service.h"
#include "comp/teskquo2/plugin_information.h"
#include "comp/teskquo2/print/template_information.h"
#include "comp/teskquo2/services/base_resolver_service.h"
#include "comp/teskquo2/services/processing_info_service.h"
#include "comp/teskquo2/services/select_list_service.h"
#include "form/kv_validator_tesk_e77_2025.h"
#include "form/resources.h"
#include "util/version.h"

using namespace tesk;
using namespace tesk::plugin2::iface;
using namespace tesk::quo2;

namespace {

constexpr std::string_view kPluginName = "EUER_2025";
// Names the schema where resolving starts and is also its key in the list of schemas. One constant
// for both keeps them from drifting apart.
constexpr const char* kEntrySchema = "vestra11_E77_2025_extern.xsd";

// Built on the first call, which C++ guarantees to happen once even with several threads. It lives
// until the program ends, as it must, because services keep a reference to it.
const vestrarules_54_0::IKVValidator& getValidatorInstance() {
    static const tesk_e77_2025::KVValidator_tesk_e77_2025 validator;
    return validator;
}

// Both the processing information service and the data processing service take these values, so
// what the host is told agrees with what the service works with.
const ProcessingProperties& getProcessingProperties() {
    static const ProcessingProperties properties{
        {"verfahren", "VestraErklaerung"},
        {"datenArt", "EUER"},
        {"allowNonAuthenticatedTransmission", "false"},
        {"allowAuthenticatedTransmission", "true"},
        {"allowPrinting", "true"},
        {"transformNutzdaten", "true"},
        {"allowTransportSchluessel", "false"},
        {"validateXmlFull", "true"},
    };
    return properties;
}

// The inflated size goes along with the compressed bytes, so whoever unpacks the schema knows its
// full length beforehand.
SchemaEntry toEntry(tesk_e77_2025::Resource schema) {
    return {schema.compressed, schema.inflatedSize};
}

}  // namespace

bool tesk_plugin2_initialize(IPluginHost* host) {
    // Uses `host` without a check, so it must not be null.
    host->setPluginVersions(util::pluginProductVersion().toString(), util::pluginFileVersion().toString(),
                            util::minimumHostVersionString());

    PluginInformation information = buildPluginInformation(getValidatorInstance());
    // Captures `information` by reference, so each announcement passes the entries as they stand
    // at the time of the call.
    const auto announce = [&](ServiceType type, std::string_view factoryName) {
        host->registerService(type, factoryName, kPluginName, information);
    };
    announce(ServiceType::SelectList, "tesk_plugin_get_selectlistservice_euer");
    announce(ServiceType::ProcessingInfo, "tesk_plugin_get_processinginformation_service_euer");
    announce(ServiceType::SchemaResolver, "tesk_plugin_get_schema_resolver_service_euer");

    // Added after the first three announcements, so that only the data processing service is
    // registered with the package and print template entries. Moving these lines up would give
    // them to all four.
    information["QUO Paketbezeichnung"] = "E77_2025_Label_5.0_zu_2.0_v2";
    information["Druckvorlage-Information"] = makeTemplateInformation("2025_e77.xml", "5.0");
    announce(ServiceType::DataProcessing, "tesk_plugin_get_dataprocessing_service_euer");
    return true;
}

IVestraDataProcessingService* tesk_plugin_get_dataprocessing_service_euer(IPluginContext* context) {
    // Wraps the context before the validator is fetched, since the first fetch constructs it and
    // may throw. The factory for select lists keeps the same order.
    OwnedContext owned(context);
    return std::make_unique<euer_e77::EUERDataProcessingService>(getValidatorInstance(), getProcessingProperties(),
                                                                 std::move(owned))
        .release();
}

IProcessingInfoService* tesk_plugin_get_processinginformation_service_euer(IPluginContext* context) {
    auto service = std::make_unique<ProcessingInfoService>(OwnedContext(context));
    // The properties are filled in while the smart pointer still owns the service, so an exception
    // here does not leak it.
    service->fillFromProperties(getProcessingProperties());
    return service.release();
}

ISchemaResolverService* tesk_plugin_get_schema_resolver_service_euer(IPluginContext* context) {
    auto service =
        std::make_unique<BaseResolverService>(OwnedContext(context), kEntrySchema, std::nullopt, "E77 (5.0-43.2-0)");
    // Each schema is listed under a file name. The entry schema has to be among them, under the
    // very name given to the constructor.
    service->addSchemas({
        {"E77-2025.xsd", toEntry(tesk_e77_2025::formSchema())},
        {kEntrySchema, toEntry(tesk_e77_2025::envelopeSchema())},
        {"E77-2025-Nutzdaten.xsd", toEntry(tesk_e77_2025::payloadSchema())},
    });
    return service.release();
}

ISelectListService* tesk_plugin_get_selectlistservice_euer(IPluginContext* context) {
    OwnedContext owned(context);
    return std::make_unique<SelectListService>(getValidatorInstance().getMetaDatenartVZApp(), std::move(owned))
        .release();
}

// Appends to the caller's vector without clearing it, and names only the data processing type.
void tesk_plugin_get_types(std::vector<std::int32_t>& types) {
    types.push_back(static_cast<std::int32_t>(ServiceType::DataProcessing));
}
