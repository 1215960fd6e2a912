/*
 * Converts names between the two spellings by plain replacement, so "a:b.c" becomes "a__cob__ptc"
 * and back. The identifier holds both forms, and the cache hands out references to such
 * identifiers.
 */
#include "rulesruntime/exml/ebilanz_identifier.h"

#include "rulesruntime/text_functions.h"

namespace vestrarules_54_0 {

std::string toRuleName(std::string_view name) {
    return replaceAllOccurrences(replaceAllOccurrences(name, ":", "__co"), ".", "__pt");
}

std::string toHostName(std::string_view name) {
    return replaceAllOccurrences(replaceAllOccurrences(name, "__co", ":"), "__pt", ".");
}

// Either spelling works as input, since each conversion leaves a name that is already in its
// target form unchanged.
EBilanzIdentifier::EBilanzIdentifier(const IIdentifier& identifier)
    : path_(toRuleName(identifier.getPath())),
      external_(toHostName(identifier.getPath()), IndexVector(identifier.getIndices()), identifier.getLieferung()) {}

const EBilanzIdentifier& EBilanzIdentifierCache::lookUp(const IIdentifier& identifier) {
    if (const auto* const translated = dynamic_cast<const EBilanzIdentifier*>(&identifier)) {
        return *translated;
    }
    const EBilanzIdentifier entry(identifier);
    // A map does not move its entries, so references given out earlier stay valid as it grows.
    return entries_.try_emplace(entry.getExternal(), entry).first->second;
}

}  // namespace vestrarules_54_0
