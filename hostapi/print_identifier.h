// A field occurrence and a walk over the values of a data block, as the host's print engine reads them.
// The plug-in implements both. Whoever asks for an iterator owns it; one thread uses it at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tesk::plugin2::iface {

class IPrintIdentifier {
public:
    virtual ~IPrintIdentifier() = default;

    virtual std::string_view getPath() const = 0;
    virtual std::span<const std::int32_t> getIndices() const = 0;
    virtual std::int32_t getLieferung() const = 0;
    /// The label of the delivery.
    virtual std::string_view getDefaultText() const = 0;
};

/// Usable while the block is unchanged.
class IPrintDatenIterator {
public:
    virtual ~IPrintDatenIterator() = default;

    virtual bool isValid() const = 0;
    virtual void next() = 0;
    /// Valid until the iterator moves on.
    virtual const IPrintIdentifier& getIdentifier() const = 0;
    virtual std::string_view getWert() const = 0;
};

}  // namespace tesk::plugin2::iface
