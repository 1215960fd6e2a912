/*
 * Converts UTF-16 to UTF-8 in a buffer that grows but does not shrink, so a later text of the same
 * or smaller size needs no allocation.
 */
#include "rulesruntime/exml/universal_string_transcoder.h"

#include <cstddef>
#include <stdexcept>

namespace vestrarules_54_0 {

UniversalStringTranscoder::UniversalStringTranscoder() : transcoder_(tesk::util::xml::makeTranscoder("UTF-8")) {
    if (!transcoder_) {
        throw std::runtime_error("Could not create UTF-8-std::string transcoder.");
    }
}

std::string_view UniversalStringTranscoder::viewAsUtf8(XmlChStringView text) {
    // One UTF-16 unit needs at most 3 bytes, and a surrogate pair takes 4 for its two units. Ten
    // units therefore reserve 30 bytes.
    constexpr std::size_t kMaxBytesPerUnit = 3;
    if (buffer_.size() < kMaxBytesPerUnit * text.size()) {
        buffer_.resize(kMaxBytesPerUnit * text.size());
    }
    XMLSize_t unitsRead = 0;
    const XMLSize_t size =
        transcoder_->transcodeTo(text.data(), text.size(), reinterpret_cast<XMLByte*>(buffer_.data()), buffer_.size(),
                                 unitsRead, xercesc::XMLTranscoder::UnRep_Throw);
    return {buffer_.data(), size};
}

}  // namespace vestrarules_54_0
