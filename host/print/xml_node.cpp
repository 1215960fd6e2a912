/*
 * Builds a tree of elements from the events of a guarded SAX parser and offers lookups on it.
 * parseXml runs a TreeBuilder, which collects the nodes and gives up the root at the end. Parser
 * errors and complaints raised later through XmlNode::reject both go through rejectTemplate, so
 * they carry a line of the template in the same form.
 */
#include "host/print/xml_node.h"

#include <algorithm>
#include <new>
#include <utility>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "util/concat.h"
#include "util/tesk_exception.h"
#include "util/xml/guarded_parser.h"
#include "util/xml/xml_transcoder.h"

namespace tesk::host {

namespace {

[[noreturn]] void rejectTemplate(std::uint64_t line, std::string_view reason) {
    throw exception::TeskException(TESK_PRINT_INITIALISIERUNG_FEHLERHAFT,
                                   util::concat("print template, line ", std::to_string(line), ": ", reason));
}

// Keeps the path from the root to the current element in open_. A start tag pushes a node, text
// goes to the last one, and an end tag moves the node into its parent or, for the outermost, into
// root_. The root is moved out by parse, so a builder serves for one text.
class TreeBuilder final : public util::xml::GuardedHandler {
public:
    XmlNode parse(std::string_view text) {
        const auto parser = util::xml::makeGuardedParser(text);
        listenTo(*parser);
        try {
            // The source reads the bytes in place, so the text must stay valid until parse
            // returns.
            parser->parse(xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(text.data()), text.size(), ""));
        } catch (const xercesc::SAXParseException& error) {
            rejectTemplate(error.getLineNumber(), toUtf8(error.getMessage()));
        } catch (const xercesc::XMLException& error) {
            // This exception has no position of its own, so the line of the latest start tag
            // stands in, or 1 if there was none yet.
            rejectTemplate(line_, toUtf8(error.getMessage()));
        } catch (const util::xml::XmlReaderHandlerException& error) {
            rejectTemplate(line_, error.what());
        } catch (const xercesc::OutOfMemoryException&) {
            // Xerces-C does not derive this class from XMLException; as std::bad_alloc it reaches
            // the handlers for lack of memory.
            throw std::bad_alloc();
        }
        return std::move(root_);
    }

private:
    std::string toUtf8(util::xml::XmlChStringView text) { return util::xml::transcodeToUtf8(text, *transcoder_); }

    void setDocumentLocator(const xercesc::Locator* locator) override { locator_ = locator; }
    // Counts the mappings in scope at the moment, not those of the whole text, since
    // endPrefixMapping takes them off again.
    void startPrefixMapping(const XMLCh* /*prefix*/, const XMLCh* /*uri*/) override { checkNamespaces(++namespaces_); }
    void endPrefixMapping(const XMLCh* /*prefix*/) override { --namespaces_; }

    void startElement(const XMLCh* /*uri*/, const XMLCh* localName, const XMLCh* /*qualifiedName*/,
                      const xercesc::Attributes& attributes) override {
        // Set before the depth is checked, so that a rejection names this element's line.
        line_ = locator_->getLineNumber();
        checkDepth(open_.size() + 1);
        XmlNode& node = open_.emplace_back(XmlNode{.name = toUtf8(localName), .line = line_});
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
            // Attributes keep their prefix, whereas elements are stored under the local name.
            node.attributes.emplace(toUtf8(attributes.getQName(i)), toUtf8(attributes.getValue(i)));
        }
    }

    // SAX may deliver one text in several pieces, so they are appended. Text before and after a
    // child element is joined in the same string.
    void characters(const XMLCh* text, XMLSize_t length) override { open_.back().text += toUtf8({text, length}); }

    void endElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* /*qualifiedName*/) override {
        XmlNode node = std::move(open_.back());
        // The pop must come before the next line, where the last open node has to be the parent.
        // Children are attached as they close, which keeps siblings in document order.
        open_.pop_back();
        (open_.empty() ? root_ : open_.back().children.emplace_back()) = std::move(node);
    }

    std::unique_ptr<xercesc::XMLTranscoder> transcoder_ = util::xml::makeTranscoder("UTF-8");
    const xercesc::Locator* locator_ = nullptr;
    std::uint64_t line_ = 1;
    std::size_t namespaces_ = 0;
    std::vector<XmlNode> open_;
    XmlNode root_;
};

}  // namespace

std::string_view XmlNode::get(std::string_view attribute) const {
    const auto found = attributes.find(attribute);
    // A missing attribute and an empty one look alike here; has tells them apart. The view points
    // into this node.
    return found != attributes.end() ? found->second : std::string_view();
}

bool XmlNode::isSet(std::string_view attribute) const {
    return get(attribute) == "ja" || get(attribute) == "true";
}

const XmlNode& XmlNode::child(std::string_view childName) const {
    // One shared empty node stands for every missing child, so lookups can be chained without a
    // check. Its line is 0 and its name is empty.
    static const XmlNode none;
    const auto found = std::ranges::find(children, childName, &XmlNode::name);
    return found != children.end() ? *found : none;
}

std::vector<const XmlNode*> XmlNode::all(std::string_view childName) const {
    // The pointers lead into children and hold only while that vector is unchanged.
    std::vector<const XmlNode*> found;
    for (const XmlNode& node : children) {
        if (node.name == childName) {
            found.push_back(&node);
        }
    }
    return found;
}

void XmlNode::reject(std::string_view reason) const {
    rejectTemplate(line, util::concat("<", name, "> ", reason));
}

XmlNode parseXml(std::string_view text) {
    return TreeBuilder().parse(text);
}

}  // namespace tesk::host
