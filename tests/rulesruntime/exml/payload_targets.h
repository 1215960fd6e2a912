// Everything that reading a payload fills, for tests of the reader and the writer.
// A test owns it and uses it from one thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rulesruntime/exml/exml_reader.h"
#include "rulesruntime/meta/daten_impl.h"
#include "tests/rulesruntime/recording_logger.h"
#include "util/xml/xerces_session.h"

namespace vestrarules_54_0 {

/// One line for each value, such as "/SE/Beteiligter 2.1=text".
inline std::vector<std::string> listValues(const IDaten& daten) {
    std::vector<std::string> lines;
    for (const auto value = daten.createIterator(); value->isValid(); value->next()) {
        std::string line(value->getIdentifier().getPath());
        // The exchange hands out the blank for the first index and a point for later ones, so the
        // indices 2 and 1 become " 2.1". Without indices the equals sign follows the path
        // directly.
        char separator = ' ';
        for (const std::int32_t index : value->getIdentifier().getIndices()) {
            line += std::exchange(separator, '.') + std::to_string(index);
        }
        lines.push_back(line.append("=").append(value->getWert()));
    }
    return lines;
}

// Plays two roles for the reader at once, receiving the control information and the Rabe data, and
// keeps all results in public members so that tests can look at them directly.
struct PayloadTargets final : ISteuerungsInformation, IRabeDaten {
    void read(std::string_view payload, const EXMLReaderOptions& options = {}) {
        // Xerces must be initialised before a parser exists and shut down after it is gone; the
        // session is declared first and therefore outlives the temporary reader. Results of
        // repeated reads go into the same members, which are not cleared here.
        const tesk::util::xml::XercesSession session;
        EXMLReader(options).read(payload, {*this, daten, nullptr, &aliases, this}, logger, errors);
    }

    // The getters return views into the strings below, so a view must not be used after the
    // matching setter has run or the object is gone.
    std::string_view getArt() const override { return art; }
    std::string_view getVersion() const override { return version; }
    std::string_view getAnhaengeVersion() const override { return anhaengeVersion; }
    void setArt(std::string_view text) override { art = text; }
    void setVersion(std::string_view text) override { version = text; }
    void setAnhaengeVersion(std::string_view text) override { anhaengeVersion = text; }

    std::string_view getReferenzId(const IIdentifier& field) const override { return referenzIds.getWert(field); }
    // Reference ids are stored like field values, with the id as the text, which lets listValues
    // print them too.
    void setReferenzId(const IIdentifier& field, std::string_view id) override { referenzIds.addWert(field, id); }
    std::string_view getRabeId() const override { return rabeId; }
    void setRabeId(std::string_view id) override { rabeId = id; }
    std::string_view getVerifikationsId() const override { return verifikationsId; }
    void setVerifikationsId(std::string_view id) override { verifikationsId = id; }
    std::unique_ptr<IRabeDatenIterator> getReferenzIds() const override { return referenzIds.createIterator(); }

    std::string art;
    std::string version;
    std::string anhaengeVersion;
    std::string rabeId;
    std::string verifikationsId;
    DatenImpl daten;
    DatenImpl aliases;
    DatenImpl referenzIds;
    RecordingLogger logger;
    std::vector<ReadingError> errors;
};

}  // namespace vestrarules_54_0
