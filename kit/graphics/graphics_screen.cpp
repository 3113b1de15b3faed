/*
 * Draws rectangles and stroked text into a bitmap and hands the whole bitmap to the console once
 * per public drawing call. Text goes from drawText, which scales the font points of each glyph to
 * pixels, through line to plot, where pixels are set and those outside the screen noted. Both text
 * calls share the current style, but only text moves the current position. A successful open comes
 * before drawing: it resets the clipped flag and starts from a black picture.
 */
#include "kit/graphics/graphics_screen.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "kit/graphics/plain_font.hpp"

namespace kit {
namespace {

// The sans-serif is the simplex roman rather than Futura light, whose full stop floats above the baseline.
constexpr std::array<const char*, 3> kFontFiles = {"rowmant.jhf", "rowmans.jhf", "gothiceng.jhf"};

// At the design size a font unit is one pixel wide and half a pixel high.
constexpr double kDesignPixelsWide = 1.0;
constexpr double kDesignPixelsHigh = 0.5;

// A font that fails to load is no error for the caller, so the constructor ends up with three
// usable fonts.
StrokeFont loadedOrPlain(const std::filesystem::path& file) {
    auto font = loadJhfFont(file);
    return font ? std::move(*font) : plainFont();
}

int rounded(double pixels) {
    return static_cast<int>(std::lround(pixels));
}

}  // namespace

GraphicsScreen::GraphicsScreen(Console& console, const std::filesystem::path& fontFolder)
    : console_(console),
      fonts_{loadedOrPlain(fontFolder / kFontFiles[0]), loadedOrPlain(fontFolder / kFontFiles[1]),
             loadedOrPlain(fontFolder / kFontFiles[2])} {}

bool GraphicsScreen::open() {
    if (!console_.openGraphics()) return false;
    clipped_ = false;
    clear();
    return true;
}

void GraphicsScreen::close() {
    console_.closeGraphics();
}

void GraphicsScreen::clear() {
    bitmap_.clear();
    current_ = {0, 0};
    show();
}

void GraphicsScreen::rectangle(Point from, Point to) {
    line(from, {to.x, from.y});
    line({to.x, from.y}, to);
    line(to, {from.x, to.y});
    line({from.x, to.y}, from);
    show();
}

void GraphicsScreen::textAt(Point at, std::string_view text) {
    drawText(at, text);
    show();
}

void GraphicsScreen::text(std::string_view text) {
    drawText(current_, text);
    current_.x += textWidth(text);
    show();
}

int GraphicsScreen::textWidth(std::string_view text) const {
    int units = 0;
    // Widths are added in font units and rounded once: at scale 16/12 three glyphs of 16 units
    // give 64 pixels, where rounding each to 21 would give 63.
    for (const char c : text) units += font().glyph(c).width();
    return rounded(units * pixelsWide());
}

int GraphicsScreen::textHeight() const {
    // The highest and the lowest row both count, hence the extra 1: 24 units at the design size
    // make 12 + 1 = 13 rows.
    return rounded((font().bottom() - font().top()) * pixelsHigh()) + 1;
}

const StrokeFont& GraphicsScreen::font() const {
    // The enum value is the index, so kFontFiles must keep the order of FontFace.
    return fonts_[static_cast<std::size_t>(style_.face)];
}

double GraphicsScreen::pixelsWide() const {
    return kDesignPixelsWide * style_.wide.value();
}

double GraphicsScreen::pixelsHigh() const {
    return kDesignPixelsHigh * style_.high.value();
}

void GraphicsScreen::drawText(Point at, std::string_view text) {
    // The whole text box is tested, not just its strokes, so spaces that run past the right edge
    // count as clipped too.
    if (at.x < 0 || at.y < 0 || at.x + textWidth(text) > Bitmap::kWidth ||
        at.y + textHeight() > Bitmap::kHeight) {
        clipped_ = true;
    }
    const StrokeFont& shape = font();
    int pen = 0;  // font units from the text's left edge
    for (const char c : text) {
        const Glyph& glyph = shape.glyph(c);
        // Each point is rounded from its full distance to the text's edge, so rounding errors do
        // not add up along the text.
        const auto pixel = [&](FontPoint p) {
            return Point{at.x + rounded((pen + p.x - glyph.left) * pixelsWide()),
                         at.y + rounded((p.y - shape.top()) * pixelsHigh())};
        };
        for (const auto& stroke : glyph.strokes) {
            // Starting at the first point makes a stroke of one point draw a single pixel, which
            // is how dots appear. An empty stroke has no front, so the fonts must not hold one.
            Point from = pixel(stroke.front());
            for (const FontPoint point : stroke) {
                const Point to = pixel(point);
                line(from, to);
                from = to;
            }
        }
        pen += glyph.width();
    }
}

void GraphicsScreen::line(Point from, Point to) {
    // Bresenham's line, both ends included.
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    // From (0, 0) to (3, 1) the error starts at 3 - 1 = 2, and the pixels are (0, 0), (1, 0), (2,
    // 1) and (3, 1).
    int error = dx + dy;
    for (Point p = from;;) {
        plot(p.x, p.y);
        if (p == to) return;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            p.y += stepY;
        }
    }
}

void GraphicsScreen::plot(int x, int y) {
    if (!Bitmap::inside(x, y)) clipped_ = true;
    bitmap_.set(x, y);
}

void GraphicsScreen::show() {
    console_.showGraphics(bitmap_);
}

std::filesystem::path installedFontFolder() {
    return DESIGNER_FONT_DIR;
}

}  // namespace kit
