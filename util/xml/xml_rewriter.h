// Copies a document byte for byte, but for the content of the elements that a registry's paths match. Where matches
// are nested, the outermost one is replaced. Owned by one read, on one thread; it borrows all that it is given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "util/xml/path_matcher.h"
#include "util/xml/transformation_registry.h"
#include "util/xml/xml_result_set.h"
#include "util/xml/xml_transcoder.h"

namespace tesk::util::xml {

class XmlRewriter {
public:
    XmlRewriter(std::string_view document, TransformationRegistry& registry, std::string& output,
                xercesc::XMLTranscoder& transcoder);

    void enterElement(XmlChStringView localName, std::int32_t position);
    /// Whether nothing is to be replaced in the current element or below it.
    [[nodiscard]] bool isDeadEnd() const { return matcher_.isDeadEnd(); }
    /// Applies the transformations of the current element, whose ranges are given, and leaves it.
    void leaveElement(const XmlMatch& element, const XMLCh* qualifiedName);

    /// Copies the rest of the document.
    void finish();

private:
    void replaceContent(const XmlMatch& element, const XMLCh* qualifiedName, std::vector<PathMatcher::PathId> entries);

    TransformationRegistry& registry_;
    std::string& output_;
    xercesc::XMLTranscoder& transcoder_;
    PathMatcher matcher_;
    /// What has been neither copied nor replaced.
    std::string_view rest_;
    /// The number of open elements that are matched.
    std::size_t openMatches_ = 0;
};

}  // namespace tesk::util::xml
