// The path of the open elements of a payload, and the position of each among the namesakes inside its parent.
// It remembers every path that it has seen, so an element on a known path costs no allocation. Owned by one read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "rulesruntime/exml/universal_string_transcoder.h"
#include "rulesruntime/index_vector.h"

namespace vestrarules_54_0 {

class ElementPath {
public:
    explicit ElementPath(UniversalStringTranscoder& transcoder) : transcoder_(transcoder) {}
    ElementPath(const ElementPath&) = delete;
    ElementPath& operator=(const ElementPath&) = delete;

    void enter(XmlChStringView name);
    /// The path must not be empty.
    void leave();

    bool empty() const { return indices_.empty(); }
    std::string_view text() const { return text_; }
    IndexSpan indices() const { return indices_; }
    /// How many different paths there have been.
    std::size_t pathCount() const { return steps_.size(); }

private:
    /// All the elements that share one path.
    struct Step {
        Step* parent = nullptr;
        XmlChString name;
        /// "/" and the name, in UTF-8.
        std::string component;
        std::map<XmlChStringView, Step*> children;
        /// What was entered next the last time. Repeated groups mostly repeat their content, which spares the search.
        Step* successor = nullptr;

        std::size_t visits = 0;
        /// The visit of the parent during which `position` was counted.
        std::size_t parentVisit = 0;
        std::int32_t position = 0;
    };

    Step& childNamed(XmlChStringView name);

    UniversalStringTranscoder& transcoder_;
    Step document_;
    std::deque<Step> steps_;
    Step* current_ = &document_;
    Step* lastEntered_ = &document_;
    std::string text_;
    std::vector<std::int32_t> indices_;
};

}  // namespace vestrarules_54_0
