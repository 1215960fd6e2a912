/*
 * Looks up fields and groups by name, path or number in the meta data of the data type and passes
 * on what their records and form elements say. Lookups come in two kinds: some answer null, 0 or
 * an empty set for an unknown name, the others go through defined() or a check of their own and
 * throw std::invalid_argument. Nothing is cached here, so each answer follows from the tree and
 * the records at the time of the call.
 */
#include "rulesruntime/meta/meta_data_validierung_intern.h"

#include <stdexcept>

#include "rulesruntime/formal/formal_errors.h"

namespace vestrarules_54_0 {
namespace {

// Being [[noreturn]], it lets callers use the pointer after their null check without a further
// branch.
[[noreturn]] void throwNotDefined(std::string_view kind, std::string_view name) {
    throw std::invalid_argument(std::string(kind) + " <" + std::string(name) + "> in Regelmenge nicht definiert");
}

// Turns the result of a lookup that may be null into a reference. `kind` is the word that stands
// before the name in the error message.
template <class Entity>
const Entity& defined(const Entity* entity, std::string_view kind, std::string_view name) {
    if (entity == nullptr) {
        throwNotDefined(kind, name);
    }
    return *entity;
}

}  // namespace

// The presence of the annotation is enough; its text is not looked at.
bool MetaDataValidierungIntern::isZeichenpruefungAbgeschaltet() const {
    return findAnnotation(form_.annotations, "_kalox.z47.kernel.deactivateLegalCharCheck").has_value();
}

// Form parts without such a field are skipped, so positions in the result need not match those in
// getFormParts(): with three parts of which the second has none, the third part's name stands at
// index 1.
std::vector<std::string> MetaDataValidierungIntern::getUsbIndexFeldNamen() const {
    std::vector<std::string> names;
    for (const FormElement* part : getFormParts()) {
        const std::string_view path = meta_.getContainer(*part).getSatz().usbIndexFeld;
        if (!path.empty()) {
            names.emplace_back(letzterPfadteil(path));
        }
    }
    return names;
}

const FormElement* MetaDataValidierungIntern::findElement(std::string_view nameOrPath) const {
    return meta_.getTree().find(nameOrPath);
}

const FormElement& MetaDataValidierungIntern::getElement(std::string_view nameOrPath) const {
    return defined(findElement(nameOrPath), "Feld", nameOrPath);
}

// The number is the field's position among all fields, so a negative or too large one finds
// nothing and throws.
const FormElement& MetaDataValidierungIntern::getElement(FieldKey key) const {
    const MetaFeld* feld = meta_.getFeldNachNummer(key.number);
    if (feld == nullptr) {
        throwNotDefined("Feld", std::to_string(key.number));
    }
    return feld->getElement();
}

// The first character decides: a name with a leading slash is looked up only as a path, any other
// only as a unique name.
const IMetaFeld* MetaDataValidierungIntern::findMetaFeld(std::string_view name) const {
    return name.starts_with('/') ? meta_.getFeldNachPfad(name) : meta_.getFeldNachUniqueName(name);
}

const IMetaFeld& MetaDataValidierungIntern::getMetaFeld(std::string_view name) const {
    const IMetaFeld* feld = findMetaFeld(name);
    if (feld == nullptr) {
        throw std::invalid_argument("The set of fields does not contain <" + std::string(name) + ">.");
    }
    return *feld;
}

bool MetaDataValidierungIntern::existiertFeld(std::string_view uniqueName) const {
    return meta_.getFeldNachUniqueName(uniqueName) != nullptr;
}

// Fields are tried first, by unique name; whatever is not one must be the path of a group, or
// definedContainer() throws.
std::string_view MetaDataValidierungIntern::getPfadName(std::string_view uniqueNameOrPath) const {
    const MetaFeld* feld = meta_.getFeldNachUniqueName(uniqueNameOrPath);
    return feld != nullptr ? feld->getSatz().pfadName : definedContainer(uniqueNameOrPath).getSatz().pfadName;
}

std::int32_t MetaDataValidierungIntern::getFeldNummer(std::string_view uniqueName) const {
    return definedFeld(uniqueName).getKey().number;
}

// Goes back through the element to this form's own MetaFeld, which computes the limits. The
// argument must therefore be a field of this form.
IndexVector MetaDataValidierungIntern::getMaxIndices(const IMetaFeld& feld) const {
    return IndexVector(meta_.getFeld(feld.getElement()).computeMaxIndices());
}

IndexVector MetaDataValidierungIntern::getMaxIndicesFeld(std::string_view uniqueName) const {
    return getMaxIndices(definedFeld(uniqueName));
}

IndexVector MetaDataValidierungIntern::getMaxIndicesContainer(std::string_view path) const {
    return definedContainer(path).getElement().maxIndices;
}

// The tree also finds a field by its path. The comparison with the element's name rules that out,
// so a field's path gets kNone, while a group passes because its name is its path.
std::int32_t MetaDataValidierungIntern::getMaxUSB(std::string_view uniqueNameOrPath) const {
    const FormElement* element = findElement(uniqueNameOrPath);
    return element != nullptr && element->name == uniqueNameOrPath ? element->maxUsb : IndexCode::kNone;
}

std::int32_t MetaDataValidierungIntern::getMaxZeile(std::string_view uniqueName) const {
    const MetaFeld* feld = meta_.getFeldNachUniqueName(uniqueName);
    return feld != nullptr ? feld->getSatz().maxZeile : 0;
}

const std::vector<const IMetaFeld*>& MetaDataValidierungIntern::getIndexFelder(std::string_view path) const {
    return definedContainer(path).getIndexFelder();
}

bool MetaDataValidierungIntern::isIndexFeld(std::string_view uniqueName) const {
    const MetaFeld* feld = meta_.getFeldNachUniqueName(uniqueName);
    return feld != nullptr && feld->getSatz().indexField;
}

bool MetaDataValidierungIntern::isExplicitlyMandatory(std::string_view name) const {
    return getMetaFeld(name).getSatz().explicitlyMandatory;
}

// An explicit requirement takes precedence: a field that is both an index field and explicitly
// mandatory gets its own message, and just a plain index field gets the general one.
std::string MetaDataValidierungIntern::getPflichtfeldText(std::string_view name) const {
    const IMetaFeld& feld = getMetaFeld(name);
    if (feld.getSatz().indexField && !feld.getSatz().explicitlyMandatory) {
        return getFormalErrorText(RuntimeFormalErrorEnum::MandatoryField);
    }
    return boost::any_cast<std::string>(feld.getWert("CustomErrorMessageForRequired"));
}

const IFormatDefinition* MetaDataValidierungIntern::getFormatDefinition(std::string_view uniqueName) const {
    const MetaFeld* feld = meta_.getFeldNachUniqueName(uniqueName);
    return feld != nullptr ? feld->getElement().format : nullptr;
}

// A name that is both a field's and a group's appears once, since merge() leaves duplicates
// behind.
std::set<std::string> MetaDataValidierungIntern::getNamenUnterContainer(std::string_view path) const {
    std::set<std::string> names = getFeldNamen(path);
    names.merge(getKindContainer(path));
    return names;
}

const MetaFeld& MetaDataValidierungIntern::definedFeld(std::string_view uniqueName) const {
    return defined(meta_.getFeldNachUniqueName(uniqueName), "Feld", uniqueName);
}

const MetaContainer& MetaDataValidierungIntern::definedContainer(std::string_view path) const {
    return defined(meta_.getContainerNachPfad(path), "Container", path);
}

// Looks at direct children only, not at deeper levels. The set sorts the names, so the order of
// the form is lost.
std::set<std::string> MetaDataValidierungIntern::childNames(std::string_view path, bool ofFields) const {
    std::set<std::string> names;
    if (const MetaContainer* container = meta_.getContainerNachPfad(path)) {
        for (const FormElement* child : container->getElement().children) {
            if (child->isField == ofFields) {
                names.emplace(child->name);
            }
        }
    }
    return names;
}

}  // namespace vestrarules_54_0
