// The stores of print variables, through which the template, the engine and the print classes talk to each other.
// The engine implements and owns them; one thread uses them at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tesk::print2 {

/// Texts and numbers by name. A setter creates or overwrites, and copies both the name and the value.
class SimplyTypedMap {
public:
    virtual ~SimplyTypedMap() = default;

    virtual bool hasVariable(std::string_view name) const = 0;
    /// Nothing unless the variable was set as a text. The text comes back as it was set: no "${name}" is expanded.
    virtual std::optional<std::string> getStringVariable(std::string_view name) const = 0;
    /// Nothing unless the variable was set as a signed number.
    virtual std::optional<std::int32_t> getIntVariable(std::string_view name) const = 0;

    virtual void setStringVariable(std::string_view name, std::string_view value) = 0;
    virtual void setIntVariable(std::string_view name, std::int32_t value) = 0;
    virtual void setUnsignedVariable(std::string_view name, std::uint32_t value) = 0;

    /// An absent variable reads as the empty text.
    std::string getText(std::string_view name) const { return getStringVariable(name).value_or(""); }
};

/// The variables of one scope. A write stays in this scope; a read falls through the enclosing ones to the globals.
class FormatStateVariables : public SimplyTypedMap {
public:
    /// Tells scopes apart in the log.
    virtual std::uint32_t getContextId() const = 0;
};

/// The variables of one heading or note: its text as "block.text" and, inside a repeated group, the path of the
/// innermost such group as "kontext".
using FormatContext = SimplyTypedMap;

}  // namespace tesk::print2
