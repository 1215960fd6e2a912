/*
 * Turns field values into the text of a payload. The public write checks its arguments, builds an
 * entity tree and hands its root to a helper made for that one call. The helper walks the tree
 * depth first and collects two texts, the body and the attachments. Attributes of the outermost
 * elements are inserted after the walk, and the attachments are then appended to the body.
 */
#include "rulesruntime/exml/exml_writer.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include "rulesruntime/exml/entity_tree.h"
#include "rulesruntime/formal/escape_xml.h"
#include "rulesruntime/meta/meta_datenart.h"

namespace vestrarules_54_0 {
namespace {

constexpr std::string_view kAnhaenge = "Anhaenge";

std::string_view nameOf(const Entity& entity) {
    return letzterPfadteil(entity.getElement().path);
}

std::string attribute(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + escapeXml(value) + "\"";
}

std::string attributeIfSet(std::string_view name, std::string_view value) {
    return value.empty() ? std::string() : attribute(name, value);
}

// The text must begin with a start tag. Given ` version="1"`, `<A><B>` becomes `<A
// version="1"><B>`; the leading blank comes from attribute().
void addToFirstTag(std::string& text, const std::string& attributes) {
    text.insert(text.find('>'), attributes);
}

/// The state of one write.
class EXMLWriterInternal {
public:
    EXMLWriterInternal(const MetaDatenartBeschreibung& datenart, bool escapeValues)
        : datenart_(datenart), escapeValues_(escapeValues) {}

    // Works on an expiring object only, because it empties the tree and moves the result out of
    // body_.
    std::string write(Entity& root, const IRabeDaten* rabeDaten) && {
        // The walk has to come first: the steps below depend on whether body_ and attachments_
        // received text.
        root.takeChildren([this](Entity& formPart) { printFormPart(formPart); });

        const std::string namespaceAttribute = attributeIfSet("xmlns", datenart_.dvlNamespace);
        std::string rootAttributes = namespaceAttribute + attribute("version", datenart_.appVersion);
        if (rabeDaten != nullptr) {
            rootAttributes += attributeIfSet("rabeId", rabeDaten->getRabeId());
            rootAttributes += attributeIfSet("verifikationsId", rabeDaten->getVerifikationsId());
        }
        // The first printed form part serves as the root and carries the attributes. If nothing
        // was printed, the other branch still makes a root element to hold them.
        if (datenart_.eXMLRootGroupLevelAsRoot && !body_.empty()) {
            addToFirstTag(body_, rootAttributes);
        } else {
            const std::string rootName(datenart_.eXMLRootElementName);
            body_.insert(0, "<" + rootName + rootAttributes + ">").append("</" + rootName + ">");
        }

        if (!attachments_.empty()) {
            addToFirstTag(attachments_,
                          (nestsAttachments() ? attribute("xmlns", datenart_.anhaengeNamespace) : namespaceAttribute)
                              + attribute("version", datenart_.anhaengeVersion));
        }
        // The attachments follow the body's last end tag, so the result can have several top-level
        // elements. The reader parses such a text only with wrapInNutzdaten set.
        return std::move(body_.append(attachments_));
    }

private:
    /// Later schemas give attachments a namespace of their own, and the form models them one level deeper.
    bool nestsAttachments() const {
        // An empty version counts as an early schema, like "1.8"; every other text gives true.
        const std::string_view schema = datenart_.eXMLSchemaSpecificationVersion;
        return !schema.empty() && schema != "1.8";
    }

    void printFormPart(Entity& formPart) {
        if (nameOf(formPart) != kAnhaenge) {
            print(formPart, nameOf(formPart), body_);
        } else if (nestsAttachments()) {
            printInnerAttachments(formPart);
        } else {
            // With the root group as root, the attachments go out under the root element's name
            // instead of their own.
            print(formPart, datenart_.eXMLRootGroupLevelAsRoot ? datenart_.eXMLRootElementName : kAnhaenge,
                  attachments_);
        }
    }

    void printInnerAttachments(Entity& formPart) {
        bool printed = false;
        formPart.takeChildren([&](Entity& child) {
            std::string dropped;
            // The exchange runs only when the name matches, so a differently named child does not
            // use up the single place. Later namesakes and other children are printed into a
            // string that is thrown away, which still takes their content from the tree.
            const bool wanted = nameOf(child) == kAnhaenge && !std::exchange(printed, true);
            print(child, nameOf(child), wanted ? attachments_ : dropped);
        });
    }

    // Takes the name separately because a caller may replace the element's own. A group A with a
    // field B of value x gives `<A><B>x</B></A>`, and a group without children gives `<A></A>`.
    void print(Entity& entity, std::string_view name, std::string& output) const {
        (output += '<') += name;
        if (entity.getElement().isField) {
            const Entity::Value& value = entity.takeValue();
            (output += attributeIfSet("referenzId", value.referenzId)) += '>';
            // With escaping off, the value must already be well-formed XML content. The referenzId
            // above is escaped in either case.
            output += escapeValues_ ? escapeXml(value.text) : value.text;
        } else {
            output += '>';
            entity.takeChildren([this, &output](Entity& child) { print(child, nameOf(child), output); });
        }
        output.append("</").append(name) += '>';
    }

    const MetaDatenartBeschreibung& datenart_;
    bool escapeValues_;
    std::string body_;
    std::string attachments_;
};

}  // namespace

EXMLWriter::EXMLWriter(const IMetaDatenartVZApp& meta) : meta_(meta) {
    if (!meta.getBeschreibung().z47dv) {
        throw std::invalid_argument("The given IMetaDatenartVZApp must not correspond to an H model.");
    }
}

std::string EXMLWriter::write(const IDaten& daten, const ZusatzDaten* zusatzDaten, const IRabeDaten* rabeDaten,
                              const XMLWriterModus& parameter, ILogger& /*logger*/) const {
    if (zusatzDaten != nullptr && !zusatzDaten->empty()) {
        throw std::invalid_argument("The parameter 'zusatzDaten' must be empty or null.");
    }
    if (!parameter.vorsatz.empty()) {
        throw std::invalid_argument("The parameter 'vorsatz' inside the parameter 'parameter' must be empty.");
    }
    const MetaDatenartBeschreibung& datenart = meta_.getBeschreibung();
    // Without the annotation the data is treated as absent. Tree and root attributes get the same
    // pointer, so they agree on this.
    const IRabeDaten* const writtenRabe = findAnnotation(datenart.annotations, "RABE_DV") ? rabeDaten : nullptr;
    EntityTree tree(meta_.getValidierung(), daten, writtenRabe);
    return EXMLWriterInternal(datenart, parameter.escapeValues).write(tree.getRoot(), writtenRabe);
}

}  // namespace vestrarules_54_0
