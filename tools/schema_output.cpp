/*
 * Prints the schema in three passes over the form: the root element with its type, a complex type
 * for each group, and the types of the values. Elements refer to their types by name, so the
 * passes must agree on `typeNameOf` and on each format's `schemaType`. Nearly all tags go through
 * `node`, which takes the content as a callback, so that the nesting of the calls mirrors the
 * nesting of the XML.
 */
#include <functional>
#include <initializer_list>
#include <set>
#include <utility>

#include "tools/outputs.h"
#include "util/text.h"
#include "util/xml/xml_stream_writer.h"

namespace tesk::tools {
namespace {

/// The attributes that the payload reader accepts on every element below the root.
constexpr std::string_view kElementAttributes = "ElementAttribute";

// One restriction of a simple type. An empty value means that it does not apply, and `facetsOf`
// removes it.
struct Facet {
    std::string_view name;
    std::string value;
};

/// The restrictions on a value of the format. A number's length counts only where it is enforced.
std::vector<Facet> facetsOf(const Format& format) {
    const Section& section = format.section;
    const std::string type = section.textOf("type");
    const bool isNumber = type == "Zahl";
    std::string minLength = section.textOf(isNumber ? "minLaengePruefung" : "minLaenge");
    // `schemaPattern` takes precedence over `muster` whenever the section has it.
    std::string pattern = section.textOf(section.find("schemaPattern") != nullptr ? "schemaPattern" : "muster");
    // A string without a minimum length needs at least one character, so an empty element is not
    // valid.
    if (type == "String" && minLength.empty()) {
        minLength = "1";
    }
    // Unless line breaks are allowed, a string without a pattern gets one that excludes carriage
    // return and line feed.
    if (type == "String" && pattern.empty() && section.textOf("zeilenumbruchErlaubt") != "true") {
        pattern = R"([^\r\n]*)";
    }

    std::vector<Facet> facets = {{"xs:minLength", minLength},
                                 {"xs:maxLength", section.textOf(isNumber ? "maxLaengePruefung" : "maxLaenge")},
                                 {"xs:pattern", pattern},
                                 {"xs:enumeration", section.textOf("wahrWert")},
                                 {"xs:enumeration", section.textOf("falschWert")}};
    for (const EnumerationValue& value : format.values) {
        facets.push_back({"xs:enumeration", value.value});
    }
    std::erase_if(facets, [](const Facet& facet) { return facet.value.empty(); });
    return facets;
}

// Drops the leading slash and joins the rest: "/A/B" becomes "A_B_CType". Using the whole path
// keeps groups of the same name in different places apart.
std::string typeNameOf(const Element& group) {
    return util::utf8str::replaceAll(group.path.substr(1), "/", "_") + "_CType";
}

class SchemaWriter {
public:
    explicit SchemaWriter(const FormDescription& form) : form_(form) {}

    // Callable only on an rvalue, since it moves the text out and leaves the writer used up.
    std::string write() && {
        xml_.writeStartDocument();
        writeComment("Schema automatisch generiert von VestraRules " + setting("generatorVersion"));
        writeComment("Schema entsprechend eXML-Spezifikation Version " + setting("eXMLSchemaSpecificationVersion"));
        writeComment(setting("datenart") + " - " + setting("appVersion") + " - " + setting("version"));
        // The one namespace is bound twice: as the default for type references, and as `form` for
        // the XPath expressions, where a name without a prefix would mean no namespace.
        node("xs:schema",
             {{"xmlns:xs", "http://www.w3.org/2001/XMLSchema"},
              {"xmlns", setting("dvlNamespace")},
              {"xmlns:form", setting("dvlNamespace")},
              {"targetNamespace", setting("dvlNamespace")},
              {"elementFormDefault", "qualified"},
              {"attributeFormDefault", "unqualified"}},
             [this] {
                 writeRoot();
                 writeGroupTypes();
                 writeValueTypes();
             });
        return std::move(text_) + "\r\n";
    }

private:
    using Attributes = std::initializer_list<std::pair<std::string_view, std::string_view>>;

    const std::string& setting(std::string_view key) const { return form_.dataType.require(key).value; }

    void writeComment(const std::string& text) { xml_.writeRaw("\r\n<!-- " + text + " -->"); }

    // Attributes are views, often into temporaries of the calling expression, which live until the
    // call ends; they must not be kept longer. Without content, the attributes are added after
    // `writeElement`, so this relies on the writer still accepting them at that point.
    void node(std::string_view name, Attributes attributes, const std::function<void()>& writeContent = {}) {
        if (writeContent) {
            xml_.writeStartElement(name);
        } else {
            xml_.writeElement(name, "");
        }
        for (const auto& [attribute, value] : attributes) {
            xml_.writeAttribute(attribute, value);
        }
        if (writeContent) {
            writeContent();
            xml_.writeEndElement();
        }
    }

    void writeOptionalAttributes(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            node("xs:attribute", {{"name", name}, {"type", "xs:string"}});
        }
    }

    void writeRoot() {
        const std::string& name = setting("eXMLRootElementName");
        const std::string type = name + "_CType";
        node("xs:element", {{"name", name}, {"type", type}}, [this] {
            for (const Element* part : form_.formParts()) {
                writeUniqueness(*part);
            }
        });
        node("xs:complexType", {{"name", type}}, [this] {
            writeSequence(form_.formParts());
            node("xs:attribute",
                 {{"name", "version"}, {"type", "xs:string"}, {"use", "required"}, {"fixed", setting("appVersion")}});
            writeOptionalAttributes({"art", "rabeId", "verifikationsId"});
        });
        node("xs:attributeGroup", {{"name", kElementAttributes}}, [this] {
            writeOptionalAttributes({"alias", "referenzId"});
        });
    }

    // The selector is relative to the element that holds the constraint, here the root, so this
    // suits only direct children of the root. With several index fields their combination must be
    // unique, not each value.
    void writeUniqueness(const Element& group) {
        const std::vector<const Element*> indexFields = form_.indexFieldsOf(group);
        if (indexFields.empty()) {
            return;
        }
        node("xs:unique", {{"name", typeNameOf(group) + "_Index"}}, [&] {
            node("xs:selector", {{"xpath", "form:" + group.name}});
            for (const Element* field : indexFields) {
                node("xs:field", {{"xpath", "form:" + field->name}});
            }
        });
    }

    void writeSequence(const std::vector<const Element*>& elements) {
        node("xs:sequence", {}, [&] {
            for (const Element* element : elements) {
                // Transient elements are not declared, though `writeGroupTypes` still writes a
                // type for a transient group.
                if (!element->isTransient) {
                    writeDeclaration(*element);
                }
            }
        });
    }

    void writeDeclaration(const Element& element) {
        node("xs:element",
             {{"name", element.name},
              {"type", element.isField() ? form_.formatOf(element).schemaType : typeNameOf(element)},
              {"minOccurs", element.isMandatory ? "1" : "0"},
              {"maxOccurs", std::to_string(element.maxOccurs)}},
             [&] { node("xs:annotation", {}, [&] { xml_.writeElement("xs:documentation", element.caption); }); });
    }

    // Goes over all elements and not just the form parts, so nested groups get a type at the top
    // level too, where `writeDeclaration` refers to it by name.
    void writeGroupTypes() {
        for (const Element& element : form_.elements) {
            if (!element.isField()) {
                node("xs:complexType", {{"name", typeNameOf(element)}}, [&] {
                    writeSequence(form_.childrenOf(element));
                    node("xs:attributeGroup", {{"ref", kElementAttributes}});
                });
            }
        }
    }

    /// Formats that differ only in what a schema does not say, such as a greatest amount, share their type.
    void writeValueTypes() {
        std::set<std::string> written;
        for (const Format& format : form_.formats) {
            // `insert` succeeds only for a new name, so of several formats with one schema type
            // the first decides the facets.
            if (written.insert(format.schemaType).second) {
                writeValueType(format);
            }
        }
    }

    // Writes two types, as a simple type can hold facets but no attributes: the one ending in
    // `_Wert` restricts the text, and the complex type around it adds the common attributes.
    void writeValueType(const Format& format) {
        const std::string valueType = format.schemaType + "_Wert";
        node("xs:simpleType", {{"name", valueType}}, [&] {
            node("xs:restriction", {{"base", "xs:string"}}, [&] {
                for (const Facet& facet : facetsOf(format)) {
                    node(facet.name, {{"value", facet.value}});
                }
            });
        });
        node("xs:complexType", {{"name", format.schemaType}}, [&] {
            node("xs:simpleContent", {}, [&] {
                node("xs:extension", {{"base", valueType}}, [&] {
                    node("xs:attributeGroup", {{"ref", kElementAttributes}});
                });
            });
        });
    }

    const FormDescription& form_;
    std::string text_;
    util::xml::XmlStreamWriter xml_{text_, "UTF-8", true};
};

}  // namespace

std::string writeSchema(const FormDescription& form) {
    return SchemaWriter(form).write();
}

}  // namespace tesk::tools
