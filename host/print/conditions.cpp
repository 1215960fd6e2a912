/*
 * Turns a `bedingung` element into an object that can be evaluated while printing. The name in
 * `auswerten` is first sought among the engine's tests, plain functions that EngineCondition binds
 * to their element, and only then given to the plug-in's object factory.
 */
#include "host/print/conditions.h"

#include <algorithm>
#include <array>

#include "host/print/render_state.h"
#include "util/conversion.h"

namespace tesk::host {

namespace {

using Test = bool (*)(const XmlNode& bedingung, const Variables& variables);

bool isTrue(const XmlNode& /*bedingung*/, const Variables& /*variables*/) {
    return true;
}

bool isSet(const XmlNode& bedingung, const Variables& variables) {
    return !variables.show(bedingung.get("varname")).empty();
}

bool hasValue(const XmlNode& bedingung, const Variables& variables) {
    // Compares text, so "1" and "01" differ. Only the expected value is expanded; `varname` is
    // taken literally.
    return variables.show(bedingung.get("varname")) == variables.expand(bedingung.get("varstringwert"));
}

bool compares(const XmlNode& bedingung, const Variables& variables) {
    const auto left = util::parseInteger<std::int64_t>(variables.expand(bedingung.get("wert1")));
    const auto right = util::parseInteger<std::int64_t>(variables.expand(bedingung.get("wert2")));
    if (!left || !right) {
        // A side that is not a whole number makes the test false, which `negiert` then turns into
        // true.
        return false;
    }
    const std::string_view operation = bedingung.get("operation");
    // With 3 and 5 only "kleiner" holds, with 5 and 5 only "gleich". An unknown operation never
    // holds.
    return *left == *right ? operation == "gleich" : operation == (*left < *right ? "kleiner" : "groesser");
}

struct NamedTest {
    std::string_view name;
    Test test;
};

constexpr std::array kTests = {
    NamedTest{"Bedingung_istWahr", isTrue},
    NamedTest{"Bedingung_istGesetzt", isSet},
    NamedTest{"Bedingung_variablenWert", hasValue},
    NamedTest{"Bedingung_arithmetisch", compares},
};

class EngineCondition final : public Condition {
public:
    EngineCondition(Test test, XmlNode bedingung) : test_(test), bedingung_(std::move(bedingung)) {}

    bool evaluate(print2::FormatState& state) const override {
        // The inequality inverts the result when `negiert` is set. A state that is not a
        // RenderState throws std::bad_cast.
        return test_(bedingung_, dynamic_cast<RenderState&>(state).locals()) != bedingung_.isSet("negiert");
    }

private:
    Test test_;
    XmlNode bedingung_;
};

}  // namespace

std::unique_ptr<Condition> createCondition(const print2::ObjectFactory& factory, const XmlNode& bedingung) {
    const auto* const own = std::ranges::find(kTests, bedingung.get("auswerten"), &NamedTest::name);
    if (own != kTests.end()) {
        return std::make_unique<EngineCondition>(own->test, bedingung);
    }
    auto condition = createObject<Condition>(factory, bedingung, "auswerten");
    // Nothing here applies `negiert` to a plug-in condition; it merely receives the attribute with
    // the others.
    condition->setParameters(bedingung.attributes);
    return condition;
}

}  // namespace tesk::host
