/*
 * Walks a tree of the paths seen so far while elements open and close. Entering moves to a child
 * step, counts its position and extends the text and indices; leaving takes exactly that back, so
 * the calls must nest.
 */
#include "rulesruntime/exml/element_path.h"

namespace vestrarules_54_0 {

void ElementPath::enter(XmlChStringView name) {
    Step*& expected = lastEntered_->successor;
    if (expected == nullptr || expected->parent != current_ || expected->name != name) {
        expected = &childNamed(name);
    }
    Step& step = *expected;
    // The position restarts at 1 when the parent has been entered anew. Under one visit of the
    // parent, three namesakes get 1, 2 and 3.
    step.position = step.parentVisit == current_->visits ? step.position + 1 : 1;
    step.parentVisit = current_->visits;
    ++step.visits;

    text_ += step.component;
    indices_.push_back(step.position);
    current_ = &step;
    lastEntered_ = &step;
}

void ElementPath::leave() {
    text_.erase(text_.size() - current_->component.size());
    indices_.pop_back();
    current_ = current_->parent;
}

// A deque keeps its elements in place when it grows, so the raw pointers hold. The map key views
// the step's own copy of the name, not the argument.
ElementPath::Step& ElementPath::childNamed(XmlChStringView name) {
    if (const auto known = current_->children.find(name); known != current_->children.end()) {
        return *known->second;
    }
    Step& step = steps_.emplace_back();
    step.parent = current_;
    step.name = name;
    step.component.append("/").append(transcoder_.viewAsUtf8(name));
    current_->children.emplace(step.name, &step);
    return step;
}

}  // namespace vestrarules_54_0
