/*
 * Wraps texts and annotations in `boost::any` for callers, and in the other direction checks and
 * unwraps the single text parameter that a caller passes.
 */
#include "rulesruntime/meta/key_reader.h"

#include <map>
#include <stdexcept>

namespace vestrarules_54_0 {

boost::any published(std::string_view text) {
    return std::string(text);
}

boost::any published(Annotations annotations) {
    // Without annotations the result is an empty `any`, not an empty map, so test for that before
    // casting.
    if (annotations.empty()) {
        return {};
    }
    std::map<std::string, std::string> texts;
    for (const Annotation& annotation : annotations) {
        // If a key occurs twice, the later annotation wins.
        texts[std::string(annotation.key)] = annotation.value;
    }
    return texts;
}

const std::string& textParameter(const MetaParameters& parameters, std::string_view meaning) {
    if (parameters.size() != 1) {
        throw std::runtime_error("Anzahl der Parameter muss 1 sein");
    }
    // The pointer form of `any_cast` gives null on a wrong type instead of throwing. The type must
    // match exactly: a `const char*` is refused.
    const auto* text = boost::any_cast<std::string>(&parameters.front());
    if (text == nullptr) {
        throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: std::string als " + std::string(meaning)
                                 + ").");
    }
    return *text;
}

const std::string& annotationParameter(const MetaParameters& parameters) {
    // Checked here first so that the message speaks of the parameters besides the key.
    if (parameters.size() != 1) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein");
    }
    return textParameter(parameters, "Annotation key");
}

}  // namespace vestrarules_54_0
