#include "util/character_info.h"

#include <algorithm>

#include "util/character_table.h"

namespace tesk::util::utf8str {
namespace {

static_assert(std::ranges::is_sorted(kCharacters, {}, &CharacterInfo::codePoint));

constexpr CharacterInfo kEmptyRecord;

/// Nearly all filed text is made of the first 512 code points, so these need no search.
constexpr auto kDirectRecords = [] {
    std::array<CharacterInfo, 512> records;
    // Not redundant: g++ 12 emits zeros in place of the default values of records that stay untouched.
    records.fill(kEmptyRecord);
    for (const CharacterInfo& character : kCharacters) {
        if (character.codePoint < records.size()) {
            records[character.codePoint] = character;
        }
    }
    return records;
}();

}  // namespace

const CharacterInfo& characterInfo(char16_t codePoint) noexcept {
    if (codePoint < kDirectRecords.size()) {
        return kDirectRecords[codePoint];
    }
    const auto* const found = std::ranges::lower_bound(kCharacters, codePoint, {}, &CharacterInfo::codePoint);
    return found != kCharacters.end() && found->codePoint == codePoint ? *found : kEmptyRecord;
}

}  // namespace tesk::util::utf8str
