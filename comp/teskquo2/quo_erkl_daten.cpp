/*
 * Reads and writes the header values of a declaration and keeps its private Kennnummern in a map
 * of their own. A header field goes from its enumerator through the virtual `getVorsatzPath` to an
 * identifier, and from there to `getWert` or `addWert`, so both layouts share the same getters and
 * setters. The eXML block differs in its paths, in its identifier texts and in where its tax
 * number comes from.
 */
#include "comp/teskquo2/quo_erkl_daten.h"

#include <array>

#include "comp/teskquo2/host_logger.h"
#include "comp/teskquo2/quo_identifier.h"

namespace tesk::quo2 {

using namespace vestrarules_54_0;

namespace {

// The path of one header field in each layout. The enumerator's number picks the row, so a new
// field must take the same position in the enum and in the table; a number past the end makes `at`
// throw `std::out_of_range`.
struct VorsatzPaths {
    std::string_view plain;
    std::string_view exml;
};

/// In the order of `VorsatzFeld`.
constexpr auto kVorsatzPaths = std::to_array<VorsatzPaths>({
    {"/Vorsatzdat/Vorsatzdaten/unterfallart", "/Vorsatz/Unterfallart"},
    {"/Vorsatzdat/Vorsatzdaten/ordNrArt", "/Vorsatz/OrdNrArt"},
    {"/Vorsatzdat/Vorsatzdaten/vorgang", "/Vorsatz/Vorgang"},
    {"/Vorsatzdat/Vorsatzdaten/StNr", "/Vorsatz/StNr"},
    {"/Vorsatzdat/Vorsatzdaten/ID", "/Vorsatz/ID"},
    {"/Vorsatzdat/Vorsatzdaten/IDEhefrau", "/Vorsatz/IDEhefrau"},
    {"/Vorsatzdat/Vorsatzdaten/Zeitraum", "/Vorsatz/Zeitraum"},
    {"/Vorsatzdat/Vorsatzdaten/Erstelldatum", "/Vorsatz/Erstelldatum"},
    {"/Vorsatzdat/Vorsatzdaten/Erstellzeit", "/Vorsatz/Erstellzeit"},
    {"/Vorsatzdat/Vorsatzdaten/AbsName", "/Vorsatz/AbsName"},
    {"/Vorsatzdat/Vorsatzdaten/AbsStr", "/Vorsatz/AbsStr"},
    {"/Vorsatzdat/Vorsatzdaten/AbsPlz", "/Vorsatz/AbsPlz"},
    {"/Vorsatzdat/Vorsatzdaten/AbsOrt", "/Vorsatz/AbsOrt"},
});

/// A header value has two indices, however deep its path is.
QUOIdentifier vorsatzIdentifier(std::string_view path) {
    // "/Vorsatzdat/Vorsatzdaten/StNr" has three levels but still gets just the indices 1 and 1.
    // Reads and writes both build their identifier here, so they agree on it.
    return QUOIdentifier::firstOccurrence(std::string(path), false);
}

}  // namespace

std::string QUOErklDaten::getIdentifierText(const IIdentifier& identifier) const {
    return getKurzText(identifier);
}

void QUOErklDaten::dump() const {
    logLine(LogLevel::Info, "QUOErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten");
    QUODaten::dump();
}

std::string_view QUOErklDaten::getPrivateKennnummer(const IIdentifier& identifier) const {
    return privateKennnummern_.find(checkIndices(identifier)).value_or("");
}

// A refused insert becomes an exception whose text names the path but not the indices.
void QUOErklDaten::setPrivateKennnummer(const IIdentifier& identifier, std::string_view kennnummer) {
    if (!privateKennnummern_.insert(checkIndices(identifier), kennnummer)) {
        throw PrivateKennnummerFehler("Unter " + std::string(identifier.getPath())
                                      + " ist bereits eine private Kennnummer hinterlegt worden");
    }
}

std::string_view QUOErklDaten::getVorsatzPath(VorsatzFeld feld) const {
    return kVorsatzPaths.at(static_cast<std::size_t>(feld)).plain;
}

// Returns a copy, so the result stays usable after the value is replaced.
std::string QUOErklDaten::getVorsatz(VorsatzFeld feld) const {
    return std::string(getWert(vorsatzIdentifier(getVorsatzPath(feld))));
}

void QUOErklDaten::setVorsatz(VorsatzFeld feld, std::string_view value) {
    addWert(vorsatzIdentifier(getVorsatzPath(feld)), value);
}

std::string QUOEErklDaten::getIdentifierText(const IIdentifier& identifier) const {
    return getPfadMitIndizes(identifier);
}

void QUOEErklDaten::dump() const {
    logLine(LogLevel::Info, "QUOEErklDaten  Nutzdaten eines eXML-Erklaerungssteuerfalls inklusive Vorsatzdaten");
    QUODaten::dump();  // NOLINT(bugprone-parent-virtual-call): the line above takes the place of the parent's.
}

// The kind is read first. Any kind but "S", an empty one included, leads to
// "/Vorsatz/Ordnungsbegriff", which has no enumerator and is therefore addressed by its path.
std::string QUOEErklDaten::getStNr() const {
    return getOrdNrArt() == "S" ? QUOErklDaten::getStNr()
                                : std::string(getWert(vorsatzIdentifier("/Vorsatz/Ordnungsbegriff")));
}

std::string_view QUOEErklDaten::getVorsatzPath(VorsatzFeld feld) const {
    return kVorsatzPaths.at(static_cast<std::size_t>(feld)).exml;
}

}  // namespace tesk::quo2
