/*
 * Reads the layouts of a template from its XML tree and, while printing, picks the alternative to
 * draw. LayoutReader first maps the registered element names to drawing classes, then goes through
 * the layouts in document order and sorts their elements into flow, shapes, labels or settings
 * shared by the whole template. The order matters: column defaults, the body area and follow-on
 * layouts are available only to what is read after them. A value that does not fit is rejected
 * through the element that holds it.
 */
#include "host/print/layout.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "util/concat.h"

namespace tesk::host {

using util::concat;

namespace {

constexpr float kDefaultFontSize = 9;
constexpr float kLeastFontSize = 4;
constexpr float kDefaultPadding = 2.5F;
constexpr float kLeastBodyHeight = 100;

// A class added here also needs a branch in readDrawing, or, like XMLHaruDruckSpalte, a check in
// readTableRow.
constexpr std::array<std::string_view, 11> kDrawingClasses = {
    "XMLHaruDruckText",     "XMLHaruDruckTextFrei", "XMLHaruDruckZeile",      "XMLHaruLaufdatenbereich",
    "XMLHaruDruckRechteck", "XMLHaruDruckLinie",    "XMLHaruDruckTrennlinie", "XMLHaruErstelleDokument",
    "XMLHaruTabellenZeile", "XMLHaruDruckSpalte",   "XMLHaruDruckSpalteDef"};

[[noreturn]] void rejectValue(const XmlNode& element, std::string_view attribute) {
    element.reject(concat("cannot have '", element.get(attribute), "' as its ", attribute));
}

// The fallback is returned as it is, without a check against the limits. Widths and heights alike
// may be at most the page height.
float readLength(const XmlNode& element, std::string_view attribute, float fallback = 0, float least = 0) {
    if (!element.has(attribute)) {
        return fallback;
    }
    const std::string_view text = element.get(attribute);
    float length = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    const bool isOnPage = length >= least && length <= kPageHeight;
    // The whole text must be a number: "12.5" is read, "12pt" is rejected. A NaN fails both
    // comparisons above and is rejected as well.
    if (error != std::errc() || stop != text.data() + text.size() || !isOnPage) {
        rejectValue(element, attribute);
    }
    return length;
}

/// "#rrggbb"
std::optional<Colour> readColour(const XmlNode& element, std::string_view attribute) {
    if (!element.has(attribute)) {
        return std::nullopt;
    }
    const std::string_view text = element.get(attribute);
    const char* const end = text.data() + text.size();
    std::uint32_t rgb = 0;
    // The size is tested first, so that text[0] exists. Parsing must reach the end, so "#ff8000"
    // gives 0xff8000, while "#12345g" stops at the g and is rejected.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        rejectValue(element, attribute);
    }
    return static_cast<Colour>(rgb);
}

/// The words are in the order of the enumerators; the first one is the default.
template <typename Enum>
Enum readChoice(const XmlNode& element, std::string_view attribute, std::initializer_list<std::string_view> words) {
    const auto* const word = element.has(attribute) ? std::ranges::find(words, element.get(attribute)) : words.begin();
    if (word == words.end()) {
        rejectValue(element, attribute);
    }
    // The position is the enumerator's value: "rechts" in links, mitte, rechts gives 2. Reordering
    // an enumeration therefore means reordering its words.
    return static_cast<Enum>(word - words.begin());
}

Content readContent(const XmlNode& element) {
    // `inhalt` takes precedence if an element has both attributes.
    const bool isVariable = element.has("inhalt");
    return {std::string(element.get(isVariable ? "inhalt" : "text")), isVariable};
}

// The caller supplies the height because a rectangle, a line and the body area each read it in
// their own way.
Box readBox(const XmlNode& element, float height) {
    return {readLength(element, "x"), readLength(element, "y"), readLength(element, "breite"), height};
}

RowStyle readRowStyle(const XmlNode& element) {
    const float padding = readLength(element, "rand", kDefaultPadding);
    return {.paddingAbove = padding,
            .paddingBelow = padding,
            .background = readColour(element, "hintergrund"),
            .ruleAbove = readColour(element, "linieOben"),
            .ruleBelow = readColour(element, "linieUnten"),
            .keepsWithNext = element.isSet("zusammenhalten"),
            .keepsWithPrevious = element.isSet("beiVorigerHalten"),
            .joinsPrevious = element.isSet("anschliessen"),
            .isRunningTitle = element.isSet("kolumnentitel")};
}

class LayoutReader {
public:
    explicit LayoutReader(const print2::ObjectFactory& factory) : factory_(factory) {}

    // Callable only on an expiring reader, since it moves the layouts out at the end.
    Layouts read(const XmlNode& root) && {
        for (const XmlNode* registration : root.all("registrierklasse")) {
            const std::string_view name = registration->get("klassenname");
            if (std::ranges::find(kDrawingClasses, name) == kDrawingClasses.end()) {
                registration->reject(concat("names the unknown class '", name, "'"));
            }
            // Several element names may stand for one class; a name registered again takes the
            // later class. The stored view points into the template, which must last until reading
            // is done.
            classes_[std::string(registration->get("elementname"))] = name;
        }
        for (const XmlNode& element : root.child("formatvorlagen").children) {
            // The layout is read before it is inserted, so its `folgevorlage` can find neither
            // itself nor a later one. A repeated id fails to insert and is rejected.
            if (!layouts_.byId.emplace(element.get("id"), readLayout(element)).second) {
                rejectValue(element, "id");
            }
        }
        // Moving a std::map keeps its elements where they are, so the `next` pointers between
        // layouts stay valid.
        return std::move(layouts_);
    }

private:
    Layout readLayout(const XmlNode& element) {
        Layout layout{.next = layouts_.find(element, "folgevorlage")};
        // A plain `vorlage` is its own single alternative and keeps a null condition, which choose
        // takes as fulfilled.
        if (element.name == "vorlage") {
            layout.alternatives.push_back(readAlternative(element));
        }
        // Document order is kept, because choose stops at the first match.
        for (const XmlNode* alternative : element.child("alternativen").all("alternative")) {
            layout.alternatives.push_back(readAlternative(alternative->child("vorlage")));
            layout.alternatives.back().condition = createCondition(factory_, alternative->child("bedingung"));
        }
        return layout;
    }

    Alternative readAlternative(const XmlNode& vorlage) {
        Alternative alternative;
        for (const XmlNode& element : vorlage.children) {
            readDrawing(withColumnDefaults(element), alternative);
        }
        return alternative;
    }

    void readDrawing(const XmlNode& element, Alternative& alternative) {
        // An unregistered name yields an empty class here and so ends in the last branch, which
        // rejects the element.
        const std::string_view kind = classes_[element.name];
        // Read for all kinds, so a malformed `farbe` is rejected even on an element that draws
        // nothing.
        const Colour colour = readColour(element, "farbe").value_or(Colour::Black);
        if (kind == "XMLHaruTabellenZeile") {
            alternative.flow.emplace_back(readTableRow(element));
        } else if (kind == "XMLHaruDruckText") {
            alternative.flow.emplace_back(Row{readRowStyle(element), {readText(element)}});
        } else if (kind == "XMLHaruDruckTrennlinie") {
            // A separating line is a row without columns: just its upper rule and a little space,
            // tied to the row that follows.
            alternative.flow.emplace_back(Row{{.paddingBelow = 1, .ruleAbove = colour, .keepsWithNext = true}});
        } else if (kind == "XMLHaruDruckZeile") {
            alternative.flow.emplace_back(Gap{readLength(element, "hoehe"), element.isSet("neueSeite")});
        } else if (kind == "XMLHaruDruckTextFrei") {
            alternative.labels.push_back({readText(element), readLength(element, "y")});
        } else if (kind == "XMLHaruDruckRechteck") {
            alternative.shapes.push_back({readBox(element, readLength(element, "hoehe")), colour});
        } else if (kind == "XMLHaruDruckLinie") {
            alternative.shapes.push_back({readBox(element, readLength(element, "staerke", 1)), colour});
        } else if (kind == "XMLHaruLaufdatenbereich") {
            // Without `hoehe` the present height stays; a given one must be at least 100. Texts
            // read from here on take their default position and width from the new box, while
            // earlier ones keep theirs.
            layouts_.body = readBox(element, readLength(element, "hoehe", layouts_.body.height, kLeastBodyHeight));
        } else if (kind == "XMLHaruErstelleDokument") {
            layouts_.documentTitle = readContent(element);
        } else if (kind == "XMLHaruDruckSpalteDef") {
            // The element already carries the defaults of its own `spalte`, so one definition can
            // build on an earlier one. A repeated name replaces the definition for what follows.
            columns_[std::string(element.get("name"))] = element.attributes;
        } else {
            element.reject("is not registered as an element that can stand in a layout");
        }
    }

    Row readTableRow(const XmlNode& element) {
        Row row{readRowStyle(element)};
        for (const XmlNode& column : element.children) {
            if (classes_[column.name] != "XMLHaruDruckSpalte") {
                column.reject("is not registered as a column");
            }
            // readAlternative has filled in defaults for the row element only, so each column
            // needs its own here.
            row.columns.push_back(readText(withColumnDefaults(column)));
        }
        return row;
    }

    Text readText(const XmlNode& element) const {
        return {readContent(element),
                {.x = readLength(element, "x", layouts_.body.x),
                 .width = readLength(element, "breite", layouts_.body.width),
                 .alignment = readChoice<Alignment>(element, "ausrichtung", {"links", "mitte", "rechts"}),
                 .font = readChoice<Font>(element, "schrift", {"normal", "fett", "kursiv"}),
                 .size = readLength(element, "groesse", kDefaultFontSize, kLeastFontSize),
                 .colour = readColour(element, "farbe").value_or(Colour::Black)}};
    }

    // Works on a copy, as the template itself is const and must stay unchanged.
    XmlNode withColumnDefaults(XmlNode element) const {
        if (element.has("spalte")) {
            const auto column = columns_.find(element.get("spalte"));
            if (column == columns_.end()) {
                rejectValue(element, "spalte");
            }
            // insert leaves existing keys alone, so the element's own attributes win: with
            // `breite` 60 on the element and `breite` 80 and `schrift` fett in the column, the
            // result is 60 and fett.
            element.attributes.insert(column->second.begin(), column->second.end());
        }
        return element;
    }

    const print2::ObjectFactory& factory_;
    /// By element name.
    std::map<std::string, std::string_view> classes_;
    std::map<std::string, XmlNode::Attributes, std::less<>> columns_;
    Layouts layouts_;
};

}  // namespace

const Alternative* Layout::choose(print2::FormatState& state) const {
    // Conditions are evaluated in order and no further than the first that holds. An alternative
    // without a condition hides those after it.
    const auto chosen = std::ranges::find_if(alternatives, [&state](const Alternative& alternative) {
        return !alternative.condition || alternative.condition->evaluate(state);
    });
    return chosen != alternatives.end() ? &*chosen : nullptr;
}

Layouts Layouts::read(const XmlNode& root, const print2::ObjectFactory& factory) {
    return LayoutReader(factory).read(root);
}

const Layout* Layouts::find(const XmlNode& element, std::string_view attribute) const {
    if (!element.has(attribute)) {
        return nullptr;
    }
    const auto found = byId.find(element.get(attribute));
    if (found == byId.end()) {
        rejectValue(element, attribute);
    }
    // The pointer stays valid while the entry exists, even as further layouts are added to the
    // map.
    return &found->second;
}

}  // namespace tesk::host
