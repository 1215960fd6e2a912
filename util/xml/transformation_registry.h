// The transformations of one rewrite of a document: which elements get new content, and where it ended up.
// The caller owns the registry and lends it to one read at a time.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tesk::util::xml {

class ITransformationFunction {
public:
    virtual ~ITransformationFunction() = default;

    /// From the source text of an element's content to the source text that replaces it; nothing is escaped.
    [[nodiscard]] virtual std::string transform(std::string_view content) = 0;
};

/// Where a replacement lies in the output, in bytes.
struct Replacement {
    std::size_t offset;
    std::size_t length;

    bool operator==(const Replacement&) const = default;
};

class TransformationRegistry {
public:
    /// `function` must outlive the registry. Returns the index of the entry.
    std::size_t addTransformation(std::string path, ITransformationFunction& function);
    /// Replaces any content by `text`. Returns the index of the entry.
    std::size_t addStaticTransformation(std::string path, std::string text);

    /// Those of the first entry with exactly this path, in the order in which they were made.
    [[nodiscard]] std::vector<Replacement> getReplacements(std::string_view path) const;
    [[nodiscard]] std::vector<Replacement> getReplacements(std::size_t index) const;

private:
    friend class XmlRewriter;

    struct Entry {
        std::string path;
        ITransformationFunction* function;
        std::vector<Replacement> replacements;
    };

    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<ITransformationFunction>> ownedFunctions_;
};

}  // namespace tesk::util::xml
