// The look-up by German key names that fields, groups and the data type offer beside their typed operations.
// It builds every answer anew, so no hot path uses it. Threads may share an entity that nobody changes.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <boost/any.hpp>

#include "rulesruntime/meta/meta_records.h"

namespace vestrarules_54_0 {

/// The further arguments of a key.
using MetaParameters = std::vector<boost::any>;

/// A value has one type for each key: `int`, `bool`, `char`, `std::string`, a `std::vector` or `std::map` of these, or
/// a pointer to a constant entity.
class IMetaEntity {
public:
    virtual ~IMetaEntity() = default;

    virtual std::span<const std::string_view> getSchluessel() const = 0;
    virtual std::string_view getName() const = 0;
    /// Empty for a supported key without a value. Throws `SchluesselNichtDefiniertException` for any other key.
    virtual boost::any getWert(std::string_view key) const = 0;
};

class SchluesselNichtDefiniertException : public std::runtime_error {
public:
    SchluesselNichtDefiniertException(std::string_view key, const IMetaEntity& entity);

    const std::string& getSchluessel() const { return key_; }
    const IMetaEntity& getEntity() const { return *entity_; }

private:
    std::string key_;
    const IMetaEntity* entity_;
};

/// An entity that stores the values of its keys.
class MetaEntity final : public IMetaEntity {
public:
    /// `keys` must outlive the entity.
    explicit MetaEntity(std::span<const std::string_view> keys) : keys_(keys) {}

    std::span<const std::string_view> getSchluessel() const override { return keys_; }
    std::string_view getName() const override { return "MetaEntity"; }
    boost::any getWert(std::string_view key) const override;
    void setWert(std::string_view key, boost::any value);

    /// The answer to the key "Annotation" with the annotation's name as its one parameter: its text, or nothing.
    static boost::any getAnnotation(Annotations annotations, const MetaParameters& parameters);

private:
    /// The entry of the key list that equals `key`.
    std::string_view supportedKey(std::string_view key) const;

    std::span<const std::string_view> keys_;
    std::map<std::string_view, boost::any> values_;
};

}  // namespace vestrarules_54_0
