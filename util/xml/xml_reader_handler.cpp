/*
 * Drives the parser one piece at a time and turns its events into recorded matches and rewritten
 * content. A start tag either opens an element, which the matchers enter and the state's stack of
 * open elements keeps, or begins a subtree that is only counted until its end tag. The end tag of
 * an opened element records it, leaves the matchers and pops the stack. As that stack belongs to
 * the state, a later handler can go on where this one stopped.
 */
#include "util/xml/xml_reader_handler.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>

namespace tesk::util::xml {
namespace {

// Gives 1 for the first child of a name and 2 for the next. The lookup works on the view, so a
// string is built only for a name that is new under this parent.
std::int32_t countChild(OpenElement& parent, XmlChStringView localName) {
    auto count = parent.childCounts.find(localName);
    if (count == parent.childCounts.end()) {
        count = parent.childCounts.emplace(localName, 0).first;
    }
    return ++count->second;
}

/// Takes the next attribute value off a start tag that the parser has accepted, where quotes enclose nothing else.
std::optional<std::string_view> takeAttributeValue(std::string_view& tag) {
    const std::size_t open = tag.find_first_of("\"'");
    // Only the kind of quote that opened the value can close it: in a="x'y" the value is x'y.
    const std::size_t close = open != std::string_view::npos ? tag.find(tag[open], open + 1) : open;
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view value = tag.substr(open + 1, close - open - 1);
    tag.remove_prefix(close + 1);
    return value;
}

}  // namespace

// The stop path is added before the loop, which enters the elements left open by an earlier read
// again, with their stored positions, so that the matchers stand where the parser does.
XmlReaderHandler::XmlReaderHandler(XmlReaderState& state, const XPathQuery& root, std::string_view stopPath,
                                   XmlRewriter* rewriter)
    : state_(state),
      rewriter_(rewriter),
      queries_(state.transcoder()),
      stopPath_(state.transcoder()),
      recorder_(root, queries_) {
    stopPath_.add(stopPath);
    for (const OpenElement& element : state_.openElements()) {
        enter(element.localName, element.position);
    }
}

void XmlReaderHandler::parse() {
    state_.begin(*this);
    while (state_.hasMoreToParse() && !stopRequested_) {
        if (skippedDepth_ == 0) {
            // Taken before the piece is parsed: in the callbacks this is where the markup begins,
            // while offset() already tells where it ends.
            markupStart_ = state_.offset();
        }
        state_.parseNext();
    }
}

void XmlReaderHandler::startPrefixMapping(const XMLCh* prefix, const XMLCh* uri) {
    // Counts declarations in skipped elements too, because endPrefixMapping subtracts them without
    // asking where they were made.
    checkNamespaces(++state_.namespacesInScope());
    if (skippedDepth_ == 0) {
        pendingNamespaces_[transcodeToUtf8(prefix, state_.transcoder())] = transcodeToUtf8(uri, state_.transcoder());
    }
}

void XmlReaderHandler::endPrefixMapping(const XMLCh* /*prefix*/) {
    --state_.namespacesInScope();
}

void XmlReaderHandler::startElement(const XMLCh* /*uri*/, const XMLCh* localName, const XMLCh* /*qualifiedName*/,
                                    const xercesc::Attributes& attributes) {
    // With three open and two skipped elements, the new one is at depth 6.
    checkDepth(state_.openElements().size() + skippedDepth_ + 1);
    if (skippedDepth_ != 0) {
        ++skippedDepth_;
    } else {
        openElement(localName, attributes);
    }
}

void XmlReaderHandler::endElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* qualifiedName) {
    if (skippedDepth_ != 0) {
        --skippedDepth_;
    } else {
        closeElement(qualifiedName);
    }
}

// After the root element, the parser takes a zero byte or an incomplete character for the end of the document.
void XmlReaderHandler::endDocument() {
    if (state_.offset() < state_.document().size()) {
        refuse("Ungueltige Zeichen nach dem Ende des Dokuments");
    }
}

void XmlReaderHandler::fatalError(const xercesc::SAXParseException& error) {
    throw error;
}

void XmlReaderHandler::openElement(XmlChStringView localName, const xercesc::Attributes& attributes) {
    auto& openElements = state_.openElements();
    // Counted before the element can be skipped: among the children b, c, b the last has position
    // 2 even if the first b was skipped.
    const std::int32_t position = openElements.empty() ? 1 : countChild(openElements.back(), localName);
    // Emptied even if the element is skipped, or the next one would seem to have made these
    // declarations.
    NamespaceDeclarations namespaces = std::exchange(pendingNamespaces_, {});
    enter(localName, position);
    if (queries_.isDeadEnd() && stopPath_.isDeadEnd() && (rewriter_ == nullptr || rewriter_->isDeadEnd())) {
        // Balances the enter above. The element is not put on the stack, so its end tag must find
        // skippedDepth_ at 1 and never reach closeElement.
        leave({}, nullptr);
        skippedDepth_ = 1;
        return;
    }

    openElements.push_back({.localName = XmlChString(localName),
                            .position = position,
                            .tagStart = markupStart_,
                            .contentStart = state_.offset()});
    if (!namespaces.empty()) {
        openElements.back().namespaces = std::make_shared<const NamespaceDeclarations>(std::move(namespaces));
    }
    if (stopPath_.matches().empty()) {
        matchAttributes(openElements.back(), attributes);
    } else {
        stopRequested_ = true;
    }
}

void XmlReaderHandler::closeElement(const XMLCh* qualifiedName) {
    const OpenElement& element = state_.openElements().back();
    // An empty-element tag begins before its content does.
    const std::size_t contentEnd = std::max(element.contentStart, markupStart_);
    // An element at offset 10 with a 3-byte start tag, 1 byte of content and a 4-byte end tag has
    // its inner range at 13 to 14 and its outer at 10 to 18. For a 4-byte empty-element tag at 10,
    // both ends of the inner range are 14.
    const XmlMatch match{.inner = state_.document().substr(element.contentStart, contentEnd - element.contentStart),
                         .outer = state_.document().substr(element.tagStart, state_.offset() - element.tagStart),
                         .namespaces = element.namespaces};
    record(match);
    leave(match, qualifiedName);
    // Comes last, because `element` refers to the entry that is removed.
    state_.openElements().pop_back();
}

void XmlReaderHandler::enter(XmlChStringView localName, std::int32_t position) {
    queries_.enterElement(localName, position);
    stopPath_.enterElement(localName, position);
    if (rewriter_ != nullptr) {
        rewriter_->enterElement(localName, position);
    }
}

void XmlReaderHandler::leave(const XmlMatch& element, const XMLCh* qualifiedName) {
    queries_.leave();
    stopPath_.leave();
    if (rewriter_ != nullptr) {
        rewriter_->leaveElement(element, qualifiedName);
    }
}

// Pairs the parser's attribute list with the quoted values in the tag's source text, step by step.
// This relies on the list following the source order and including the namespace declarations, for
// which XmlReaderState sets the prefixes feature.
void XmlReaderHandler::matchAttributes(const OpenElement& element, const xercesc::Attributes& attributes) {
    std::string_view tag = state_.document().substr(element.tagStart, element.contentStart - element.tagStart);
    for (XMLSize_t index = 0; index < attributes.getLength() && !stopRequested_; ++index) {
        // The defaults of a DTD come last and have no text in the tag.
        const auto value = takeAttributeValue(tag);
        if (!value) {
            return;
        }
        // Only the queries see attributes; the stop path and the rewriter are matched against
        // elements alone.
        queries_.enterAttribute(attributes.getLocalName(index));
        record({.inner = *value, .outer = state_.document().substr(0, 0), .namespaces = element.namespaces});
        queries_.leave();
    }
}

void XmlReaderHandler::record(const XmlMatch& match) {
    if (recorder_.record(match) && recorder_.isSatisfied()) {
        stopRequested_ = true;
    }
}

}  // namespace tesk::util::xml
