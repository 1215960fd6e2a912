/*
 * Hands the driver the rules written against the meta data's validation, and the form parts.
 */
#include "form/r_tesk_e77_2025.h"

#include "form/rules/catalogue.h"

namespace tesk_e77_2025 {

R_tesk_e77_2025::R_tesk_e77_2025(const vestrarules_54_0::IMetaDatenartVZApp& meta)
    : RuleSetDriver(writeRules(meta.getValidierung()), meta.getValidierung().getFormParts()) {}

}  // namespace tesk_e77_2025
