// Turns the source text of an element's content or of an attribute's value into the text that it stands for.
// A pure function; any thread may call it.
#pragma once

#include <string>
#include <string_view>

namespace tesk::util::xml {

struct ValueDecoding {
    /// Replaces references by their characters and CDATA sections by their content.
    bool resolveReferences = true;
    bool removeComments = true;
};

/// Child elements, processing instructions and line ends stay as they are. An unknown reference makes the whole text
/// empty; a character reference without digits throws XmlResultSet::ParseException.
[[nodiscard]] std::string decodeValue(std::string_view source, ValueDecoding decoding = {});

}  // namespace tesk::util::xml
