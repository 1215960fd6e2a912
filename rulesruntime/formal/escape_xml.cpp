/*
 * Leaves the escaping to the shared XML helper and names both quote characters to it, so that the
 * result fits an attribute in either kind of quotes.
 */
#include "rulesruntime/formal/escape_xml.h"

#include "util/xml/xml_escaping.h"

namespace vestrarules_54_0 {

std::string escapeXml(std::string_view text) {
    std::string escaped;
    tesk::util::xml::appendEscaped(escaped, text, "&<>\"'");
    return escaped;
}

}  // namespace vestrarules_54_0
