// Fills the placeholders of headings and notes: "$path.Wert$" with a field's value, "$#path$" with a group's index.
// Which row is meant shows only with the next field. The engine owns it for one block; one thread uses it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hostapi/print/iterator_attendant.h"
#include "util/regex.h"

namespace tesk::print2 {

class BlockVariableAttendant final : public IteratorAttendant {
public:
    void contextReady(FormatState& state, const std::shared_ptr<FormatContext>& context) override;
    void processItem(FormatState& state, const DataField& field) override;

private:
    /// Only the template's own text is searched, never a value that was put into it.
    std::string substitute(const FormatContext& context, const SimplyTypedMap& locals,
                           const plugin2::iface::IPrintDaten& daten) const;

    std::vector<std::shared_ptr<FormatContext>> pending_;
    util::RegexPattern triggerPattern_{R"((?:\$[^{.\$]+.Wert\$|\$#[^{.\$]+\$))"};
    util::RegexPattern valuePattern_{R"(\$([^{.\$]+)\.Wert\$)"};
    util::RegexPattern indexPattern_{R"(\$#([^{.\$]+)\$)"};
};

}  // namespace tesk::print2
