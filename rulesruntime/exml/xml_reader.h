// Reading the payload of a data block, and the targets that receive what it holds.
// The meta data of the data type owns the reader, which keeps no state, so threads may share it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "rulesruntime/daten.h"
#include "rulesruntime/exml/rabe_daten.h"

namespace vestrarules_54_0 {

class ILogger;

/// What a payload says about itself. The texts handed out are valid until the next change.
class ISteuerungsInformation {
public:
    virtual ~ISteuerungsInformation() = default;

    virtual std::string_view getArt() const = 0;
    virtual std::string_view getVersion() const = 0;
    virtual std::string_view getAnhaengeVersion() const = 0;
    virtual void setArt(std::string_view art) = 0;
    virtual void setVersion(std::string_view version) = 0;
    virtual void setAnhaengeVersion(std::string_view version) = 0;
};

/// Data of a block beside its field values, for which eXML has no place.
using ZusatzDaten = std::map<std::string, std::string>;

struct XMLReaderKontext {
    ISteuerungsInformation& steuerungsInformation;
    IDaten& daten;
    ZusatzDaten* zusatzDaten = nullptr;
    /// Receives the `alias` attributes of the fields.
    IDaten* aliasDaten = nullptr;
    IRabeDaten* rabeDaten = nullptr;
};

/// A violation of the payload's layout that does not stop the reading.
struct ReadingError {
    std::string code;
    std::string text;

    bool operator==(const ReadingError&) const = default;
};

class IXMLReader {
public:
    virtual ~IXMLReader() = default;

    /// Throws `std::runtime_error` for an empty text and `XMLException` for one that cannot be parsed; what was read
    /// until then stays in the targets and in `errors`.
    virtual void read(std::string_view text, const XMLReaderKontext& kontext, ILogger& logger,
                      std::vector<ReadingError>& errors) const = 0;
};

}  // namespace vestrarules_54_0
