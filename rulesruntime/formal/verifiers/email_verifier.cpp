/*
 * Splits an address at its first "@" and tests the local part by its characters and the domain
 * label by label, the last of which must be a listed top-level domain.
 */
#include "rulesruntime/formal/verifiers/email_verifier.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "rulesruntime/formal/verifiers/top_level_domains.h"
#include "rulesruntime/text_functions.h"
#include "util/ascii.h"

namespace vestrarules_54_0 {
namespace {

namespace ascii = tesk::util::ascii;

bool isLocalPart(std::string_view text) {
    static constexpr std::string_view kSymbols = ".!#$%&'*+/=?^_`{|}~-";
    // Dots count as ordinary symbols here, wherever they stand.
    return !text.empty() && std::ranges::all_of(text, [](char character) {
        return ascii::isAlphanumeric(character) || kSymbols.find(character) != std::string_view::npos;
    });
}

bool isLabel(std::string_view text) {
    constexpr std::size_t kMaxLength = 63;
    return !text.empty() && text.size() <= kMaxLength && text.front() != '-' && text.back() != '-'
           && std::ranges::all_of(text,
                                  [](char character) { return ascii::isAlphanumeric(character) || character == '-'; });
}

bool isTopLevelDomain(std::string_view label) {
    // The added spaces make the search match whole entries, so that "co" is not found inside
    // "com".
    return kTopLevelDomains.find(' ' + lowerCaseClassic(label) + ' ') != std::string_view::npos;
}

/// A top-level domain alone is a domain too.
bool isDomain(std::string_view text) {
    // Takes labels off the front until no dot is left. Two dots in a row or one at the end leave
    // an empty label, which `isLabel` rejects.
    for (auto dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.')) {
        if (!isLabel(text.substr(0, dot))) {
            return false;
        }
        text.remove_prefix(dot + 1);
    }
    return isLabel(text) && isTopLevelDomain(text);
}

}  // namespace

FeldtypFehlerId EMailVerifier::validate(std::string_view value, const IDefdatenSteuernummer* /*defdaten*/) const {
    // A second "@" ends up in the domain, where no label may contain it.
    const std::size_t at = value.find('@');
    const bool valid =
        at != std::string_view::npos && isLocalPart(value.substr(0, at)) && isDomain(value.substr(at + 1));
    return valid ? FeldtypFehlerId::None : FeldtypFehlerId::EMail;
}

}  // namespace vestrarules_54_0
