// A field or group occurrence as the rule runtime addresses it. One of its layers may be given by the key that an
// instance carries rather than by a position. Plain values over the meta data, which outlives them.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "rulesruntime/index_vector.h"
#include "rulesruntime/meta/form_element.h"

namespace vestrarules_54_0 {

class RtInternalIdentifier;

/// Where the key of a semantic layer comes from: nowhere, the value of another occurrence, or a text.
class SemanticIndexSpec {
public:
    SemanticIndexSpec() = default;
    explicit SemanticIndexSpec(const RtInternalIdentifier& identifier);
    explicit SemanticIndexSpec(std::string_view text) : kind_(Kind::ByText), text_(text) {}

    bool isNone() const { return kind_ == Kind::None; }
    bool isByIdentifier() const { return kind_ == Kind::ByIdentifier; }
    bool isByText() const { return kind_ == Kind::ByText; }
    const RtInternalIdentifier* getIdentifier() const { return identifier_.get(); }
    const std::string& getText() const { return text_; }

    std::uint32_t hash() const;
    std::strong_ordering operator<=>(const SemanticIndexSpec& other) const;
    bool operator==(const SemanticIndexSpec& other) const { return std::is_eq(*this <=> other); }

private:
    enum class Kind : std::int32_t { None = 0, ByIdentifier = 1, ByText = 2 };

    Kind kind_ = Kind::None;
    std::shared_ptr<const RtInternalIdentifier> identifier_;
    std::string text_;
};

class RtInternalIdentifier {
public:
    /// Names nothing; it marks the end of a walk.
    RtInternalIdentifier() = default;
    RtInternalIdentifier(const FormElement& element, std::int32_t lieferung, IndexVector indices,
                         SemanticIndexSpec spec = {}, std::string mapping = {})
        : element_(&element),
          lieferung_(lieferung),
          indices_(std::move(indices)),
          spec_(std::move(spec)),
          mapping_(std::move(mapping)) {}
    /// `fullIndices` begins with the delivery layer.
    RtInternalIdentifier(const FormElement& element, IndexSpan fullIndices, SemanticIndexSpec spec = {},
                         std::string mapping = {})
        : RtInternalIdentifier(element, fullIndices.front(), IndexVector(fullIndices.subspan(1)), std::move(spec),
                               std::move(mapping)) {}

    const FormElement& getElement() const { return *element_; }
    std::string_view getName() const { return element_ != nullptr ? element_->name : std::string_view(); }
    const IndexVector& getIndices() const { return indices_; }
    IndexVector getFullIndices() const;
    std::int32_t getLieferung() const { return lieferung_; }
    const SemanticIndexSpec& getSemanticIndexSpec() const { return spec_; }
    /// The category through which the value is read; it takes no part in comparing identifiers.
    const std::string& getMapping() const { return mapping_; }

    void setLieferung(std::int32_t lieferung) { lieferung_ = lieferung; }
    /// The occurrence once its semantic layer is resolved to a position.
    RtInternalIdentifier withIndex(std::size_t position, std::int32_t index) const;
    std::unique_ptr<RtInternalIdentifier> clone() const { return std::make_unique<RtInternalIdentifier>(*this); }

    std::uint32_t hash() const;
    /// By length of the name, number of indices, delivery index, indices, name and semantic index.
    std::strong_ordering operator<=>(const RtInternalIdentifier& other) const;
    bool operator==(const RtInternalIdentifier& other) const { return std::is_eq(*this <=> other); }

private:
    const FormElement* element_ = nullptr;
    std::int32_t lieferung_ = IndexCode::kNone;
    IndexVector indices_;
    SemanticIndexSpec spec_;
    std::string mapping_;
};

/// Whether the occurrence fits a pattern, in which `IndexCode::kAny` stands for every index.
bool matches(const RtInternalIdentifier& pattern, const RtInternalIdentifier& identifier);

/// Like `matches`, but on a layer that cannot repeat the pattern's 1 also fits an index left open.
bool matchesWithinLimits(const RtInternalIdentifier& pattern, const RtInternalIdentifier& identifier);

/// The pattern with its open indices taken from the identifier; nothing if the two contradict each other.
std::optional<RtInternalIdentifier> completeFrom(const RtInternalIdentifier& pattern,
                                                 const RtInternalIdentifier& identifier);

/// The occurrence of the group that holds this one; nothing for a form part.
std::optional<RtInternalIdentifier> containerIdentifier(const RtInternalIdentifier& identifier);

}  // namespace vestrarules_54_0
