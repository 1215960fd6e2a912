/*
 * Copies the document to the output lazily: nothing is written until a matched element ends, and
 * then the text before its content is copied and the content replaced. Elements must be entered
 * and left in document order, and finish must follow to copy what remains.
 */
#include "util/xml/xml_rewriter.h"

#include <algorithm>
#include <utility>

namespace tesk::util::xml {

XmlRewriter::XmlRewriter(std::string_view document, TransformationRegistry& registry, std::string& output,
                         xercesc::XMLTranscoder& transcoder)
    : registry_(registry), output_(output), transcoder_(transcoder), matcher_(transcoder), rest_(document) {
    output_.reserve(output_.size() + document.size());
    for (const auto& entry : registry_.entries_) {
        // Added in registry order, because replaceContent uses the matcher's ids as indexes into
        // entries_.
        matcher_.add(entry.path);
    }
}

void XmlRewriter::enterElement(XmlChStringView localName, std::int32_t position) {
    matcher_.enterElement(localName, position);
    if (!matcher_.matches().empty()) {
        ++openMatches_;
    }
}

void XmlRewriter::leaveElement(const XmlMatch& element, const XMLCh* qualifiedName) {
    // A copy, taken before leave() moves the matcher on to the parent.
    auto entries = matcher_.matches();
    matcher_.leave();
    // If a and a/b both match, the count is 1 again after b, and only the end of a brings it to 0.
    if (!entries.empty() && --openMatches_ == 0) {
        replaceContent(element, qualifiedName, std::move(entries));
    }
}

void XmlRewriter::finish() {
    output_ += std::exchange(rest_, {});
}

void XmlRewriter::replaceContent(const XmlMatch& element, const XMLCh* qualifiedName,
                                 std::vector<PathMatcher::PathId> entries) {
    const auto unchanged = static_cast<std::size_t>(element.inner.data() - rest_.data());
    output_ += rest_.substr(0, unchanged);
    rest_.remove_prefix(unchanged + element.inner.size());

    // An empty-element tag has been copied whole, and is opened only for a replacement that is not empty.
    const bool isEmptyElementTag = element.inner.data() == element.outer.data() + element.outer.size();
    bool opened = false;
    std::string_view content = element.inner;
    std::ranges::sort(entries);
    // The entry with the lowest index receives the original content, the others an empty string;
    // their replacements are joined in that order.
    for (const std::size_t index : entries) {
        auto& entry = registry_.entries_[index];
        const std::string replacement = entry.function->transform(std::exchange(content, {}));
        if (isEmptyElementTag && !replacement.empty() && !std::exchange(opened, true)) {
            // The output ends with the copied tag, so the last slash is the one before its '>':
            // a/> becomes a>.
            output_.erase(output_.rfind('/')) += '>';
        }
        entry.replacements.push_back({output_.size(), replacement.size()});
        output_ += replacement;
    }
    if (opened) {
        output_ += "</" + transcodeToUtf8(qualifiedName, transcoder_) + '>';
    }
}

}  // namespace tesk::util::xml
