// Converts between the UTF-16 texts of Xerces-C and the UTF-8 texts of the plug-in.
// A transcoder belongs to one thread and must be released before Xerces-C is terminated.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <xercesc/util/TransService.hpp>

namespace tesk::util::xml {

using XmlChString = std::basic_string<XMLCh>;
using XmlChStringView = std::basic_string_view<XMLCh>;

/// What becomes of a text that cannot be converted.
enum class TranscodeFailure {
    /// Every unit outside ASCII is written as '?'.
    Replace = 0,
    /// std::runtime_error is thrown.
    Raise = 1,
    Empty = 2,
};

/// Null if Xerces-C cannot make one for the encoding.
[[nodiscard]] std::unique_ptr<xercesc::XMLTranscoder> makeTranscoder(const std::string& encoding);

/// What to report when makeTranscoder fails.
[[nodiscard]] std::string noTranscoderMessage(const std::string& encoding);

[[nodiscard]] std::string transcodeToUtf8(XmlChStringView text, xercesc::XMLTranscoder& transcoder,
                                          TranscodeFailure onFailure = TranscodeFailure::Replace);

/// For a zero-terminated text, which may be null.
[[nodiscard]] std::string transcodeToUtf8(const XMLCh* text, xercesc::XMLTranscoder& transcoder,
                                          TranscodeFailure onFailure = TranscodeFailure::Replace);

/// Throws xercesc::XMLException for a malformed text.
[[nodiscard]] XmlChString transcodeFromUtf8(std::string_view text, xercesc::XMLTranscoder& transcoder);

}  // namespace tesk::util::xml
