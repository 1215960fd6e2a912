/*
 * Starts a validation's parameters with the current local time.
 */
#include "rulesruntime/pruef_parameter.h"

#include "util/german_time.h"

namespace vestrarules_54_0 {

PruefParameter::PruefParameter() : bezugszeitpunkt(tesk::util::nowLocal()) {}

}  // namespace vestrarules_54_0
