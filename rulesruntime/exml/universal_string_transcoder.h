// Converts between the UTF-16 texts of Xerces-C and UTF-8, into buffers that the caller can use again.
// It belongs to one thread and must be released before Xerces-C is terminated.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "util/xml/xml_transcoder.h"

namespace vestrarules_54_0 {

using tesk::util::xml::XmlChString;
using tesk::util::xml::XmlChStringView;

class UniversalStringTranscoder {
public:
    /// Throws `std::runtime_error` if Xerces-C has no transcoder to give.
    UniversalStringTranscoder();

    /// The result is valid until the next call.
    std::string_view viewAsUtf8(XmlChStringView text);
    /// A null text is empty.
    std::string toUtf8(const XMLCh* text) { return tesk::util::xml::transcodeToUtf8(text, *transcoder_); }
    XmlChString fromUtf8(std::string_view text) { return tesk::util::xml::transcodeFromUtf8(text, *transcoder_); }

private:
    std::unique_ptr<xercesc::XMLTranscoder> transcoder_;
    std::string buffer_;
};

}  // namespace vestrarules_54_0
