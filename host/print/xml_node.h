// A print template as a tree of elements. A template may come from outside, so it is parsed like a submission.
// Plain values. Xerces-C must have been initialised.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tesk::host {

struct XmlNode {
    using Attributes = std::map<std::string, std::string, std::less<>>;

    bool has(std::string_view attribute) const { return attributes.contains(attribute); }
    /// Empty if there is no such attribute.
    std::string_view get(std::string_view attribute) const;
    /// Whether the attribute is "ja" or "true".
    bool isSet(std::string_view attribute) const;
    /// The first child of the name, or else an empty element.
    const XmlNode& child(std::string_view childName) const;
    std::vector<const XmlNode*> all(std::string_view childName) const;

    /// Throws a `TeskException` that blames this element.
    [[noreturn]] void reject(std::string_view reason) const;

    std::string name;
    Attributes attributes;
    std::string text;
    std::vector<XmlNode> children;
    std::uint64_t line = 0;
};

/// The root element, at most 256 levels deep. Throws `TeskException` for a text that is malformed or declares entities.
XmlNode parseXml(std::string_view text);

}  // namespace tesk::host
