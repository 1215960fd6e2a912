// The records of a submission as the host sees them: the list of data blocks, and one block.
// The plug-in implements both. The host owns the list, and must delete it before it unloads the plug-in.
#pragma once

#include <string>

namespace tesk::plugin2::iface {

class INutzdaten {
public:
    virtual ~INutzdaten() = default;

    /// Describes the blocks in the host's log, without their values.
    virtual void dump() const = 0;
};

class INutzdatenblock {
public:
    virtual ~INutzdatenblock() = default;

    virtual const std::string& getNutzdatenTicket() const = 0;
};

}  // namespace tesk::plugin2::iface
