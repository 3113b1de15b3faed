#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace kit {

/// A point of a glyph in font units: x to the right, y downwards.
struct FontPoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(FontPoint, FontPoint) = default;
};

/// One character of a stroked font: its left and right edges and its strokes, each a line drawn through
/// its points in order.
struct Glyph {
    int left = 0;
    int right = 0;
    std::vector<std::vector<FontPoint>> strokes;

    /// How far the pen moves on after the character, in font units.
    int width() const { return right - left; }
};

/// A stroked font for the characters 32 to 126.
class StrokeFont {
  public:
    static constexpr int kFirst = 32;
    static constexpr int kLast = 126;
    static constexpr std::size_t kGlyphs = kLast - kFirst + 1;

    /// The font of the first 95 glyphs, taken for the characters 32-126 in order; nothing when there are
    /// fewer.
    static std::optional<StrokeFont> fromGlyphs(std::vector<Glyph> glyphs);

    /// The glyph of `c`; a character outside 32-126 is drawn as a question mark.
    const Glyph& glyph(char c) const;
    /// The highest and the lowest point of all glyphs, in font units.
    int top() const { return top_; }
    int bottom() const { return bottom_; }

  private:
    explicit StrokeFont(std::vector<Glyph> glyphs);

    std::vector<Glyph> glyphs_;
    int top_ = 0;
    int bottom_ = 0;
};

/// Reads the glyph records of a Hershey font in the .jhf format: each record is a five-column number, a
/// three-column count of coordinate pairs and the pairs, each coordinate a character less 'R'; the first
/// pair is the left and right edge, the pair " R" lifts the pen, and a record may go on over several lines.
/// Returns nothing when a count is not a number or a record is cut short.
std::optional<std::vector<Glyph>> parseJhf(std::string_view text);

/// The font of a .jhf file; nothing when the file cannot be read, is not a .jhf font or lacks glyphs.
std::optional<StrokeFont> loadJhfFont(const std::filesystem::path& file);

}  // namespace kit
