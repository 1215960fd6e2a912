/*
 * Prints one numbered constant for each field of the form, in the order of the table, inside a
 * namespace named after the form.
 */
#include <sstream>

#include "tools/cpp_text.h"
#include "tools/outputs.h"

namespace tesk::tools {

std::string writeFieldKeys(const FormDescription& form) {
    std::ostringstream out;
    out << kGeneratedNotice << "#pragma once\n\n"
        << "#include \"rulesruntime/meta/field_key.h\"\n\n"
        << "namespace " << form.dataType.name << "::keys {\n\n"
        << "using vestrarules_54_0::FieldKey;\n\n";
    // Groups take no number: a field, a group and another field give 0 and 1.
    int number = 0;
    for (const Element& element : form.elements) {
        if (element.isField()) {
            out << "/// " << element.caption << " (" << element.path << ")\n"
                << "inline constexpr FieldKey " << element.uniqueName << "{" << number++ << "};\n";
        }
    }
    out << "\n}  // namespace " << form.dataType.name << "::keys\n";
    return out.str();
}

}  // namespace tesk::tools
