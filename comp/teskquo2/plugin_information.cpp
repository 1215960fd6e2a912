/*
 * Copies a few properties of the validator into the key-value list that the host receives. The
 * runtime version is always present, whereas a property that is missing, empty or not a string
 * leaves no entry.
 */
#include "comp/teskquo2/plugin_information.h"

#include "rulesruntime/kv_validator.h"

namespace tesk::quo2 {

using plugin2::iface::PluginInformation;

namespace {

void addInformation(const boost::any& property, std::string_view key, PluginInformation& information) {
    // The pointer form of `any_cast` answers null for a different type instead of throwing.
    if (const auto* const text = boost::any_cast<std::string>(&property); text != nullptr && !text->empty()) {
        information.emplace(key, *text);
    }
}

}  // namespace

PluginInformation buildPluginInformation(const vestrarules_54_0::IKVValidator& validator) {
    PluginInformation information{{"QUO Runtime-Version", "54_0"}};
    addInformation(validator.getProperty("Version"), "Label-Information", information);
    addInformation(validator.getProperty("BranchUrsprung"), "Branch-Information", information);
    addInformation(validator.getProperty("Datenart"), "Datenart", information);

    const boost::any basis = validator.getProperty("VZbasiert");
    // Without a bool here, neither the tax year nor the version is reported.
    if (const bool* const byTaxYear = boost::any_cast<bool>(&basis)) {
        addInformation(validator.getProperty(*byTaxYear ? "VZ" : "AppVersion"),
                       *byTaxYear ? "Veranlagungszeitraum" : "Version", information);
    }
    return information;
}

}  // namespace tesk::quo2
