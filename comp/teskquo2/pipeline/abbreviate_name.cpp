/*
 * Shortens a name to a fixed number of letters in stages that build on each other. The name is put
 * in capitals, loses its common words and separators, and is then read twice: forwards for
 * consonants, backwards for vowels.
 */
#include "comp/teskquo2/pipeline/abbreviate_name.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "util/letter_case.h"
#include "util/text.h"

namespace tesk::quo2 {

namespace {

/// What says nothing about a name, even inside another word. Each is sought in what those before it have left.
// clang-format off
constexpr auto kCommonWords = std::to_array<std::string_view>({
    "& PARTNER", "& SÖHNE", "AKTIENGESELLSCHAFT", "ARBEITSGEMEINSCHAFT", "ARCHITEKTENGEMEINSCHAFT", "ARGE", "AUTOHAUS",
    "BAVARIA", "BGB-GESELLSCHAFT", "DRES.", "DR.", "ERBENGEMEINSCHAFT", "FIRMA", "FONDS", "FOND", "GBR", "GDBR",
    "GEBR.", "GEBRÜDER", "GEMEINDE", "GMBH & CO KG", "GMBH", "GRUNDSTÜCKSGEMEINSCHAFT", "HAUSGEMEINSCHAFT",
    "HAUSVERWALTUNG", "IMMOBILIENFOND", "IMMOBILIENGESELLSCHAFT", "KANZLEI", "KG", "KLINIKUM", "LABORGEMEINSCHAFT",
    "MARKT", "MIETPOOLGESELLSCHAFT", "MODERNISIERUNG", "NORDBAYERISCHE", "NORDDEUTSCHE", "OBJEKTGESELLSCHAFT", "RADIO",
    "SANIERUNGSOBJEKT", "SANIERUNG", "SOZIETÄT", "STADT", "STEUERBERATER", "STEUERBERATUNGSGESELLSCHAFT", "STUDIO",
    "SÜDBAYERISCHE", "SÜDDEUTSCHE", "SÜDMILCH", "TERRAPLAN", "TERRA", "THESAURUS", "UNIVERSAL", "UNIVERSA", "UNI",
    "VEREIN DER", "VEREIN FÜR", "VERLAG", "VERMIETUNGSPOOL", "VERMÖGENSVERWALTUNG", "VERWALTUNGSGESELLSCHAFT",
    "WOHNBAU", "WOHNUNGSEIGENTÜMERGEMEINSCHAFT", "WOHNUNGSEIGENTÜMER-GEMEINSCHAFT", "ZWECKBAU", "ZWECKVERBAND", "AG",
    "BAYERISCHE", "GEMEINSCHAFT",
});
// clang-format on

auto isAmong(std::string_view letters) {
    // The lambda holds only a view, so the letters must outlive it; the callers here pass
    // literals.
    return [letters](char letter) { return letters.find(letter) != std::string_view::npos; };
}

}  // namespace

std::string abbreviateName(std::string_view name, std::size_t length) {
    std::string text = util::utf8str::toUpper(name);
    // Longer entries such as "GMBH & CO KG" stand before "GMBH", which would otherwise leave "&
    // CO" behind. The space put in place of a word keeps its neighbours from joining into another
    // entry.
    for (const std::string_view word : kCommonWords) {
        text = util::utf8str::replaceAll(text, word, " ");
    }
    // Must wait until the loop is done, since some entries contain spaces, hyphens or dots
    // themselves.
    std::erase_if(text, isAmong(" -."));
    // Y counts as a consonant below, so "TISCHLEREI" becomes "TIYLEREI" and yields "TYLR" for
    // length 4.
    text = util::utf8str::replaceAll(text, "SCH", "Y");

    std::string abbreviation;
    std::copy_if(text.begin(), text.end(), std::back_inserter(abbreviation), isAmong("BCDFGHJKLMNPQRSTVWXYZ"));
    // "OPTIK" gives "PTK", then "IO" from the end, and is cut to "PTKI". Characters in neither
    // set, such as digits and umlauts, drop out.
    std::copy_if(text.rbegin(), text.rend(), std::back_inserter(abbreviation), isAmong("AEIOU"));
    // Cuts or pads: "BAU" gives "BUA" and then "BUAX", and an empty name becomes "XXXX".
    abbreviation.resize(length, 'X');
    return abbreviation;
}

}  // namespace tesk::quo2
