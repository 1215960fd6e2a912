/*
 * Wraps PCRE2 in two ways of matching. RegexPattern compiles the pattern once, and its own matches
 * works with scratch memory that ends with the call. RegexMatcher keeps its match data on the
 * heap; find moves the search forward and records the latest match, from which group and the text
 * views are cut.
 */
#include "util/regex.h"

#include <array>
#include <memory_resource>
#include <new>
#include <stdexcept>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "util/concat.h"

namespace tesk::util {
namespace {

// The header writes the value as a number and so does without pcre2.h; this keeps the two equal.
static_assert(RegexPattern::kWholeSubject == (PCRE2_ANCHORED | PCRE2_ENDANCHORED));

/// PCRE2 starts every match with 20 KiB for backtracking; the rest is for the match data and its context.
constexpr std::size_t kScratchSize = std::size_t{21} * 1024;

/// PCRE2 refuses a null pointer even for the empty text.
PCRE2_SPTR codeUnits(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

// PCRE2 is C code and expects a null pointer, not an exception, when memory runs out.
void* allocateScratch(PCRE2_SIZE size, void* scratch) noexcept {
    try {
        return static_cast<std::pmr::memory_resource*>(scratch)->allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

/// Scratch memory is given back as a whole.
void keepScratch(void* /*block*/, void* /*scratch*/) noexcept {}

}  // namespace

RegexPattern::RegexPattern(std::string_view pattern, bool utf, std::uint32_t options) {
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    code_.reset(pcre2_compile(codeUnits(pattern), pattern.size(), utf ? options | PCRE2_UTF : options, &error,
                              &errorOffset, nullptr),
                pcre2_code_free);
    if (!code_) {
        throw std::runtime_error(concat("Pattern ", pattern, " nicht valide"));
    }
}

bool RegexPattern::matches(std::string_view subject) const {
    std::array<std::byte, kScratchSize> buffer;
    std::pmr::monotonic_buffer_resource scratch(buffer.data(), buffer.size());
    pcre2_general_context* const context =
        pcre2_general_context_create(allocateScratch, keepScratch, static_cast<std::pmr::memory_resource*>(&scratch));
    // One pair of offsets is enough for the whole match. Context and match data both lie in
    // scratch, so the early return below leaks nothing.
    pcre2_match_data* const matchData = pcre2_match_data_create(1, context);
    if (pcre2_match(code_.get(), codeUnits(subject), subject.size(), 0, 0, matchData, nullptr) < 0) {
        return false;
    }
    const PCRE2_SIZE* const offsets = pcre2_get_ovector_pointer(matchData);
    // The first match found decides: "a|ab" on "ab" stops at "a" and gives false, unless the
    // pattern was compiled with kWholeSubject.
    return offsets[0] == 0 && offsets[1] == subject.size();
}

void RegexMatcher::MatchDataDeleter::operator()(pcre2_match_data* matchData) const noexcept {
    pcre2_match_data_free(matchData);
}

RegexMatcher::RegexMatcher(const RegexPattern& pattern, std::string_view subject)
    : code_(pattern.code_.get()),
      subject_(subject),
      matchData_(code_ != nullptr ? pcre2_match_data_create_from_pattern(code_, nullptr)
                                  : pcre2_match_data_create(1, nullptr)) {
    if (!matchData_) {
        throw std::bad_alloc();
    }
}

bool RegexMatcher::find() {
    // The whole subject is passed with an offset, not a shortened view, so that lookbehind and
    // anchors still see the text before it. For digits in "a1b22" the second call starts at 2 and
    // finds "22" after "b".
    const int groups =
        pcre2_match(code_, codeUnits(subject_), subject_.size(), searchStart_, 0, matchData_.get(), nullptr);
    if (groups < 0) {
        return false;
    }
    const PCRE2_SIZE* const offsets = pcre2_get_ovector_pointer(matchData_.get());
    matchedGroups_ = static_cast<std::size_t>(groups);
    beforeMatch_ = subject_.substr(searchStart_, offsets[0] - searchStart_);
    matchEnd_ = offsets[1];
    searchStart_ = matchEnd_;
    return true;
}

bool RegexMatcher::findFromStart() {
    searchStart_ = 0;
    return find();
}

bool RegexMatcher::matches() {
    return findFromStart() && beforeMatch_.empty() && matchEnd_ == subject_.size();
}

std::string_view RegexMatcher::group(std::size_t index) const {
    // matchedGroups_ is one more than the highest group that took part, and 0 before a match. For
    // "(a)|(b)" on "a", group 2 ends here; on "b", group 1 is below the count but unset.
    if (index >= matchedGroups_) {
        return {};
    }
    const PCRE2_SIZE* const offsets = pcre2_get_ovector_pointer(matchData_.get()) + 2 * index;
    return offsets[0] == PCRE2_UNSET ? std::string_view() : subject_.substr(offsets[0], offsets[1] - offsets[0]);
}

std::size_t RegexMatcher::groupCount() const {
    return pcre2_get_ovector_count(matchData_.get());
}

std::string getUnicodeVersion() {
    const int size = pcre2_config(PCRE2_CONFIG_UNICODE_VERSION, nullptr);
    if (size < 0) {
        throw std::runtime_error("getUnicodeVersion: Buffersize nicht korrekt");
    }
    std::string version(static_cast<std::size_t>(size), '\0');
    if (size == 0 || pcre2_config(PCRE2_CONFIG_UNICODE_VERSION, version.data()) < 0) {
        throw std::runtime_error("getUnicodeVersion: Fehler in Funktionsaufruf");
    }
    // The reported size includes the terminating zero, which must not stay in the string.
    version.pop_back();
    return version;
}

}  // namespace tesk::util
