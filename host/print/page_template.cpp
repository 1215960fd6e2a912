/*
 * Reads a print template from XML into a `PageTemplate`. The layouts are read first, since outputs
 * and nodes of the run refer to them, and the run comes last. `readRun` goes through it depth
 * first and numbers the fields as it meets them, so that the fields below a node form one unbroken
 * range that ends at its `fieldsEnd`. Faults go to `reject` on the element concerned, and the code
 * after it relies on its not returning.
 */
#include "host/print/page_template.h"

#include <algorithm>
#include <array>

#include "util/concat.h"
#include "util/conversion.h"
#include "util/text.h"

namespace tesk::host {

using print2::IteratorAttendant;
using print2::ObjectFactory;
using util::concat;
using Kind = RunNode::Kind;

namespace {

/// The stand-in is a client, not a server.
constexpr std::string_view kClient = "swhersteller";
constexpr std::string_view kRendererClass = "FormatTemplateRendererIndexed";

struct RunElement {
    std::string_view name;
    Kind kind;
    std::string_view namingAttribute;
};

// Gives each element allowed in the run its kind and the attribute that names the node. The root
// `laufdaten` is read as a plain block, so that one function handles the whole tree.
constexpr std::array kRunElements = {
    RunElement{"laufdaten", Kind::Block, ""},
    RunElement{"vordruck", Kind::Vordruck, "name"},
    RunElement{"block", Kind::Block, ""},
    RunElement{"wiederholungsblock", Kind::Repetition, "kontext"},
    RunElement{"statischerinhalt", Kind::StaticText, ""},
    RunElement{"feld", Kind::Field, "id"},
    RunElement{"vorlagentrigger", Kind::Trigger, ""},
};

bool isDefinition(const XmlNode& element) {
    return element.name == "variable" || element.name == "textvariable";
}

// A `variable` has its text in an attribute, a `textvariable` in its content; other children are
// passed over. The order is kept, and so are duplicates.
std::vector<Definition> readDefinitions(const XmlNode& parent) {
    std::vector<Definition> definitions;
    for (const XmlNode& element : parent.children) {
        if (isDefinition(element)) {
            definitions.push_back({std::string(element.get("varname")), element.name == "variable"
                                                                            ? std::string(element.get("varstringwert"))
                                                                            : element.text});
        }
    }
    return definitions;
}

// Of several definitions with the name the first counts; without one the result is empty.
std::string readVariable(const XmlNode& parent, std::string_view name) {
    const std::vector<Definition> definitions = readDefinitions(parent);
    const auto found = std::ranges::find(definitions, name, &Definition::name);
    return found != definitions.end() ? found->text : "";
}

// Empty text gives the fallback, while text that is no number rejects the element.
template <typename Integer>
Integer readNumber(const XmlNode& element, std::string_view text, Integer fallback) {
    const std::optional<Integer> number = text.empty() ? fallback : util::parseInteger<Integer>(text);
    if (!number) {
        element.reject(concat("has '", text, "' in place of a number"));
    }
    return *number;
}

template <typename Object>
Component<Object> readComponent(const XmlNode& element, const ObjectFactory& factory) {
    return {createObject<Object>(factory, element, "klassenname"), readDefinitions(element)};
}

// The renderer's own entry yields no attendant. Its list `benutzeKomponenten` decides which of the
// others are used and in which order, wherever they stand in the XML.
std::vector<Component<IteratorAttendant>> readAttendants(const XmlNode& konfiguration, const ObjectFactory& factory) {
    std::map<std::string_view, Component<IteratorAttendant>> components;
    std::string order;
    for (const XmlNode* komponente : konfiguration.all("komponente")) {
        if (komponente->get("klassenname") == kRendererClass) {
            order = readVariable(*komponente, "benutzeKomponenten");
        } else {
            // If a name occurs twice, the later component replaces the earlier one.
            components[komponente->get("name")] = readComponent<IteratorAttendant>(*komponente, factory);
        }
    }
    std::vector<Component<IteratorAttendant>> attendants;
    for (std::string_view rest = order; !rest.empty();) {
        const std::string_view name = util::utf8str::trim(util::utf8str::nextToken(rest, ","));
        // The component is taken out of the map, so a name listed twice is rejected like an
        // unknown one. Components that are not listed are destroyed with the map.
        auto component = components.extract(name);
        if (!component) {
            konfiguration.reject(concat("has no component '", name, "' to use"));
        }
        attendants.push_back(std::move(component.mapped()));
    }
    return attendants;
}

PageOutput readOutput(const XmlNode& ausgabe, const Layouts& layouts) {
    const std::string range = readVariable(ausgabe, "druckbereich");
    // `first` equals the whole range only if there is no dash. So "2" gives the pages 2 to 2,
    // "2-5" gives 2 to 5, "2-" has an empty end and runs to `SIZE_MAX`, and an empty range takes
    // in all pages.
    const auto [first, last] = util::utf8str::splitOnce("-", range);
    return {layouts.find(ausgabe), readNumber<std::size_t>(ausgabe, first, 1),
            readNumber<std::size_t>(ausgabe, first == range ? first : last, SIZE_MAX)};
}

/// The parser bounds the depth of the recursion.
RunNode readRun(const XmlNode& element, PageTemplate& page) {
    const auto* const known = std::ranges::find(kRunElements, element.name, &RunElement::name);
    if (known == kRunElements.end()) {
        element.reject("has no place in the run of the form");
    }
    RunNode node{.kind = known->kind,
                 .name = std::string(element.get(known->namingAttribute)),
                 .layout = page.layouts.find(element),
                 .variables = readDefinitions(element),
                 .givesWay = element.isSet("ersetzen")};
    if (node.kind == Kind::Field) {
        page.fieldPaths.push_back(node.name);
        for (const auto& [name, value] : element.attributes) {
            if (name != "id" && name != "vorlageRef") {
                node.variables.push_back({name, value});
            }
        }
    } else if (node.kind == Kind::Repetition) {
        // The slashes of the path give the level, but at least 1: "a/b" has level 1, "a/b/c" level
        // 2.
        node.level = std::max<std::size_t>(util::utf8str::countChar(node.name, "/"), 1);
        node.lastRow = readNumber(element, element.get("max"), node.lastRow);
    }
    const bool isLeaf = node.kind == Kind::Field || node.kind == Kind::StaticText || node.kind == Kind::Trigger;
    // Definitions have been read above. Other children of a leaf are ignored, whereas those of a
    // block must be in the table.
    for (const XmlNode& child : element.children) {
        if (!isLeaf && !isDefinition(child)) {
            node.children.push_back(readRun(child, page));
        }
    }
    // Set after the children, so that their fields count. If a first block has two fields and the
    // next has one, their ends are 2 and 3; a node without fields repeats the end before it.
    node.fieldsEnd = page.fieldPaths.size();
    return node;
}

}  // namespace

PageTemplate PageTemplate::read(std::string_view text, const ObjectFactory& factory) {
    const XmlNode root = parseXml(text);
    if (root.name != "teskprint" || root.all("laufdaten").empty()) {
        root.reject("is no <teskprint> with <laufdaten>");
    }
    PageTemplate page{.layouts = Layouts::read(root, factory)};
    for (const XmlNode* konfiguration : root.child("konfigurationen").all("konfiguration")) {
        // Configurations for other clients are read too, so a fault in one of them also rejects
        // the template. If several are for this client, the last counts.
        auto attendants = readAttendants(*konfiguration, factory);
        if (konfiguration->get("klienten") == kClient) {
            page.attendants = std::move(attendants);
        }
    }
    const XmlNode& fixierungen = root.child("fixierungen");
    for (const XmlNode* klasse : fixierungen.all("fixierungsklasse")) {
        page.fixations.push_back(readComponent<print2::FormatFixationExternalClass>(*klasse, factory));
    }
    page.globals = readDefinitions(fixierungen.child("globalevariablen"));
    for (const XmlNode* ausgabe : fixierungen.all("ausgabe")) {
        page.outputs.push_back(readOutput(*ausgabe, page.layouts));
    }
    page.run = readRun(root.child("laufdaten"), page);
    return page;
}

}  // namespace tesk::host
