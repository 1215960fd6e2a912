/*
 * Serves several text buffers to the parser as one continuous byte stream; each stream gets its
 * own list of views and shortens them as it reads.
 */
#include "rulesruntime/exml/mem_buf_sequence_input_source.h"

#include <cstddef>
#include <utility>

#include <xercesc/util/BinInputStream.hpp>

namespace vestrarules_54_0 {
namespace {

class BinMemSequenceInputStream final : public xercesc::BinInputStream {
public:
    explicit BinMemSequenceInputStream(std::vector<std::string_view> buffers) : unread_(std::move(buffers)) {}

    XMLFilePos curPos() const override { return delivered_; }
    const XMLCh* getContentType() const override { return nullptr; }

    // Used-up views are empty and copy nothing. With views of 3 and 5 bytes and a maxSize of 4,
    // the first call copies 3 + 1 bytes and the second the remaining 4. The third returns 0, which
    // tells the parser that the input has ended.
    XMLSize_t readBytes(XMLByte* const target, const XMLSize_t maxSize) override {
        std::size_t size = 0;
        for (std::string_view& buffer : unread_) {
            const std::size_t copied = buffer.copy(reinterpret_cast<char*>(target) + size, maxSize - size);
            buffer.remove_prefix(copied);
            size += copied;
        }
        delivered_ += size;
        return size;
    }

private:
    std::vector<std::string_view> unread_;
    XMLFilePos delivered_ = 0;
};

}  // namespace

xercesc::BinInputStream* MemBufSequenceInputSource::makeStream() const {
    return new (getMemoryManager()) BinMemSequenceInputStream(buffers_);
}

}  // namespace vestrarules_54_0
