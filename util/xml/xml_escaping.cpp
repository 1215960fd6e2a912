/*
 * Copies text in runs between special characters and puts a reference in place of each one.
 */
#include "util/xml/xml_escaping.h"

#include <array>
#include <cstddef>

namespace tesk::util::xml {
namespace {

constexpr std::string_view kReserved = "&<>\"'";
constexpr std::array<std::string_view, kReserved.size()> kReferences = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};

}  // namespace

void appendEscaped(std::string& output, std::string_view text, std::string_view specials) {
    for (std::size_t next = text.find_first_of(specials); next != std::string_view::npos;
         next = text.find_first_of(specials)) {
        // The index in kReserved picks the reference: '<' is at 1 in both tables. at() throws
        // std::out_of_range for a special that kReserved does not contain.
        output.append(text.substr(0, next)).append(kReferences.at(kReserved.find(text[next])));
        text.remove_prefix(next + 1);
    }
    output.append(text);
}

}  // namespace tesk::util::xml
