/*
 * Copies a skeleton line by line and replaces each line that holds a run instruction with
 * generated XML for one part of the form. The instruction is parsed into the part to print and two
 * sets of element names, then a writer walks the part's tree: a group becomes a block, usually
 * with a heading, and a field becomes a line with a layout and a text. One writer serves the whole
 * skeleton, so its block numbers carry on from one instruction to the next.
 */
#include <algorithm>
#include <set>
#include <utility>

#include "tools/outputs.h"
#include "util/concat.h"
#include "util/text.h"
#include "util/xml/xml_stream_writer.h"

namespace tesk::tools {
namespace {

using util::concat;

constexpr std::string_view kInstructionStart = "<?run ";
constexpr std::string_view kInstructionEnd = "?>";

// Deeper blocks still count their own level in `blockEbene_`, but their headings share the style
// of level 5.
constexpr std::size_t kDeepestHeadingLevel = 5;
/// The captions of the groups that hold the sums of one item list, and the total of a section.
constexpr std::string_view kSums = "Summen";
constexpr std::string_view kTotal = "Summe";

struct Instruction {
    const Element* part = nullptr;
    std::set<std::string> omitted;
    std::set<std::string> displayed;
};

// Reads words such as `/A`, `omit=B` and `display=C` in any order. If several paths are given, the
// last one counts. Each name must exist in the form, so a misspelt one fails instead of having no
// effect.
Instruction parseInstruction(const FormDescription& form, const Line& line) {
    Instruction instruction;
    for (const std::string& word : splitList(line.text, ' ')) {
        const auto [key, name] = util::utf8str::splitOnce("=", word);
        const bool isPath = word.starts_with('/');
        const auto element = isPath ? std::ranges::find(form.elements, word, &Element::path)
                                    : std::ranges::find(form.elements, name, &Element::name);
        if (element == form.elements.end()) {
            throw DescriptionError(line.where, "'" + word + "' names no element of the form");
        }
        if (isPath) {
            instruction.part = &*element;
        } else if (key == "omit" || key == "display") {
            (key == "omit" ? instruction.omitted : instruction.displayed).emplace(name);
        } else {
            throw DescriptionError(line.where, concat("unknown option '", key, "'"));
        }
    }
    if (instruction.part == nullptr) {
        throw DescriptionError(line.where, "the instruction names no part of the form");
    }
    return instruction;
}

class RunWriter {
public:
    explicit RunWriter(const FormDescription& form) : form_(form) {}

    // Hands over the text and leaves the buffer empty for the next instruction; the XML writer
    // goes on writing into the same string.
    std::string write(Instruction instruction) {
        instruction_ = std::move(instruction);
        writeBlock(*instruction_.part, 1);
        return std::exchange(text_, {});
    }

private:
    // A form part that repeats is no item list, as it has no parent. The test is whether a parent
    // is set, so a parent at position 0 counts.
    static bool isItemList(const Element& group) { return group.parent && group.maxOccurs > 1; }

    std::string typeOf(const Element& field) const { return form_.formatOf(field).section.textOf("type"); }

    /// Whether an item is just a name and an amount.
    static bool hasShortItems(const Element& list) { return list.children.size() == 2; }

    /// A group that is a single line of the form shows that line first, and its items below it.
    std::vector<const Element*> inPrintOrder(const Element& group) const {
        // The order changes only for a group of two children: an item list, then a group with one
        // child whose caption equals the group's own. Other groups keep the order of the table.
        std::vector<const Element*> children = form_.childrenOf(group);
        if (children.size() == 2 && isItemList(*children[0]) && children[1]->children.size() == 1
            && form_.childrenOf(*children[1]).front()->caption == group.caption) {
            std::ranges::reverse(children);
        }
        return children;
    }

    void writeBlock(const Element& group, std::size_t level) {
        const bool repeats = group.maxOccurs > 1;
        xml_.writeStartElement(repeats ? "wiederholungsblock" : "block");
        // The name uses the count before the increment and the uid the count after it: the first
        // block gets 1000 and 1, the second 1010 and 2. The order of these two calls therefore
        // matters.
        xml_.writeAttribute("name", std::to_string(1000 + 10 * blocks_));
        xml_.writeAttribute("uid", std::to_string(++blocks_));
        xml_.writeAttribute("vorlageRef", "blockEbene_" + std::to_string(level));
        if (repeats) {
            xml_.writeAttribute("kontext", group.path);
            xml_.writeAttribute("max", std::to_string(group.maxOccurs));
        }
        writeHeading(group, level);
        for (const Element* child : inPrintOrder(group)) {
            // Index fields are left to the heading. Omission goes by name, so it applies at every
            // depth of the run.
            if (child->isIndex || instruction_.omitted.contains(child->name)) {
                continue;
            }
            if (child->isField()) {
                writeField(*child, group);
            } else {
                writeBlock(*child, level + 1);
            }
        }
        xml_.writeEndElement();
    }

    /// Sums need none, nor does a lone line that begins with the same words.
    bool needsSubheading(const Element& group) const {
        const std::vector<const Element*> children = form_.childrenOf(group);
        const bool speaksForItself =
            children.size() == 1 && children[0]->isField() && children[0]->caption.starts_with(group.caption);
        return group.caption != kSums && group.caption != kTotal && !speaksForItself;
    }

    // An item list gets a numbering text with its path between `$#` and `$.`. Other groups at
    // levels 1 and 2 get a heading unless they are totals; from level 3 on `needsSubheading`
    // decides.
    void writeHeading(const Element& group, std::size_t level) {
        if (isItemList(group)) {
            writeStaticText(hasShortItems(group) ? "postenNummer" : "postenNummerMitAngaben",
                            concat("$#", group.path, "$."), false);
        } else if (level <= 2 ? group.caption != kTotal : needsSubheading(group)) {
            // Without a colon `find` gives `npos`, which `min` cuts to the length, so the addition
            // goes at the end. "X: Y" with the index field K becomes "X (K Nummer $K.Wert$): Y"; a
            // second field follows the first, since the colon has moved on.
            std::string heading = group.caption;
            for (const Element* key : form_.indexFieldsOf(group)) {
                // Right after the annex's short name, where the head of a page does not cut it off.
                heading.insert(std::min(heading.find(':'), heading.size()),
                               concat(" (", key->name, " Nummer $", key->name, ".Wert$)"));
            }
            writeStaticText("ueberschrift_" + std::to_string(std::min(level, kDeepestHeadingLevel)), heading,
                            level > 2);
        }
    }

    void writeStaticText(std::string_view layout, std::string_view text, bool givesWayToItsLine) {
        xml_.writeStartElement("statischerinhalt");
        xml_.writeAttribute("vorlageRef", layout);
        if (givesWayToItsLine) {
            xml_.writeAttribute("ersetzen", "true");
        }
        writeTextVariable("block.text", text);
        xml_.writeEndElement();
    }

    void writeField(const Element& field, const Element& group) {
        xml_.writeStartElement("feld");
        xml_.writeAttribute("id", field.path);
        xml_.writeAttribute("vorlageRef", isItemList(group) ? itemLayoutOf(field, group) : layoutOf(field, group));
        xml_.writeAttribute("zeilennummer", field.line);
        const bool isDisplayed = instruction_.displayed.contains(field.name);
        if (isDisplayed) {
            xml_.writeAttribute("oberflaechenwertDrucken", "ja");
        }
        if (typeOf(field) == "JaNein") {
            xml_.writeAttribute("jaWert", form_.formatOf(field).section.textOf("wahrWert"));
        }
        // The legend is only for keys; a field marked for display is printed without it.
        writeTextVariable("feldtext", isDisplayed ? field.caption : field.caption + legendOf(field));
        xml_.writeEndElement();
    }

    std::string_view itemLayoutOf(const Element& field, const Element& list) const {
        if (typeOf(field) == "String") {
            return hasShortItems(list) ? "postenBezeichnung" : "postenBezeichnungMitAngaben";
        }
        return hasShortItems(list) ? "postenBetrag" : "postenAngabe";
    }

    // The last child is recognised by its address, so `field` must be the form's own element and
    // not a copy.
    std::string_view layoutOf(const Element& field, const Element& group) const {
        const std::string type = typeOf(field);
        if (type == "Zahl") {
            // A section that is named after its last line leads up to that line.
            const bool isResult = form_.childrenOf(group).back() == &field && field.caption.starts_with(group.caption)
                                  && util::utf8str::contains(field.caption, "Gewinn/Verlust");
            return group.caption == kTotal || isResult ? "spaltenformat_3_summe" : "spaltenformat_3_rechts";
        }
        return type == "Ja" || type == "JaNein" ? "spaltenformat_3_rechts" : "spaltenformat_3_links";
    }

    /// Explains the keys of an enumeration that prints as its key.
    std::string legendOf(const Element& field) const {
        std::string legend;
        for (const EnumerationValue& value : form_.formatOf(field).values) {
            // Values 1 and 2 give " (1 = X, 2 = Y)". Formats that are no enumeration have no
            // values and give an empty text.
            legend += concat(legend.empty() ? " (" : ", ", value.value, " = ", value.displayText);
        }
        return legend.empty() ? legend : legend + ")";
    }

    void writeTextVariable(std::string_view name, std::string_view text) {
        xml_.writeStartElement("textvariable");
        xml_.writeAttribute("varname", name);
        xml_.writeCharacters(text);
        xml_.writeEndElement();
    }

    const FormDescription& form_;
    Instruction instruction_;
    int blocks_ = 0;
    std::string text_;
    // Must stay below `text_`: members are built in the order of declaration, and the writer is
    // given that string.
    util::xml::XmlStreamWriter xml_{text_, "UTF-8", true};
};

}  // namespace

std::string writePrintTemplate(const FormDescription& form, const SourceFile& skeleton) {
    RunWriter writer(form);
    std::string text;
    Location where{skeleton.name};
    for (const std::string_view line : util::utf8str::splitAny(util::utf8str::trimRight(skeleton.text), "\n")) {
        ++where.line;
        // Only the search for an instruction uses the trimmed line; other lines are copied with
        // their indentation.
        std::string_view content = util::utf8str::trim(line);
        if (content.starts_with(kInstructionStart) && content.ends_with(kInstructionEnd)) {
            content.remove_prefix(kInstructionStart.size());
            content.remove_suffix(kInstructionEnd.size());
            text += writer.write(parseInstruction(form, {where, std::string(content)}));
        } else {
            text += line;
        }
        // Splitting removed the line ends, so each line gets its own back. Blank space at the
        // skeleton's end was trimmed and is not copied.
        text += '\n';
    }
    return text;
}

}  // namespace tesk::tools
