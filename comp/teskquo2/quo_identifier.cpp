/*
 * Builds identifiers that have at least one index and turns them into texts for messages. The
 * constructors and the texts that show indices go through `checkIndices`, so they can use the
 * first and last index without a test of their own. The form's metadata supplies the path when
 * only a field name is known.
 */
#include "comp/teskquo2/quo_identifier.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "rulesruntime/meta/meta_datenart.h"

namespace tesk::quo2 {

using namespace vestrarules_54_0;

namespace {

// An unresolved index is shown as 0 instead of its internal code.
void appendIndex(std::string& text, std::int32_t index) {
    text += std::to_string(index == IndexCode::kUnresolved ? 0 : index);
}

// Counts slashes, so "/Vorsatz/StNr" has two levels and a path without a slash has none.
std::size_t countLevels(std::string_view path) {
    return static_cast<std::size_t>(std::ranges::count(path, '/'));
}

}  // namespace

QUOIdentifier::QUOIdentifier(std::string path, IndexVector indices, std::int32_t lieferung)
    : path_(std::move(path)), indices_(std::move(indices)), lieferung_(lieferung) {
    // Runs after the members are set, because the check reads the indices through the object
    // itself. The copying constructor delegates here and is checked too.
    checkIndices(*this);
}

QUOIdentifier::QUOIdentifier(const IIdentifier& other)
    : QUOIdentifier(std::string(other.getPath()), IndexVector(other.getIndices()), other.getLieferung()) {}

QUOIdentifier QUOIdentifier::firstOccurrence(std::string path, bool indexPerLevel) {
    // The levels must be counted before the next line moves the path away. With one index per
    // level, a path without a slash gets no index and the constructor throws.
    IndexVector indices = IndexVector::filled(indexPerLevel ? countLevels(path) : 2, 1);
    return {std::move(path), std::move(indices)};
}

std::unique_ptr<IIdentifier> QUOIdentifier::clone() const {
    return std::make_unique<QUOIdentifier>(*this);
}

const IIdentifier& checkIndices(const IIdentifier& identifier) {
    if (identifier.getIndices().empty()) {
        throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
    }
    return identifier;
}

// Each pass writes one segment with its index. "/Vorsatzdat/Vorsatzdaten/StNr" with the indices 1
// and 2 becomes "/Vorsatzdat[1]/Vorsatzdaten[*]/StNr[2]": the last index is reserved for the last
// segment, so nothing is left for the middle one. Surplus indices before the last are dropped, and
// a path without a slash gives an empty text.
std::string getPfadMitIndizes(const IIdentifier& identifier) {
    const std::string_view path = identifier.getPath();
    const IndexSpan indices = checkIndices(identifier).getIndices();
    std::string text;
    text.reserve(2 * path.size());
    // The last segment takes the last index and the others theirs from the front, however many there are.
    std::size_t level = 0;
    for (std::size_t start = path.find('/'); start != std::string_view::npos; ++level) {
        const std::size_t end = path.find('/', start + 1);
        text.append(path.substr(start, end - start)) += '[';
        if (end == std::string_view::npos) {
            appendIndex(text, indices.back());
        } else if (level + 1 < indices.size()) {
            appendIndex(text, indices[level]);
        } else {
            text += '*';
        }
        text += ']';
        start = end;
    }
    return text;
}

// A single index serves as first and last, so 3 alone gives "StNr/3.3". Indices appear here as
// stored, without the 0 for unresolved ones.
std::string getKurzText(const IIdentifier& identifier) {
    const IndexSpan indices = checkIndices(identifier).getIndices();
    std::string text =
        getFeldName(identifier) + "/" + std::to_string(indices.front()) + "." + std::to_string(indices.back());
    if (identifier.getLieferung() != IndexCode::kNone) {
        text += "@" + getLieferungText(identifier);
    }
    return text;
}

std::string getFeldName(const IIdentifier& identifier) {
    return std::string(letzterPfadteil(identifier.getPath()));
}

std::string getErstesPfadElement(const IIdentifier& identifier) {
    const std::string_view path = identifier.getPath();
    // The search starts behind the leading slash, which the path is expected to have:
    // "/Vorsatz/StNr" gives "Vorsatz", while "/StNr" has no second slash and gives an empty text.
    const std::size_t end = path.find('/', 1);
    return end != std::string_view::npos ? std::string(path.substr(1, end - 1)) : std::string();
}

// The smallest 32-bit value is reported as `kNone`, and other values as they stand.
std::string getLieferungText(const IIdentifier& identifier) {
    const std::int32_t lieferung = identifier.getLieferung();
    return std::to_string(lieferung == std::numeric_limits<std::int32_t>::min() ? IndexCode::kNone : lieferung);
}

std::string getFeldPfadName(std::string_view feldName, const IMetaDatenartVZApp& meta) {
    const IMetaFeld* const feld = meta.getValidierung().findMetaFeld(feldName);
    if (feld == nullptr) {
        const std::string subject = "Meta-Informationen zum Feld \"" + std::string(feldName) + "\"";
        throw std::runtime_error("Es liegen keine entsprechenden " + subject + " vor: " + subject
                                 + " koennen nicht geladen werden");
    }
    return std::string(feld->getSatz().pfadName);
}

// Takes the default of one index per level, unlike the two indices of header values.
QUOIdentifier makeFeldIdentifier(std::string_view feldName, const IMetaDatenartVZApp& meta) {
    return QUOIdentifier::firstOccurrence(getFeldPfadName(feldName, meta));
}

}  // namespace tesk::quo2
