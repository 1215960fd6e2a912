/*
 * Builds one log line: the art and version of the data, then one Feld entry for each value that
 * the iterator yields. A helper turns each identifier into a path with the index of every layer in
 * brackets, led by the Lieferung.
 */
#include "rulesruntime/exml/debug_dump.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "rulesruntime/text_functions.h"

namespace vestrarules_54_0 {
namespace {

std::string describe(const IIdentifier& identifier) {
    auto names = splitByChar(identifier.getPath(), '/');
    // A path that starts with "/" splits into an empty first name. Left in, it would shift the
    // indices by one layer.
    if (names.front().empty()) {
        names.erase(names.begin());
    }
    std::vector<std::string> indices;
    for (const std::int32_t index : identifier.getIndices()) {
        indices.push_back(std::to_string(index));
    }
    // With the names A, B and C and the indices 1 and 2, one blank goes in between, and the text
    // becomes "/[]/A[1]/B[]/C[2]" if there is no Lieferung.
    if (indices.size() == 2 && names.size() > 2) {
        // Two indices on a longer path are those of the form part and of the field.
        indices.insert(indices.begin() + 1, names.size() - 2, "");
    }
    // Both lists get the longer length, so the loop can read either at each layer; what is missing
    // prints as empty.
    names.resize(std::max(names.size(), indices.size()));
    indices.resize(names.size());

    const std::int32_t lieferung = identifier.getLieferung();
    std::string text = "/[" + (lieferung == IndexCode::kNone ? "" : std::to_string(lieferung)) + "]";
    for (std::size_t layer = 0; layer < names.size(); ++layer) {
        text.append("/").append(names[layer]).append("[").append(indices[layer]).append("]");
    }
    return text;
}

}  // namespace

std::string makeDebugDump(const ISteuerungsInformation& steuerung, const IDaten& daten) {
    const std::string art(steuerung.getArt());
    const std::string version(steuerung.getVersion());
    std::string dump = "Ergebnis des eXML-Readers (" + art + "_" + version + "): ";
    dump += R"(<Testfall aktiv="ja" nr="0" beschreibung="Datenartversion laut eXML-Reader: )" + art + "-" + version;
    dump += R"(" methodName="checkAll"><Daten>)";
    for (const auto value = daten.createIterator(); value->isValid(); value->next()) {
        dump += "<Feld name=\"" + describe(value->getIdentifier()) + "\"/>";
    }
    return dump + "</Daten><Ergebnis></Ergebnis></Testfall>";
}

}  // namespace vestrarules_54_0
