// The AVEÜR and the AVSE are one asset register, kept for the business and for each of its partners. Its rules are
// written once; field keys and rule numbers stand in pairs, the AVEÜR's first, and each annex picks its own.
#pragma once

#include <string_view>
#include <vector>

#include "form/rules/vocabulary.h"

namespace tesk_e77_2025::rules::assets {

template <class Value>
struct Twins {
    Value aveuer;
    Value avse;
};

using Keys = Twins<FieldKey>;
using Numbers = Twins<int>;

/// The register, or a group in it, as one of the two annexes has it.
class RegisterGroup {
public:
    static RegisterGroup aveuer(RuleBook& rules) { return {rules.section("/AVEUER"), false}; }
    static RegisterGroup avse(RuleBook& rules) { return {rules.section("/AVSE"), true}; }

    template <class Value>
    Value pick(const Twins<Value>& twins) const {
        return isAvse_ ? twins.avse : twins.aveuer;
    }
    FieldKey key(Keys twins) const { return pick(twins); }
    RuleDraft error(Numbers twins) const { return section_.error(pick(twins)); }

    RegisterGroup operator/(std::string_view relativePath) const { return {section_ / relativePath, isAvse_}; }
    std::vector<FieldKey> fields() const { return section_.fields(); }

private:
    RegisterGroup(Section section, bool isAvse) : section_(section), isAvse_(isAvse) {}

    Section section_;
    bool isAvse_;
};

}  // namespace tesk_e77_2025::rules::assets
