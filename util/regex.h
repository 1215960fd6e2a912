// Regular expressions, on PCRE2. A pattern is immutable, and threads may share it and its copies.
// A matcher belongs to one thread and views a pattern and a subject, both of which must outlive it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct pcre2_real_code_8;
struct pcre2_real_match_data_8;

namespace tesk::util {

class RegexPattern {
public:
    /// The compile options that anchor a pattern at both ends of the subject.
    static constexpr std::uint32_t kWholeSubject = 0xA0000000;

    /// `options` are PCRE2's compile options. Throws `std::runtime_error` for a pattern that PCRE2 rejects.
    explicit RegexPattern(std::string_view pattern, bool utf = true, std::uint32_t options = 0);

    /// The answer of `RegexMatcher::matches` for callers that need no groups. It works on the stack and turns to the
    /// heap only when a long subject needs deep backtracking.
    [[nodiscard]] bool matches(std::string_view subject) const;

private:
    friend class RegexMatcher;

    std::shared_ptr<const pcre2_real_code_8> code_;
};

/// Walks through the matches of a pattern in one subject. An error of the search, such as a subject that is not UTF-8,
/// counts as no match. The texts it hands out are views of the subject.
class RegexMatcher {
public:
    RegexMatcher(const RegexPattern& pattern, std::string_view subject);
    RegexMatcher(RegexPattern&& pattern, std::string_view subject) = delete;

    /// Searches on from the end of the current match, so it does not get past an empty match. A search that finds
    /// nothing leaves the current match as it is.
    bool find();
    bool findFromStart();
    /// Whether the first match in the subject spans all of it.
    bool matches();

    /// The text between the place where the successful search began and the current match.
    [[nodiscard]] std::string_view textBeforeMatch() const { return beforeMatch_; }
    /// The whole subject as long as nothing has matched.
    [[nodiscard]] std::string_view textAfterMatch() const { return subject_.substr(matchEnd_); }
    /// Group 0 is the whole match. Empty for a group that took no part in the match or does not exist.
    [[nodiscard]] std::string_view group(std::size_t index) const;
    /// The number of the pattern's capture groups plus one.
    [[nodiscard]] std::size_t groupCount() const;

private:
    struct MatchDataDeleter {
        void operator()(pcre2_real_match_data_8* matchData) const noexcept;
    };

    const pcre2_real_code_8* code_;
    std::string_view subject_;
    std::unique_ptr<pcre2_real_match_data_8, MatchDataDeleter> matchData_;
    std::size_t searchStart_ = 0;
    std::string_view beforeMatch_;
    std::size_t matchEnd_ = 0;
    std::size_t matchedGroups_ = 0;
};

/// The version of Unicode that the PCRE2 library was built with.
[[nodiscard]] std::string getUnicodeVersion();

}  // namespace tesk::util
