/*
 * Checks how a bitmap of 640 by 200 pixels turns into 80 by 25 Braille characters. Each case sets
 * some pixels, converts the whole bitmap and names the one cell that may differ from blank. Every
 * cell is compared, so a dot that strays into a neighbour fails too.
 */
#include "kit/graphics/braille.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using kit::Bitmap;

// The Braille pattern with no dots; each dot adds its own bit to this code.
constexpr char32_t kBlank = 0x2800;

struct Pixel {
    int x;
    int y;
};

struct Case {
    const char* what;
    std::vector<Pixel> pixels;
    int column;  // 0-79; -1 when every cell stays blank
    int line;    // 0-24
    char32_t cell;
};

std::vector<Pixel> block(int left, int top, int width, int height) {
    std::vector<Pixel> pixels;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) pixels.push_back({x, y});
    }
    return pixels;
}

TEST(Braille, EachDotStandsForFourByTwoPixels) {
    const Case cases[] = {
        {"top-left pixel", {{0, 0}}, 0, 0, 0x2801},
        {"last pixel of the top-left dot", {{3, 1}}, 0, 0, 0x2801},
        {"left column, second dot", {{0, 2}}, 0, 0, 0x2802},
        {"left column, third dot", {{2, 5}}, 0, 0, 0x2804},
        {"left column, bottom dot", {{0, 7}}, 0, 0, 0x2840},
        {"right column, top dot", {{4, 0}}, 0, 0, 0x2808},
        {"right column, second dot", {{5, 3}}, 0, 0, 0x2810},
        {"right column, third dot", {{7, 4}}, 0, 0, 0x2820},
        {"right column, bottom dot", {{7, 7}}, 0, 0, 0x2880},
        {"first pixel of the next cell across", {{8, 0}}, 1, 0, 0x2801},
        {"first pixel of the next cell down", {{0, 8}}, 0, 1, 0x2801},
        {"a full cell", block(0, 0, 8, 8), 0, 0, 0x28FF},
        {"the left half of a cell", block(16, 8, 4, 8), 2, 1, 0x2847},
        {"the bottom-right pixel of the screen", {{639, 199}}, 79, 24, 0x2880},
        {"the top-right pixel of the screen", {{639, 0}}, 79, 0, 0x2808},
        {"pixels off the screen are cut off", {{-1, 0}, {640, 10}, {10, 200}, {0, -1}}, -1, 0, kBlank},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bitmap bitmap;
        for (const Pixel p : c.pixels) bitmap.set(p.x, p.y);
        const kit::BrailleScreen screen = kit::brailleScreen(bitmap);
        for (int line = 0; line < kit::kLines; ++line) {
            for (int column = 0; column < kit::kColumns; ++column) {
                // A case with column -1 matches no cell, so the whole screen must stay blank.
                const bool named = column == c.column && line == c.line;
                EXPECT_EQ(screen[line][column], named ? c.cell : kBlank) << "cell " << column << "," << line;
            }
        }
    }
}

}  // namespace
