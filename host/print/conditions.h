// The conditions that a template may name: the engine's own four, and those that the plug-in has registered.
// The caller owns what is created; one thread uses it.
#pragma once

#include <memory>

#include "host/print/xml_node.h"
#include "hostapi/print/conditional_assignment_predicate.h"

namespace tesk::host {

using Condition = print2::formatting::finder::FormatConditionalAssignmentPredicate;

/// The object of the class that an attribute of the element names. Rejects the element if there is none in that role.
template <typename Role>
std::unique_ptr<Role> createObject(const print2::ObjectFactory& factory, const XmlNode& element,
                                   std::string_view attribute) {
    std::unique_ptr<Role> object = factory.newInstance<Role>(element.get(attribute));
    if (!object) {
        element.reject("names the unknown class '" + std::string(element.get(attribute)) + "'");
    }
    return object;
}

/// The engine's conditions take `negiert`, and besides:
///  - "Bedingung_istWahr": nothing;
///  - "Bedingung_istGesetzt": `varname`, a variable that must not be empty;
///  - "Bedingung_variablenWert": `varname` and the `varstringwert` that it must have;
///  - "Bedingung_arithmetisch": whole numbers `wert1` and `wert2`, and the `operation` "kleiner", "gleich", "groesser".
std::unique_ptr<Condition> createCondition(const print2::ObjectFactory& factory, const XmlNode& bedingung);

}  // namespace tesk::host
