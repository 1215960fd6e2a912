/*
 * Turns the parser's events into values. A start event reads the attributes and extends the path,
 * text is gathered in between, and the end event of an element without children stores the value
 * under its path and indices. The first element other than Nutzdaten is the root, whose attributes
 * supply the version and the art. Attribute problems are collected in the error list and reading
 * goes on, while paths beyond the limits are passed to refuse().
 */
#include "rulesruntime/exml/exml_nutzdaten_handler.h"

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>

#include "rulesruntime/logger.h"

namespace vestrarules_54_0 {
namespace {

using xercesc::Attributes;

constexpr XmlChStringView kNutzdaten = u"Nutzdaten";
constexpr XmlChStringView kAnhaenge = u"Anhaenge";
constexpr XmlChStringView kSchemaInstanceNamespace = u"http://www.w3.org/2001/XMLSchema-instance";

// A value is stored with its whole path and its indices, and an unknown one is also reported so. Many leaves below one
// long path would cost the product of the two, so paths that no form could have share an allowance. Both are in bytes.
constexpr std::size_t kMaxPlausiblePathSize = 256;
constexpr std::size_t kAllowanceForLongPaths = std::size_t{1} << 20;
// A form has a few thousand paths. Each further one costs a hundred times the bytes that it takes to write it.
constexpr std::size_t kMaxDifferentPaths = 250'000;

ReadingError versionNotSet() {
    return {"versionNotSet", "The version information for the model is not set."};
}

ReadingError invalidAttributesPresent() {
    return {"invalidAttributesPresent", "There are XML elements with additional invalid attributes."};
}

ReadingError anhaengeVersionNotSet() {
    return {"anhaengeVersionNotSet", "The version for the root group 'Anhaenge' is not set."};
}

// Attributes of the schema instance namespace are recognised by their URI, so their prefix does
// not matter.
bool isAllowedOnRoot(const Attributes& attributes, XMLSize_t index) {
    const XmlChStringView name = attributes.getQName(index);
    return name == u"version" || name == u"art" || name == u"rabeId" || name == u"verifikationsId"
           || attributes.getURI(index) == kSchemaInstanceNamespace;
}

std::string describeAddition(std::string_view path, IndexSpan indices) {
    std::string list;
    for (const std::int32_t index : indices) {
        list += (list.empty() ? "" : ",") + std::to_string(index);
    }
    return "Fuege Element '" + std::string(path) + "' mit Indices [" + list + "] und Wert hinzu.";
}

}  // namespace

// The pointer is null if the option is off or the context has no receiver, so later code needs one
// test for both. Whether debug output is on is asked once for the whole read.
EXMLNutzdatenHandler::EXMLNutzdatenHandler(const EXMLReaderOptions& options, const XMLReaderKontext& kontext,
                                           ILogger& logger, std::vector<ReadingError>& errors,
                                           UniversalStringTranscoder& transcoder)
    : options_(options),
      kontext_(kontext),
      logger_(logger),
      errors_(errors),
      transcoder_(transcoder),
      rabeDaten_(options.readRabeDaten ? kontext.rabeDaten : nullptr),
      debugEnabled_(logger.isDebugEnabled()),
      path_(transcoder) {}

void EXMLNutzdatenHandler::startElement(const XMLCh* /*uri*/, const XMLCh* localName, const XMLCh* /*qualifiedName*/,
                                        const Attributes& attributes) {
    checkDepth(++depth_);
    // Drops what stood between the start of the parent and this child, usually white space.
    text_.clear();
    const XmlChStringView name = localName;
    // The Nutzdaten element counts towards the depth but is not part of any path.
    if (name == kNutzdaten) {
        return;
    }
    // Stays true until an element ends, so at an end event it tells whether the element closing
    // had no child.
    elementOpen_ = true;
    // Cleared for each element, because readFieldAttributes() runs only if there are attributes; a
    // leaf without them would otherwise take over the ids of the element before.
    alias_.clear();
    referenzId_.clear();
    if (rootPending_) {
        startRoot(name, attributes);
        return;
    }
    if (name == kAnhaenge) {
        readAnhaengeAttributes(attributes);
    } else if (attributes.getLength() != 0) {
        readFieldAttributes(attributes);
    }
    path_.enter(name);
}

// The parser may deliver one text in several pieces, hence the appending. Text that follows a
// child element is ignored.
void EXMLNutzdatenHandler::characters(const XMLCh* text, XMLSize_t length) {
    if (elementOpen_) {
        text_.append(text, length);
    }
}

void EXMLNutzdatenHandler::endElement(const XMLCh* /*uri*/, const XMLCh* localName, const XMLCh* /*qualifiedName*/) {
    --depth_;
    // Comparing the first character spares most names the full comparison.
    if (*localName == kNutzdaten.front() && localName == kNutzdaten) {
        return;
    }
    // The path is empty here when the root closes without having been entered.
    if (!path_.empty()) {
        if (elementOpen_) {
            // Must come before leave(), which removes the path and index that the value is stored
            // under.
            endLeaf();
        }
        path_.leave();
    }
    // The parent now has a child, so its own end stores no value: of a group A that holds B, just
    // B is stored.
    elementOpen_ = false;
}

void EXMLNutzdatenHandler::warning(const xercesc::SAXParseException& problem) {
    if (logger_.isWarnEnabled()) {
        logger_.warn(transcoder_.toUtf8(problem.getMessage()));
    }
}

// The parser goes on after a recoverable error, which is logged but not added to the error list.
void EXMLNutzdatenHandler::error(const xercesc::SAXParseException& problem) {
    if (logger_.isErrorEnabled()) {
        logger_.error(transcoder_.toUtf8(problem.getMessage()));
    }
}

// Logs first and then ends the parse by throwing a copy of the problem.
void EXMLNutzdatenHandler::fatalError(const xercesc::SAXParseException& problem) {
    error(problem);
    throw problem;
}

void EXMLNutzdatenHandler::startRoot(XmlChStringView name, const Attributes& attributes) {
    rootPending_ = false;
    readRootAttributes(name, attributes);
    // Without this option the root stays off the path, and the paths begin with its children.
    if (!options_.rootGroupLevelAsRoot) {
        return;
    }
    // If Anhaenge is itself the root, its version serves both as that of the data and as that of
    // the attachments.
    if (name == kAnhaenge) {
        readAnhaengeAttributes(attributes);
    }
    const bool renamed = name != kAnhaenge && !options_.rootPathName.empty();
    path_.enter(renamed ? transcoder_.fromUtf8(options_.rootPathName) : XmlChString(name));
}

void EXMLNutzdatenHandler::readRootAttributes(XmlChStringView name, const Attributes& attributes) {
    const auto version = attribute(attributes, u"version");
    if (version) {
        kontext_.steuerungsInformation.setVersion(*version);
    }
    // A missing and an empty version are both reported, though an empty one has been set all the
    // same.
    if (!version || version->empty()) {
        errors_.push_back(versionNotSet());
    }

    const bool hasDefaultArt =
        !options_.defaultArt.empty() && (options_.rootGroupLevelAsRoot || !options_.defaultArtTrigger.empty());
    const std::string fallbackArt(hasDefaultArt ? options_.defaultArt : transcoder_.viewAsUtf8(name));
    // The attribute wins, even if it is empty; next comes the configured default where it applies,
    // and last the name of the root element.
    kontext_.steuerungsInformation.setArt(attribute(attributes, u"art").value_or(fallbackArt));

    if (rabeDaten_ != nullptr) {
        if (const auto id = attribute(attributes, u"rabeId"); id && !id->empty()) {
            rabeDaten_->setRabeId(*id);
        }
        if (const auto id = attribute(attributes, u"verifikationsId"); id && !id->empty()) {
            rabeDaten_->setVerifikationsId(*id);
        }
    }

    // One error is recorded, however many attributes are not allowed.
    for (XMLSize_t index = 0; index < attributes.getLength(); ++index) {
        if (!isAllowedOnRoot(attributes, index)) {
            errors_.push_back(invalidAttributesPresent());
            break;
        }
    }
}

// The version is taken over only if it is not empty and is the sole attribute.
void EXMLNutzdatenHandler::readAnhaengeAttributes(const Attributes& attributes) {
    const auto version = attribute(attributes, u"version");
    if (!version || version->empty()) {
        errors_.push_back(anhaengeVersionNotSet());
    } else if (attributes.getLength() > 1) {
        errors_.push_back(invalidAttributesPresent());
    } else {
        kontext_.steuerungsInformation.setAnhaengeVersion(*version);
    }
}

void EXMLNutzdatenHandler::readFieldAttributes(const Attributes& attributes) {
    const auto alias = attribute(attributes, u"alias");
    const auto referenzId = attribute(attributes, u"referenzId");
    // Compares the number of attributes with the number recognised: an alias beside an unknown
    // attribute makes 2 against 1, which is an error. The alias is kept nevertheless.
    if (attributes.getLength() > (alias ? 1U : 0U) + (referenzId ? 1U : 0U)) {
        errors_.push_back(invalidAttributesPresent());
    }
    alias_ = alias.value_or("");
    referenzId_ = referenzId.value_or("");
}

// An absent attribute gives nullopt and an empty one gives an empty string, a difference that the
// callers rely on.
std::optional<std::string> EXMLNutzdatenHandler::attribute(const Attributes& attributes, const XMLCh* name) {
    const XMLCh* const value = attributes.getValue(name);
    return value != nullptr ? std::optional(transcoder_.toUtf8(value)) : std::nullopt;
}

// Called for each leaf. A path of 250 bytes with three indices of 4 bytes comes to 262 and counts
// in full, while one of 240 bytes comes to 252 and counts nothing. The sum runs over the whole
// read.
void EXMLNutzdatenHandler::checkPathLimits() {
    const std::size_t size = path_.text().size() + path_.indices().size_bytes();
    longPathBytes_ += size > kMaxPlausiblePathSize ? size : 0;
    if (longPathBytes_ > kAllowanceForLongPaths) {
        refuse("Die Pfade der Elemente sind zu lang");
    }
    if (path_.pathCount() > kMaxDifferentPaths) {
        refuse("Die Nutzdaten enthalten zu viele verschiedene Elemente");
    }
}

void EXMLNutzdatenHandler::endLeaf() {
    // Checked before the value is stored, so a leaf beyond the limits is caught first.
    checkPathLimits();
    constexpr std::string_view kAnhaengePath = "/Anhaenge";
    const std::string_view path = path_.text();
    // The slash in the prefix keeps out names that merely begin with Anhaenge.
    if (path == kAnhaengePath || path.starts_with("/Anhaenge/")) {
        // After their first version, the form models attachments one level deeper than the payload has them.
        const std::string_view version = kontext_.steuerungsInformation.getAnhaengeVersion();
        if (!version.empty() && version != "1") {
            // The extra layer gets index 1 after that of the outer group: "/Anhaenge/X" with the
            // indices 1 and 3 becomes "/Anhaenge/Anhaenge/X" with 1, 1 and 3.
            IndexVector indices{path_.indices().front(), 1};
            indices.append(path_.indices().subspan(1));
            addValue(RtExternalIdentifier(std::string(kAnhaengePath).append(path), indices));
            return;
        }
    }
    addValue(IdentifierView(path, path_.indices()));
}

void EXMLNutzdatenHandler::addValue(const IIdentifier& identifier) {
    // The message names the path and indices but not the value.
    if (debugEnabled_) {
        logger_.debug(describeAddition(identifier.getPath(), identifier.getIndices().first(path_.indices().size())));
    }
    // An element without text is stored too, with an empty value. Alias and ReferenzID go under
    // the same identifier, so they can be matched to it.
    kontext_.daten.addWert(identifier, transcoder_.viewAsUtf8(text_));
    if (!alias_.empty() && kontext_.aliasDaten != nullptr) {
        kontext_.aliasDaten->addWert(identifier, alias_);
    }
    if (!referenzId_.empty() && rabeDaten_ != nullptr) {
        rabeDaten_->setReferenzId(identifier, referenzId_);
    }
}

}  // namespace vestrarules_54_0
