/*
 * Turns a text screen and its cursor into an SVG picture. svgOfScreen opens the document and lets
 * three helpers append to the same string: backgrounds, then characters, then the cursor. SVG
 * paints later elements over earlier ones, so this order keeps the text visible on its background.
 * Cells are indexed from 0, the cursor's position from 1.
 */
#include "tools/screen_picture/screen_svg.hpp"

#include <array>
#include <string_view>

#include "kit/colour.hpp"
#include "kit/cp437.hpp"

namespace screen_picture {
namespace {

// The cell of a VGA text screen, 9 pixels by 16.
constexpr int kCellWidth = 9;
constexpr int kCellHeight = 16;
// The y of an SVG text is its baseline, not its top, so it lies 12 pixels down the cell, leaving 4
// below for descenders.
constexpr int kBaseline = 12;
constexpr int kFontSize = 15;
constexpr int kCursorHeight = 2;

// Indexed by the colour number of an attribute, foreground or background.
constexpr std::array<std::string_view, 16> kPalette = {
    "#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
    "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF",
};

// Escapes what would break element content; quotes may stay because the result is not put in an
// attribute. Going byte by byte suits UTF-8, whose multi-byte characters contain no ASCII bytes.
std::string xmlEscaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // clang-format off
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            default: escaped += c;
        }
        // clang-format on
    }
    return escaped;
}

std::string number(int value) {
    return std::to_string(value);
}

// One rectangle for each run of cells of the same background on a line.
void appendBackgrounds(std::string& svg, const kit::ScreenCells& cells) {
    for (int line = 0; line < kit::kLines; ++line) {
        int column = 0;
        while (column < kit::kColumns) {
            const auto background = kit::Attribute::fromByte(cells[line][column].attribute).background;
            // end is one past the run. Cells 10 to 13 of one colour give end 14, so x is 90 and
            // the width 4 * 9 = 36.
            int end = column + 1;
            while (end < kit::kColumns &&
                   kit::Attribute::fromByte(cells[line][end].attribute).background == background) {
                ++end;
            }
            svg += "<rect x=\"" + number(column * kCellWidth) + "\" y=\"" + number(line * kCellHeight) +
                   "\" width=\"" + number((end - column) * kCellWidth) + "\" height=\"" +
                   number(kCellHeight) + "\" fill=\"" + std::string(kPalette[background]) + "\"/>\n";
            column = end;
        }
    }
}

// Each character on its own, placed at its cell, so that the columns stay true in any monospace font.
void appendCharacters(std::string& svg, const kit::ScreenCells& cells) {
    for (int line = 0; line < kit::kLines; ++line) {
        for (int column = 0; column < kit::kColumns; ++column) {
            const kit::Cell cell = cells[line][column];
            // Blanks and code 0 need no element, as their background is already painted.
            if (cell.code == ' ' || cell.code == 0) continue;
            const auto foreground = kit::Attribute::fromByte(cell.attribute).foreground;
            svg += "<text x=\"" + number(column * kCellWidth) + "\" y=\"" +
                   number(line * kCellHeight + kBaseline) + "\" fill=\"" + std::string(kPalette[foreground]) +
                   "\">" + xmlEscaped(kit::utf8FromCp437(std::string(1, static_cast<char>(cell.code)))) +
                   "</text>\n";
        }
    }
}

void appendCursor(std::string& svg, const kit::ScreenCells& cells, kit::Position cursor) {
    const kit::Cell cell = cells[cursor.line - 1][cursor.column - 1];
    const auto foreground = kit::Attribute::fromByte(cell.attribute).foreground;
    svg += "<rect x=\"" + number((cursor.column - 1) * kCellWidth) + "\" y=\"" +
           number(cursor.line * kCellHeight - kCursorHeight) + "\" width=\"" + number(kCellWidth) +
           "\" height=\"" + number(kCursorHeight) + "\" fill=\"" + std::string(kPalette[foreground]) +
           "\"/>\n";
}

}  // namespace

std::string svgOfScreen(const kit::ScreenCells& cells, kit::Position cursor) {
    const int width = kit::kColumns * kCellWidth;
    const int height = kit::kLines * kCellHeight;
    // The viewBox equals the size in pixels, so one unit is one pixel until a viewer scales the
    // picture.
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(width) + "\" height=\"" +
                      number(height) + "\" viewBox=\"0 0 " + number(width) + " " + number(height) + "\">\n";
    // Asks for edges without smoothing, which could otherwise show as thin seams between
    // neighbouring rectangles.
    svg += "<g shape-rendering=\"crispEdges\">\n";
    appendBackgrounds(svg, cells);
    svg += "</g>\n";
    svg += "<g font-family=\"DejaVu Sans Mono, Liberation Mono, Courier New, monospace\" font-size=\"" +
           number(kFontSize) + "\">\n";
    appendCharacters(svg, cells);
    svg += "</g>\n";
    appendCursor(svg, cells, cursor);
    svg += "</svg>\n";
    return svg;
}

}  // namespace screen_picture
