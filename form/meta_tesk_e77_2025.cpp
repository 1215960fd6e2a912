/*
 * Assembles the form's meta data from the generated tables and equips it with an XML writer, an
 * XML reader and the permitted characters. This happens once, in the private constructor behind
 * getInstance. getProperty stands apart from that object and answers from the constants of the
 * description alone.
 */
#include "form/meta_tesk_e77_2025.h"

#include <array>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "form/generated/tables.h"
#include "rulesruntime/exml/exml_reader.h"
#include "rulesruntime/exml/exml_writer.h"

namespace tesk_e77_2025 {
namespace {

using namespace vestrarules_54_0;
using tables::kBeschreibung;

// Both ends belong to a range, hence the pairs of equal characters. Gaps are deliberate
// exclusions: the tab is not listed, and '¤' falls between the ranges ending at '£' and starting
// at '¥'.
constexpr auto kErlaubteZeichen = std::to_array<Zeichenbereich>({
    {U'\n', U'\n'},
    {U'\r', U'\r'},
    {U' ', U'~'},
    {U'¡', U'£'},
    {U'¥', U'¥'},
    {U'§', U'§'},
    {U'ª', U'¬'},
    {U'®', U'³'},
    {U'µ', U'µ'},
    {U'¹', U'»'},
    {U'¿', U'ÿ'},
    {U'Œ', U'œ'},
    {U'Š', U'š'},
    {U'Ÿ', U'Ÿ'},
    {U'Ž', U'ž'},
    {U'€', U'€'},
});

}  // namespace

Meta_tesk_e77_2025::Meta_tesk_e77_2025() : meta_(kBeschreibung, tables::kFelder, tables::kContainer) {
    meta_.setXMLWriter(std::make_unique<EXMLWriter>(meta_));
    meta_.setXMLReader(
        std::make_unique<EXMLReader>(EXMLReaderOptions{.defaultArt = std::string(kBeschreibung.datenart)}));
    meta_.getValidierung().setErlaubteZeichenbereiche(kErlaubteZeichen);
}

const IMetaDatenartVZApp& Meta_tesk_e77_2025::getInstance() {
    // The language guarantees that concurrent first calls build one object. If the constructor
    // throws, the next call tries again.
    static const Meta_tesk_e77_2025 instance;
    return instance;
}

boost::any Meta_tesk_e77_2025::getProperty(std::string_view key) {
    // Texts are stored as std::string because boost::any returns only the exact type put in. VZ is
    // also text, while the decimal separator and the two flags keep their types from the table.
    const std::map<std::string_view, boost::any> properties = {
        {"Datenart", std::string(kBeschreibung.datenart)},
        {"AppVersion", std::string(kBeschreibung.appVersion)},
        {"Version", std::string(kBeschreibung.version)},
        {"Anwendung", std::string(kBeschreibung.anwendung)},
        {"BranchUrsprung", std::string(kBeschreibung.branchUrsprung)},
        {"Dezimaltrenner", kBeschreibung.dezimaltrenner},
        {"VZbasiert", kBeschreibung.vzBasiert},
        {"Z47DV", kBeschreibung.z47dv},
        {"VZ", std::to_string(kBeschreibung.vz)},
    };
    const auto property = properties.find(key);
    if (property == properties.end()) {
        throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
    }
    return property->second;
}

}  // namespace tesk_e77_2025
