// Translates between the delivery indices of a submission ("external"), which need not be consecutive, and the numbers
// from 1 that the store and the rules use. A member of one validation's store, used by one thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vestrarules_54_0 {

class IMetaDataValidierung;
class RtInternalIdentifier;

/// What identifies a delivery across annexes is its "source": its external index, or, where the form names USB index
/// fields (the map is then "keyed"), the value of such a field. A `key` is the name of an annex, followed in a keyed
/// map by "$" and the number of the form instance. The indices 0 and `IndexCode::kNone` are never translated.
class UsbNumberMap {
public:
    using Numbers = std::map<std::int32_t, std::int32_t>;

    explicit UsbNumberMap(const IMetaDataValidierung& meta);

    /// Takes note of a value whose identifier still carries the external index. Throws `boost::bad_lexical_cast` for a
    /// USB index field whose text is not an unsigned number.
    void registerValue(const RtInternalIdentifier& identifier, std::string_view text);
    void assign(const std::string& key, std::int32_t external, std::int32_t source);
    bool isAssigned(const std::string& key, std::int32_t source) const;

    // A delivery that was not registered gets a new number, and is a conflict in a keyed map.
    std::int32_t internalOf(const RtInternalIdentifier& identifier);
    std::int32_t toInternal(const std::string& key, std::int32_t external);

    // 1 for a number that was not given out.
    std::int32_t externalOf(const RtInternalIdentifier& identifier) const;
    std::int32_t toExternal(const std::string& key, std::int32_t internal) const;

    /// The source of an internal number, or "0".
    std::string externalText(std::int32_t internal) const;
    const Numbers& getInternalToSource() const { return sources_.fromInternal; }
    /// Whether some delivery could not be identified by its USB index field.
    bool hasConflict() const { return conflict_; }

private:
    struct Translation {
        Numbers fromInternal;
        Numbers toInternal;

        void enter(std::int32_t internal, std::int32_t other);
    };

    bool isKeyed() const { return !indexFieldNames_.empty(); }
    std::string keyOf(const RtInternalIdentifier& identifier) const;
    std::int32_t numberOfSource(std::int32_t source);

    std::vector<std::string> indexFieldNames_;
    std::map<std::string, Translation> externalsByKey_;
    Translation sources_;
    std::int32_t counter_ = 0;
    bool conflict_ = false;
};

}  // namespace vestrarules_54_0
