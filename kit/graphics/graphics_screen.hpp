#pragma once

#include <array>
#include <filesystem>
#include <string_view>

#include "kit/bitmap.hpp"
#include "kit/console.hpp"
#include "kit/graphics/hershey_font.hpp"

namespace kit {

/// A pixel position on the graphics screen, (0, 0) at the top-left corner.
struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

/// The three stroked fonts: a serif, a sans-serif and a blackletter.
enum class FontFace { Triplex, SansSerif, Gothic };

/// A factor of a free text scale, numerator over denominator.
struct Ratio {
    int numerator = 1;
    int denominator = 1;
    constexpr double value() const { return static_cast<double>(numerator) / denominator; }
};

/// A font with its scale: the font's design width multiplied by `wide` and its design height by `high`.
/// At the design size one font unit is one pixel wide and half a pixel high, so that a glyph keeps its
/// design proportions on the screen's pixels, which are twice as tall as they are wide.
struct TextStyle {
    FontFace face = FontFace::Triplex;
    Ratio wide;
    Ratio high;

    static constexpr TextStyle scaled(FontFace face, Ratio wide, Ratio high) { return {face, wide, high}; }
    /// Sizes 1 (the design size) to 10; a size outside them is taken as the nearest one.
    static constexpr TextStyle sized(FontFace face, int size);
};

/// The 640 x 200 graphics screen of the logo, drawn into a bitmap with the Hershey fonts and shown through
/// the console after every drawing operation.
class GraphicsScreen {
  public:
    /// Draws on the graphics screen of `console`'s terminal with the .jhf fonts of `fontFolder` (rowmant,
    /// rowmans and gothiceng), read here; a font that cannot be loaded is replaced by plainFont().
    GraphicsScreen(Console& console, const std::filesystem::path& fontFolder);

    /// Switches the terminal to the graphics screen and shows it cleared; false when it has none.
    bool open();
    /// Back to the text screen.
    void close();
    /// All black, the current position back to (0, 0).
    void clear();
    void moveTo(Point at) { current_ = at; }
    /// The outline of the rectangle with corners `from` and `to`, both included.
    void rectangle(Point from, Point to);
    void setTextStyle(TextStyle style) { style_ = style; }
    /// Draws `text` with its top-left corner at `at`; the current position stays.
    void textAt(Point at, std::string_view text);
    /// Draws `text` at the current position and moves the current position right by its width.
    void text(std::string_view text);

    /// The width in pixels of `text` in the current style: how far drawing it moves the current position.
    int textWidth(std::string_view text) const;
    /// The height in pixels of every text in the current style, from the font's highest point to its
    /// lowest.
    int textHeight() const;

    Point current() const { return current_; }
    const Bitmap& bitmap() const { return bitmap_; }
    /// True when something drawn since the screen was opened reached outside it and was cut off.
    bool clipped() const { return clipped_; }

  private:
    const StrokeFont& font() const;
    double pixelsWide() const;
    double pixelsHigh() const;
    void drawText(Point at, std::string_view text);
    void line(Point from, Point to);
    void plot(int x, int y);
    void show();

    Console& console_;
    std::array<StrokeFont, 3> fonts_;
    Bitmap bitmap_;
    Point current_;
    TextStyle style_;
    bool clipped_ = false;
};

/// The folder of the Hershey fonts that the program was built to read.
std::filesystem::path installedFontFolder();

namespace text_sizes {
/// The scale of each size 1-10 in twelfths of the design size; the small sizes step slowly so that they
/// stay legible on the braille screen.
inline constexpr std::array<int, 10> kTwelfths = {12, 16, 17, 18, 20, 22, 24, 26, 28, 30};
}  // namespace text_sizes

constexpr TextStyle TextStyle::sized(FontFace face, int size) {
    const int index = size < 1 ? 0 : size > 10 ? 9 : size - 1;
    const Ratio scale{text_sizes::kTwelfths[static_cast<std::size_t>(index)], 12};
    return {face, scale, scale};
}

}  // namespace kit
