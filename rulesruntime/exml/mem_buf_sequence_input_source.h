// Lets the parser read several buffers as one document, so that a payload can be wrapped without being copied.
// The caller keeps the buffers alive until parsing ends. One thread uses it.
#pragma once

#include <string_view>
#include <vector>

#include <xercesc/sax/InputSource.hpp>

namespace vestrarules_54_0 {

class MemBufSequenceInputSource final : public xercesc::InputSource {
public:
    MemBufSequenceInputSource() : InputSource(u"") {}

    void addBuffer(std::string_view bytes) { buffers_.push_back(bytes); }
    /// The parser takes ownership of the stream.
    xercesc::BinInputStream* makeStream() const override;

private:
    std::vector<std::string_view> buffers_;
};

}  // namespace vestrarules_54_0
