/*
 * Builds a complete stroked font from a table in the program, so that text can still be drawn when
 * a font file cannot be loaded. plainFont goes through the character codes in order and picks a
 * table entry for each, glyphFrom turns the entry's grid points into strokes in font units, and
 * StrokeFont::fromGlyphs measures the result. The glyphs share one width and one baseline, and the
 * font is used like one read from a file.
 */
#include "kit/graphics/plain_font.hpp"

#include <array>
#include <cctype>
#include <string_view>

namespace kit {
namespace {

// Each glyph is a list of grid points, a column 0-4 and a row 0-9 each; a comma lifts the pen. Row 0 is
// the top of a capital, row 7 the baseline, rows 8 and 9 hang below it.
// clang-format off
constexpr std::array<std::string_view, StrokeFont::kGlyphs> kGlyphs = {
    "",                                                   // space
    "20 25, 27",                                          // !
    "10 12, 30 32",                                       // "
    "10 17, 30 37, 02 42, 05 45",                         // #
    "41 11 02 03 14 34 45 46 37 07, 20 28",               // $
    "07 40, 00 10 11 01 00, 36 46 47 37 36",              // %
    "47 12 11 20 31 32 05 06 17 27 45",                   // &
    "20 22",                                              // '
    "30 11 16 37",                                        // (
    "10 31 36 17",                                        // )
    "21 25, 12 34, 14 32",                                // *
    "22 26, 04 44",                                       // +
    "26 27 18",                                           // ,
    "04 44",                                              // -
    "27",                                                 // .
    "07 40",                                              // /
    "10 30 41 46 37 17 06 01 10",                         // 0
    "11 20 27, 17 37",                                    // 1
    "01 10 30 41 42 07 47",                               // 2
    "01 10 30 41 42 33 13, 33 44 46 37 17 06",            // 3
    "37 30 05 45",                                        // 4
    "40 00 03 33 44 46 37 17 06",                         // 5
    "41 30 10 01 06 17 37 46 44 33 03",                   // 6
    "00 40 42 17",                                        // 7
    "10 30 41 42 33 13 02 01 10, 13 04 06 17 37 46 44 33",  // 8
    "06 17 37 46 41 30 10 01 03 14 44",                   // 9
    "22, 26",                                             // :
    "22, 26 27 18",                                       // ;
    "41 04 47",                                           // <
    "03 43, 05 45",                                       // =
    "01 44 07",                                           // >
    "01 10 30 41 42 24 25, 27",                           // ?
    "44 24 23 33 44 41 30 10 01 06 17 37",                // @
    "07 02 20 42 47, 04 44",                              // A
    "07 00 30 41 42 33 03, 33 44 46 37 07",               // B
    "41 30 10 01 06 17 37 46",                            // C
    "00 30 41 46 37 07 00",                               // D
    "40 00 07 47, 03 33",                                 // E
    "40 00 07, 03 33",                                    // F
    "41 30 10 01 06 17 37 46 44 24",                      // G
    "00 07, 40 47, 03 43",                                // H
    "10 30, 20 27, 17 37",                                // I
    "40 46 37 17 06",                                     // J
    "00 07, 40 04, 22 47",                                // K
    "00 07 47",                                           // L
    "07 00 23 40 47",                                     // M
    "07 00 47 40",                                        // N
    "10 30 41 46 37 17 06 01 10",                         // O
    "07 00 30 41 42 33 03",                               // P
    "10 30 41 46 37 17 06 01 10, 25 47",                  // Q
    "07 00 30 41 42 33 03, 23 47",                        // R
    "41 30 10 01 02 13 33 44 46 37 17 06",                // S
    "00 40, 20 27",                                       // T
    "00 06 17 37 46 40",                                  // U
    "00 27 40",                                           // V
    "00 17 24 37 40",                                     // W
    "00 47, 40 07",                                       // X
    "00 23 40, 23 27",                                    // Y
    "00 40 07 47",                                        // Z
    "30 10 17 37",                                        // [
    "00 47",                                              // backslash
    "10 30 37 17",                                        // ]
    "02 20 42",                                           // ^
    "08 48",                                              // _
    "10 21",                                              // `
    "", "", "", "", "", "", "", "", "", "", "", "", "",   // a-m: drawn as capitals
    "", "", "", "", "", "", "", "", "", "", "", "", "",   // n-z: drawn as capitals
    "30 21 22 13 24 26 37",                               // {
    "20 28",                                              // |
    "10 21 22 33 24 26 17",                               // }
    "04 13 33 42",                                        // ~
};
// clang-format on

// The grid in font units: capitals 21 units high from -12 to the baseline at 9, like the Hershey fonts'.
constexpr int kLeftColumn = -6;
// Rows grow downwards as font units do, so row 7 lies at -12 + 7 * 3 = 9, the baseline.
constexpr int kTopRow = -12;
// One step serves both directions. At the design size it is 3 pixels across but 1.5 down, so rows
// 1, 2 and 3 land 2, 3 and 5 pixels below the top after rounding.
constexpr int kStep = 3;
// The columns reach from -6 to 6, so edges at -8 and 8 leave 2 units free on each side and 4
// between neighbours. Each glyph is 16 units wide, and 40 of them fill the 640 pixels at the
// design size.
constexpr int kHalfWidth = 8;

// Nothing is checked here: the table must hold only digits, blanks and commas.
int digit(char c) {
    return c - '0';
}

// "20 25, 27" becomes a stroke from (0, -12) to (0, 3) and a second one with the single point (0,
// 9), which is drawn as a dot.
Glyph glyphFrom(std::string_view points) {
    Glyph glyph{.left = -kHalfWidth, .right = kHalfWidth, .strokes = {{}}};
    for (std::size_t at = 0; at < points.size();) {
        if (points[at] == ',') {
            // Points go to the last stroke in the list, so adding an empty one is all it takes to
            // lift the pen.
            glyph.strokes.emplace_back();
            ++at;
        } else if (points[at] == ' ') {
            // Blanks only separate points for the reader and do not end a stroke.
            ++at;
        } else {
            // The first digit is the column and the second the row: "47" is x = -6 + 3 * 4 = 6 and
            // y = -12 + 3 * 7 = 9. Both are read at once, so a table entry must not end in a lone
            // digit.
            glyph.strokes.back().push_back(
                {kLeftColumn + kStep * digit(points[at]), kTopRow + kStep * digit(points[at + 1])});
            at += 2;
        }
    }
    // An entry without points, such as the space, still has the one empty stroke the glyph began
    // with. It must go, because drawing reads the first point of each stroke.
    std::erase_if(glyph.strokes, [](const auto& stroke) { return stroke.empty(); });
    return glyph;
}

}  // namespace

StrokeFont plainFont() {
    std::vector<Glyph> glyphs;
    for (int code = StrokeFont::kFirst; code <= StrokeFont::kLast; ++code) {
        // The entries for a-z are empty and would draw as gaps, so a small letter borrows its
        // capital: 'g' is 103, becomes 'G', 71, and takes entry 71 - 32 = 39. Codes 32 to 126 are
        // all valid arguments for the character functions.
        const int drawn = std::islower(code) ? std::toupper(code) : code;
        glyphs.push_back(glyphFrom(kGlyphs[static_cast<std::size_t>(drawn - StrokeFont::kFirst)]));
    }
    // The loop adds one glyph for each code from 32 to 126, 95 in all, which is just what
    // fromGlyphs asks for, so the result holds a font. Narrowing the loop would leave nothing to
    // dereference.
    return *StrokeFont::fromGlyphs(std::move(glyphs));
}

}  // namespace kit
