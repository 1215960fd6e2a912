// Fuzz target: the bytes choose fields, rows and values, of which it builds a well-formed submission. Most values fit
// their formats, so it tries the rules, the writer and the printout, which arbitrary text seldom reaches.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "form/meta_tesk_e77_2025.h"
#include "fuzz/format_probe.h"
#include "fuzz/round_trip.h"
#include "rulesruntime/meta/form_element.h"
#include "util/concat.h"

namespace tesk::fuzz {
namespace {

using namespace vestrarules_54_0;

// Ends inside the open E77 element. The generated payload follows directly, and kClosing closes
// what is opened here, so the two must be changed together.
constexpr std::string_view kOpening = R"(<?xml version="1.0" encoding="UTF-8"?>
<Vestra><DatenTeil><Nutzdatenblock><NutzdatenHeader version="11"><NutzdatenTicket>1</NutzdatenTicket>
<Empfaenger id="F">9181</Empfaenger></NutzdatenHeader><Nutzdaten><E77 version="2025">)";
// The header is fixed and agrees with the header rules on period and numbers: Zeitraum is the
// form's year, OrdNrArt "S" comes with a StNr, and Bescheid "2" comes without key or address. A
// change to one of these values can add the same finding to every input.
constexpr std::string_view kClosing = R"(<Vorsatz><Unterfallart>77</Unterfallart><Vorgang>01</Vorgang>
<StNr>9181012345678</StNr><Zeitraum>2025</Zeitraum><AbsName>A</AbsName><AbsStr>B</AbsStr><AbsOrt>C</AbsOrt>
<Copyright>D</Copyright><OrdNrArt>S</OrdNrArt><Rueckuebermittlung><Bescheid>2</Bescheid></Rueckuebermittlung></Vorsatz>
</E77></Nutzdaten></Nutzdatenblock></DatenTeil></Vestra>)";

/// A field takes those of these that its format accepts.
constexpr auto kSamples = std::to_array<std::string_view>({"0,00",
                                                           "0,01",
                                                           "1,00",
                                                           "2,00",
                                                           "-1,00",
                                                           "100,00",
                                                           "2050,00",
                                                           "200000,00",
                                                           "999999999999,99",
                                                           "-999999999999,99",
                                                           "0",
                                                           "1",
                                                           "2",
                                                           "3",
                                                           "99999",
                                                           "999999999999999",
                                                           "X",
                                                           "01.01",
                                                           "29.02",
                                                           "31.12",
                                                           "01.01.",
                                                           "31.12.",
                                                           "01.01.1900",
                                                           "29.02.2024",
                                                           "01.01.2025",
                                                           "31.12.2025",
                                                           "30.06.2026",
                                                           "31.12.9999",
                                                           "2025",
                                                           "9181012345678",
                                                           "DE123456788",
                                                           "$1 $$ %s %n",
                                                           "Größe €",
                                                           "zwei\nZeilen"});

// `element` points into the form's metadata, which is a single shared instance, so the pointer
// outlives the list. `values` may be empty; fillRun() then falls back to free text.
struct Field {
    const FormElement* element;
    std::vector<std::string> values;
};

// Keeps the order of the form's own element list. fillRun() relies on it, since a run is a stretch
// of neighbours in this list.
std::vector<Field> collectFields() {
    const FormatProbe probe;
    std::vector<Field> fields;
    for (const FormElement& element : tesk_e77_2025::Meta_tesk_e77_2025::getInstance().getValidierung().getElements()) {
        // Elements without a format offer nothing to choose values by, and the fields of /Vorsatz
        // are already written by kClosing.
        if (element.format == nullptr || element.formPart->path == "/Vorsatz") {
            continue;
        }
        std::vector<std::string> values;
        // The property needs a variable of its own, because the pointer from any_cast points into
        // it. The cast gives null if the format lists no values, and the samples are then the only
        // source.
        const boost::any listed = element.format->getProperty(format_property::kEnumerationWerte);
        if (const auto* const enumeration = boost::any_cast<std::vector<std::string>>(&listed)) {
            values = *enumeration;
        }
        // These would ask for tax-number definitions.
        const bool isPredefined = element.format->getFieldTypeCode() == FormatTyp::Vordefiniert;
        for (const std::string_view sample : kSamples) {
            // Predefined types are judged by length alone, as the probe here has no tax-number
            // data. "DE123456788" with 11 bytes is kept and "01.01.2025" with 10 is dropped, so
            // such a field may also be given values that its type refuses.
            if (isPredefined ? sample.size() > 10 : probe.accepts(*element.format, sample)) {
                values.emplace_back(sample);
            }
        }
        fields.push_back({&element, std::move(values)});
    }
    return fields;
}

/// Hands out the input byte by byte, and zeros after its end.
class Choices {
public:
    explicit Choices(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool empty() const { return bytes_.empty(); }
    // The cast keeps the result within 0 to 255. Where char is signed, a byte of 0xFF would
    // otherwise become -1 and then a huge size.
    std::size_t next() {
        const std::string byte = nextText(1);
        return byte.empty() ? 0 : static_cast<unsigned char>(byte.front());
    }
    // Returns fewer bytes than asked for when the input runs short. The minimum is required, since
    // first() and subspan() must not reach past the end of the span.
    std::string nextText(std::size_t size) {
        const auto text = bytes_.first(std::min(size, bytes_.size()));
        bytes_ = bytes_.subspan(text.size());
        return {text.begin(), text.end()};
    }

private:
    std::span<const std::uint8_t> bytes_;
};

/// An element of the payload. Its children are ordered by their place in the form and then by repetition.
struct Node {
    std::string_view name;
    std::string text;
    // The sorted key puts the elements into the order of the form, however the input jumps between
    // fields.
    std::map<std::pair<std::int32_t, std::size_t>, Node> children;

    /// Each repeatable layer takes two bits of `rows`.
    Node& descend(const FormElement& field, std::size_t rows) {
        // Walks from this node to the field's own, creating what is missing. Fields that share a
        // parent and a row meet in the same node, and a second visit to a field finds its old
        // text.
        Node* node = this;
        for (std::size_t layer = 0; layer < field.layerCount(); ++layer) {
            // Layers that cannot repeat use up no bits. With rows = 6, the first repeatable layer
            // gets 6 % 4 = 2, the next gets 1 and later ones 0. Row numbers only separate and
            // order the elements: if row 2 is the only one chosen, a single element is written.
            const std::size_t row = field.maxIndices[layer] > 1 ? std::exchange(rows, rows / 4) % 4 : 0;
            const std::string_view path = field.ancestor(layer + 1).path;
            node = &node->children[{field.route[layer], row}];
            node->name = path.substr(path.rfind('/') + 1);
        }
        return *node;
    }

    // The tags of a node are written by its parent. The root therefore needs no name, and its
    // children land directly inside the E77 element of kOpening.
    void appendContent(std::string& xml) const {  // NOLINT(misc-no-recursion): no deeper than the form.
        xml += text;
        for (const auto& [place, child] : children) {
            xml += util::concat("<", child.name, ">");
            child.appendContent(xml);
            xml += util::concat("</", child.name, ">");
        }
    }
};

/// Five bytes fill a run of neighbouring fields: two for the first, then their number, their rows and their values.
void fillRun(std::span<const Field> fields, Choices& choices, Node& payload) {
    // Value bytes from 0 to 223 pick from a field's list; 224 to 255 ask for a free text of 0 to
    // 31 bytes.
    constexpr std::size_t kFreeText = 224;
    // Read in a statement of its own, because C++ does not fix which operand of the sum below is
    // evaluated first. Bytes 1 and 44 give 256 + 44 = 300, taken modulo the number of fields,
    // which must not be zero.
    const std::size_t high = choices.next();
    const std::span<const Field> rest = fields.subspan((high * 256 + choices.next()) % fields.size());
    // One to 256 fields, cut off at the end of the form. The start lies within the list, so at
    // least one field is left.
    const std::size_t count = std::min(choices.next() + 1, rest.size());
    const std::size_t rows = choices.next();
    const std::size_t value = choices.next();
    const std::string freeText = value >= kFreeText ? choices.nextText(value - kFreeText) : "";
    for (const Field& field : rest.first(count)) {
        // An empty list must be caught here, as the modulo below would divide by zero. If the
        // value byte asked for no free text, such a field gets an empty element.
        const bool isFree = value >= kFreeText || field.values.empty();
        // The whole run shares one value byte, but each field applies it to its own list: 7 picks
        // index 1 of three values and index 2 of five. A later run that reaches the same field and
        // row replaces the text.
        payload.descend(*field.element, rows).text = isFree ? freeText : field.values[value % field.values.size()];
    }
}

// The list of fields is built at the first input and then reused, since probing every format
// against every sample would slow down each run.
void tryChoices(Choices choices) {
    static const std::vector<Field> fields = collectFields();

    // The first byte sets the options. The lowest bit is inverted, so that an empty input still
    // asks for hints. Values from 224 on, one in eight, also print, and their low bits still vary
    // the options.
    const std::size_t flags = choices.next();
    const host::SubmissionOptions options{
        .wantsHints = (flags & 1U) == 0, .testCase = (flags & 2U) != 0, .preview = (flags & 4U) != 0};
    // Printing takes far longer than all the rest.
    const Printing printing = flags >= 224 ? Printing::Yes : Printing::No;
    Node payload;
    // Each run takes at least one byte while any are left, so the loop ends. An input of one byte
    // or none leaves the payload empty.
    while (!choices.empty()) {
        fillRun(fields, choices, payload);
    }
    std::string xml(kOpening);
    payload.appendContent(xml);
    runRoundTrip(xml.append(kClosing), printing, options);
}

}  // namespace
}  // namespace tesk::fuzz

// A violated expectation leaves here as an uncaught exception, which ends the process and makes
// libFuzzer keep the input as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tesk::fuzz::tryChoices(tesk::fuzz::Choices({data, size}));
    return 0;
}
