// Where and how something is drawn. Lengths are points, counted from the top left corner of an A4 page.
// Plain values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tesk::host {

inline constexpr float kPageWidth = 595.276F;
inline constexpr float kPageHeight = 841.89F;
/// More characters than any line has room for.
inline constexpr std::size_t kMaxLineLength = 512;

/// Red, green and blue, a byte each.
enum class Colour : std::uint32_t { Black = 0 };
enum class Font : std::uint8_t { Regular, Bold, Italic };
enum class Alignment : std::uint8_t { Left, Centre, Right };

struct Box {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

struct TextStyle {
    float x = 0;
    float width = 0;
    Alignment alignment = Alignment::Left;
    Font font = Font::Regular;
    float size = 0;
    Colour colour = Colour::Black;
};

struct RowStyle {
    float paddingAbove = 0;
    float paddingBelow = 0;
    std::optional<Colour> background;
    std::optional<Colour> ruleAbove;
    std::optional<Colour> ruleBelow;
    /// The row is never the last one on its page.
    bool keepsWithNext = false;
    /// The row is never the first one on its page.
    bool keepsWithPrevious = false;
    /// The row's cells become part of the row before it, if their columns are free there.
    bool joinsPrevious = false;
    /// The row's text is the running title of the pages that follow.
    bool isRunningTitle = false;
};

}  // namespace tesk::host
