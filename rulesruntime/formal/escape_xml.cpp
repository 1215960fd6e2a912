#include "rulesruntime/formal/escape_xml.h"

#include <array>

namespace vestrarules_54_0 {

std::string escapeXml(std::string_view text) {
    static constexpr std::string_view kReserved = "&\"'<>";
    static constexpr std::array<std::string_view, kReserved.size()> kEntities = {"&amp;", "&quot;", "&apos;", "&lt;",
                                                                                 "&gt;"};
    std::string escaped;
    escaped.reserve(text.size());
    for (auto position = text.find_first_of(kReserved); position != std::string_view::npos;
         position = text.find_first_of(kReserved)) {
        escaped.append(text.substr(0, position)).append(kEntities[kReserved.find(text[position])]);
        text.remove_prefix(position + 1);
    }
    escaped.append(text);
    return escaped;
}

}  // namespace vestrarules_54_0
