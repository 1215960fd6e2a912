// A field occurrence as the data and result interfaces see it: its path, its indices and its delivery index.
// Identifiers are plain values; receivers copy what they keep.
#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "rulesruntime/index_vector.h"

namespace vestrarules_54_0 {

class IIdentifier {
public:
    virtual ~IIdentifier() = default;

    virtual std::string_view getPath() const = 0;
    /// One index for each component of the path; the delivery index is not among them.
    virtual IndexSpan getIndices() const = 0;
    virtual std::int32_t getLieferung() const = 0;
    virtual std::unique_ptr<IIdentifier> clone() const = 0;
};

/// The order of all collections of occurrences: by path, then delivery index, then indices.
std::strong_ordering operator<=>(const IIdentifier& a, const IIdentifier& b);
bool operator==(const IIdentifier& a, const IIdentifier& b);

/// An identifier that owns its path and indices.
class RtExternalIdentifier final : public IIdentifier {
public:
    RtExternalIdentifier(std::string path, IndexVector indices, std::int32_t lieferung = IndexCode::kNone)
        : path_(std::move(path)), indices_(std::move(indices)), lieferung_(lieferung) {}
    explicit RtExternalIdentifier(const IIdentifier& other)
        : path_(other.getPath()), indices_(other.getIndices()), lieferung_(other.getLieferung()) {}

    std::string_view getPath() const override { return path_; }
    IndexSpan getIndices() const override { return indices_; }
    std::int32_t getLieferung() const override { return lieferung_; }
    std::unique_ptr<IIdentifier> clone() const override;

    void setLieferung(std::int32_t lieferung) { lieferung_ = lieferung; }

private:
    std::string path_;
    IndexVector indices_;
    std::int32_t lieferung_;
};

/// An identifier over a path and indices that someone else keeps alive. Its clone owns them.
class IdentifierView final : public IIdentifier {
public:
    IdentifierView() = default;
    IdentifierView(std::string_view path, IndexSpan indices, std::int32_t lieferung = IndexCode::kNone)
        : path_(path), indices_(indices), lieferung_(lieferung) {}

    std::string_view getPath() const override { return path_; }
    IndexSpan getIndices() const override { return indices_; }
    std::int32_t getLieferung() const override { return lieferung_; }
    std::unique_ptr<IIdentifier> clone() const override;

private:
    std::string_view path_;
    IndexSpan indices_;
    std::int32_t lieferung_ = IndexCode::kNone;
};

}  // namespace vestrarules_54_0
