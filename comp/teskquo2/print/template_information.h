// How the plug-in names its print template to the host.
// A pure function; any thread may call it.
#pragma once

#include <string>
#include <string_view>

namespace tesk::quo2 {

inline std::string makeTemplateInformation(std::string_view templateName, std::string_view templateVersion) {
    return std::string(templateName).append("*").append(templateVersion);
}

}  // namespace tesk::quo2
