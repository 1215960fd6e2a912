/*
 * Joins two texts and combines their flags by opposite rules: both sides must be undetermined, but
 * one that does not exist is enough.
 */
#include "rulesruntime/values/quo_string.h"

namespace vestrarules_54_0 {

const QUOString QUOString::undeterminedString({}, true, false);
const QUOString QUOString::notExistentString({}, false, true);

QUOString QUOString::operator+(const QUOString& other) const {
    return QUOString(text_ + other.text_, isUndetermined() && other.isUndetermined(),
                     isNotExistent() || other.isNotExistent());
}

QUOString QUOString::operator+(std::string_view text) const {
    // An empty text counts as undetermined, so the left side's flag decides.
    return *this + QUOString(std::string(text), text.empty());
}

}  // namespace vestrarules_54_0
