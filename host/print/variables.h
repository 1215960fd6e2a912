// One scope of print variables, and the expansion of "${name}" in the texts of a template.
// A scope must not outlive the one around it; one thread uses them.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "hostapi/print/variables.h"

namespace tesk::host {

/// A variable as a template declares it, before its text is expanded.
struct Definition {
    std::string name;
    std::string text;
};

class Variables final : public print2::FormatStateVariables {
public:
    explicit Variables(const Variables* outer = nullptr) : outer_(outer) {}

    bool hasVariable(std::string_view name) const override { return find(name) != nullptr; }
    std::optional<std::string> getStringVariable(std::string_view name) const override;
    std::optional<std::int32_t> getIntVariable(std::string_view name) const override;
    void setStringVariable(std::string_view name, std::string_view value) override { set(name, std::string(value)); }
    void setIntVariable(std::string_view name, std::int32_t value) override { set(name, value); }
    void setUnsignedVariable(std::string_view name, std::uint32_t value) override { set(name, value); }
    /// The number of scopes around this one.
    std::uint32_t getContextId() const override { return depth_; }

    /// Copies the variables of the other scope itself.
    void takeOver(const Variables& other);
    /// Sets the variables in order, so that each text can name those before it.
    void define(std::span<const Definition> definitions);

    /// A text or number as it is printed, cut short if no field could hold it; empty for an absent variable.
    std::string show(std::string_view name) const;
    /// Replaces each "${name}" but "${wert}", which belongs to the formatters. What it inserts is not searched again.
    /// Like `define`, it throws `TeskException` for a template that blows its texts up to megabytes.
    std::string expand(std::string_view text) const;

private:
    using Value = std::variant<std::string, std::int32_t, std::uint32_t>;

    /// Many names begin alike, but few are equally long.
    struct ShorterFirst {
        using is_transparent = void;
        bool operator()(std::string_view left, std::string_view right) const {
            return left.size() != right.size() ? left.size() < right.size() : left < right;
        }
    };

    const Value* find(std::string_view name) const;
    void set(std::string_view name, Value value) { values_.insert_or_assign(std::string(name), std::move(value)); }

    const Variables* outer_;
    std::uint32_t depth_ = outer_ != nullptr ? outer_->depth_ + 1 : 0;
    std::map<std::string, Value, ShorterFirst> values_;
};

}  // namespace tesk::host
