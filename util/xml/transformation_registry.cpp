/*
 * Keeps a list of paths with the function and the replacements of each. A fixed text is wrapped in
 * a function object that the registry owns, so both kinds of entry are used through the same
 * pointer type. Entries are only appended here, so an index stays valid.
 */
#include "util/xml/transformation_registry.h"

#include <algorithm>
#include <utility>

namespace tesk::util::xml {
namespace {

class StaticTransformationFunction final : public ITransformationFunction {
public:
    explicit StaticTransformationFunction(std::string text) : text_(std::move(text)) {}

    std::string transform(std::string_view /*content*/) override { return text_; }

private:
    std::string text_;
};

}  // namespace

std::size_t TransformationRegistry::addTransformation(std::string path, ITransformationFunction& function) {
    entries_.push_back({.path = std::move(path), .function = &function});
    return entries_.size() - 1;
}

std::size_t TransformationRegistry::addStaticTransformation(std::string path, std::string text) {
    ownedFunctions_.push_back(std::make_unique<StaticTransformationFunction>(std::move(text)));
    return addTransformation(std::move(path), *ownedFunctions_.back());
}

std::vector<Replacement> TransformationRegistry::getReplacements(std::string_view path) const {
    // The path is compared as text: "/a" does not find an entry added as "a". An unknown path
    // gives the same empty list as an entry without replacements.
    const auto entry = std::ranges::find(entries_, path, &Entry::path);
    return entry != entries_.end() ? entry->replacements : std::vector<Replacement>();
}

std::vector<Replacement> TransformationRegistry::getReplacements(std::size_t index) const {
    return index < entries_.size() ? entries_[index].replacements : std::vector<Replacement>();
}

}  // namespace tesk::util::xml
