/*
 * Writes a plain-text report on a loaded plug-in: its versions, a section for each registered
 * service, and the processing information that it gives for a fixed list of keys. The
 * registrations are merely read, but the schema version and the processing information come from
 * services created for the purpose. A plug-in that lacks one of these two therefore ends the
 * report with an exception, after part of it has gone to the output.
 */
#include "host/plugin_info.h"

#include <array>

namespace tesk::host {

using plugin2::iface::ServiceType;

namespace {

/// The service answers keys but does not list them.
constexpr std::array kProcessingKeys{"isBetaVersion",
                                     "verfahren",
                                     "datenArt",
                                     "allowNonAuthenticatedTransmission",
                                     "allowAuthenticatedTransmission",
                                     "allowPrinting",
                                     "transformNutzdaten",
                                     "allowTransportSchluessel",
                                     "validateXmlFull",
                                     "allowMultipleData",
                                     "validReceiver"};

std::string_view serviceName(ServiceType type) {
    switch (type) {
        case ServiceType::SelectList:
            return "selection lists";
        case ServiceType::DataProcessing:
            return "data processing";
        case ServiceType::ProcessingInfo:
            return "processing information";
        case ServiceType::SchemaResolver:
            return "schema resolver";
    }
    // The type comes from the plug-in, so a number outside the enumerators can get here. The
    // report prints the number beside this word.
    return "unknown";
}

void writeRow(Output& output, std::string_view key, std::string_view value) {
    output.write("  ", key, ": ", value, "\n");
}

}  // namespace

void describePlugin(const Plugin& plugin, Output& output) {
    output.write("Versions\n");
    writeRow(output, "product", plugin.getVersions().product);
    writeRow(output, "file", plugin.getVersions().file);
    writeRow(output, "minimum host", plugin.getVersions().minimumHost);
    // The temporary service lives until the end of the statement, so the label may refer to it
    // while the row is written.
    writeRow(output, "schemas", plugin.createSchemaResolverService()->getVersionLabel());

    for (const ServiceRegistration& service : plugin.getRegistrations()) {
        output.write("\nService ", std::to_string(static_cast<int>(service.type)), " (", serviceName(service.type),
                     ") of ", service.pluginName, "\n");
        writeRow(output, "factory", service.factoryName);
        for (const auto& [key, value] : service.information) {
            writeRow(output, key, value);
        }
    }

    output.write("\nProcessing information\n");
    const auto information = plugin.createProcessingInfoService();
    for (const char* const key : kProcessingKeys) {
        // A key without a value leaves no row.
        if (const auto value = information->getValue(key)) {
            writeRow(output, key, *value);
        }
    }
}

}  // namespace tesk::host
