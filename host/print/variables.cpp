/*
 * Resolves names through a chain of scopes and fills them into template texts. find searches from
 * the innermost scope outwards and serves the getters and show; expand inserts what show gives,
 * and define stores each expanded text so that the next one can use it. Setting a variable touches
 * this scope alone, so it hides an outer one of the same name without changing it.
 */
#include "host/print/variables.h"

#include "util/tesk_exception.h"
#include "util/text.h"

namespace tesk::host {

namespace {

constexpr std::string_view kOpening = "${";
constexpr std::size_t kMaxExpandedSize = std::size_t{4} << 20U;

void checkExpandedSize(std::size_t size) {
    if (size > kMaxExpandedSize) {
        throw exception::TeskException(TESK_PRINT_ABBRUCH_GENERIERUNG,
                                       "the texts of the print template expand to more than 4 MiB");
    }
}

/// No field admits so many characters. But printing may be forced, and one value would then fill thousands of pages.
std::string shortened(const std::string& text) {
    constexpr std::size_t kMaxLength = 100'000;
    if (text.size() <= kMaxLength) {
        return text;
    }
    const std::string kept = util::utf8str::left(text, kMaxLength);
    // The test above counts bytes. The dots are added only if the cut really dropped something.
    return kept.size() < text.size() ? kept + "..." : text;
}

}  // namespace

const Variables::Value* Variables::find(std::string_view name) const {
    for (const Variables* scope = this; scope != nullptr; scope = scope->outer_) {
        if (const auto found = scope->values_.find(name); found != scope->values_.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

std::optional<std::string> Variables::getStringVariable(std::string_view name) const {
    // get_if gives null for a null pointer as well as for another type, so an absent variable and
    // one of the wrong type look the same. An unsigned value is likewise not seen by
    // getIntVariable, though show prints it.
    const auto* const text = std::get_if<std::string>(find(name));
    return text != nullptr ? std::optional(*text) : std::nullopt;
}

std::optional<std::int32_t> Variables::getIntVariable(std::string_view name) const {
    const auto* const number = std::get_if<std::int32_t>(find(name));
    return number != nullptr ? std::optional(*number) : std::nullopt;
}

void Variables::takeOver(const Variables& other) {
    for (const auto& [name, value] : other.values_) {
        set(name, value);
    }
}

void Variables::define(std::span<const Definition> definitions) {
    std::size_t size = 0;
    for (const Definition& definition : definitions) {
        std::string text = expand(definition.text);
        // This limits the sum over all definitions of the call, while expand limits each text by
        // itself.
        checkExpandedSize(size += text.size());
        set(definition.name, std::move(text));
    }
}

std::string Variables::show(std::string_view name) const {
    const Value* const value = find(name);
    if (const auto* const number = std::get_if<std::int32_t>(value)) {
        return std::to_string(*number);
    }
    if (const auto* const number = std::get_if<std::uint32_t>(value)) {
        return std::to_string(*number);
    }
    return value != nullptr ? shortened(std::get<std::string>(*value)) : "";
}

std::string Variables::expand(std::string_view text) const {
    std::string expanded;
    while (true) {
        const std::size_t start = text.find(kOpening);
        const std::size_t end = text.find('}', start);
        // Without an opening, start is npos and so is end. An opening that is never closed ends up
        // here too, and the rest is copied unchanged.
        if (end == std::string_view::npos) {
            return expanded.append(text);
        }
        const std::string_view name = text.substr(0, end).substr(start + kOpening.size());
        // The formatters' placeholder is copied with its braces: with x set to 5, "a${x}b${wert}"
        // becomes "a5b${wert}".
        if (name == "wert") {
            expanded.append(text.substr(0, end + 1));
        } else {
            expanded.append(text.substr(0, start)).append(show(name));
        }
        // Checked after each placeholder, so growth stops early: a value of 100,000 bytes inserted
        // 42 times makes 4,200,000, past the limit of 4,194,304.
        checkExpandedSize(expanded.size());
        text.remove_prefix(end + 1);
    }
}

}  // namespace tesk::host
