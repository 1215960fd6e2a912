// Hands the host the values that the form proposes for its open enumerations, as one XML document.
// The host owns a service, which only reads the meta data; one thread uses it at a time.
#pragma once

#include <utility>

#include "comp/teskquo2/services/base_plugin_service.h"

namespace vestrarules_54_0 {
class IMetaDatenartVZApp;
}  // namespace vestrarules_54_0

namespace tesk::quo2 {

class SelectListService final : public BasePluginService<plugin2::iface::ISelectListService> {
public:
    /// The meta data must outlive the service.
    SelectListService(const vestrarules_54_0::IMetaDatenartVZApp& meta, OwnedContext context)
        : BasePluginService(std::move(context)), meta_(meta) {}

    /// Answers `TESK_OK` only if it has written a list, whatever `output` held before.
    TeskErrorCode getSelectList(std::string_view field, std::string& output) const override;

private:
    const vestrarules_54_0::IMetaDatenartVZApp& meta_;
};

}  // namespace tesk::quo2
