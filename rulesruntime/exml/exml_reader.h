// Reads a payload in the eXML layout: every leaf element is a value, named by its path and by the position of each
// element among its namesakes. Xerces-C must have been initialised. Immutable, so threads may share it.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rulesruntime/exml/xml_reader.h"

namespace vestrarules_54_0 {

struct EXMLReaderOptions {
    /// Stands in for a missing `art` attribute, instead of the root element's name, if either of the next two is set.
    std::string defaultArt;
    std::string defaultArtTrigger;
    /// The root element is the first element of every path.
    bool rootGroupLevelAsRoot = false;
    /// The name that it goes by there, if not its own.
    std::string rootPathName;
    /// The text is enclosed in a `Nutzdaten` element first, so that it may hold several top-level elements.
    bool wrapInNutzdaten = false;
    bool readRabeDaten = false;
};

class EXMLReader final : public IXMLReader {
public:
    explicit EXMLReader(EXMLReaderOptions options) : options_(std::move(options)) {}
    EXMLReader(std::string defaultArt, std::string defaultArtTrigger, bool rootGroupLevelAsRoot,
               std::string rootPathName, bool wrapInNutzdaten, bool readRabeDaten)
        : options_{std::move(defaultArt), std::move(defaultArtTrigger),
                   rootGroupLevelAsRoot,  std::move(rootPathName),
                   wrapInNutzdaten,       readRabeDaten} {}
    explicit EXMLReader(bool rootGroupLevelAsRoot, bool readRabeDaten = false)
        : options_{.rootGroupLevelAsRoot = rootGroupLevelAsRoot, .readRabeDaten = readRabeDaten} {}

    /// A payload that declares an entity or is nested more than 256 levels deep cannot be parsed.
    void read(std::string_view text, const XMLReaderKontext& kontext, ILogger& logger,
              std::vector<ReadingError>& errors) const override;

private:
    EXMLReaderOptions options_;
};

}  // namespace vestrarules_54_0
