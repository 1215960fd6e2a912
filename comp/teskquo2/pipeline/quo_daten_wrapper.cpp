/*
 * Answers reads from the underlying block, except that a path the form knows as a container yields
 * "x" whatever the block holds. Writing is refused with an exception.
 */
#include "comp/teskquo2/pipeline/quo_daten_wrapper.h"

#include <stdexcept>

#include "rulesruntime/meta/meta_datenart.h"

namespace tesk::quo2 {

using vestrarules_54_0::IIdentifier;

std::string_view QUODatenWrapper::getWert(const IIdentifier& identifier) const {
    return meta_.getValidierung().isContainer(identifier.getPath()) ? "x" : block_.getWert(identifier);
}

void QUODatenWrapper::addWert(const IIdentifier& /*identifier*/, std::string_view /*value*/) {
    throw std::runtime_error("Die Methode 'addWert()' wird vom QUODatenWrapper nicht unterstuetzt");
}

}  // namespace tesk::quo2
