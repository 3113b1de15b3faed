#include "kit/curses/palette.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

namespace {

using kit::Colour;
using kit::Palette;

struct Rgb {
    int red, green, blue;
};

// The console's colours as the CGA shows them, in console order.
constexpr std::array<Rgb, 16> kCga = {{
    {0, 0, 0},
    {0, 0, 170},
    {0, 170, 0},
    {0, 170, 170},
    {170, 0, 0},
    {170, 0, 170},
    {170, 85, 0},
    {170, 170, 170},
    {85, 85, 85},
    {85, 85, 255},
    {85, 255, 85},
    {85, 255, 255},
    {255, 85, 85},
    {255, 85, 255},
    {255, 255, 85},
    {255, 255, 255},
}};

// xterm's colours 16-255: a 6 x 6 x 6 cube, then 24 greys.
Rgb xterm(int number) {
    constexpr int kLevels[] = {0, 95, 135, 175, 215, 255};
    if (number >= 232) {
        const int grey = 8 + 10 * (number - 232);
        return {grey, grey, grey};
    }
    const int cube = number - 16;
    return {kLevels[cube / 36], kLevels[cube / 6 % 6], kLevels[cube % 6]};
}

int distance(Rgb a, Rgb b) {
    const auto square = [](int d) { return d * d; };
    return square(a.red - b.red) + square(a.green - b.green) + square(a.blue - b.blue);
}

TEST(Palette, OnTwoHundredAndFiftySixColoursEachConsoleColourIsTheNearestOfXtermsFixedOnes) {
    for (int colour = 0; colour < 16; ++colour) {
        SCOPED_TRACE(testing::Message() << "console colour " << colour);
        const int chosen = kit::terminalColour(Palette::Xterm256, colour);
        // 0-15 are the terminal theme's own, which would look different in every theme.
        ASSERT_GE(chosen, 16);
        ASSERT_LE(chosen, 255);
        const Rgb wanted = kCga[static_cast<std::size_t>(colour)];
        for (int other = 16; other < 256; ++other) {
            EXPECT_LE(distance(xterm(chosen), wanted), distance(xterm(other), wanted)) << "xterm " << other;
        }
    }
}

TEST(Palette, TheAnsiPalettesSwapBlueAndRed) {
    // ANSI: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white; 8-15 the bright ones.
    struct Case {
        Colour colour;
        short ansi16;
        short ansi8;
    };
    const Case cases[] = {
        {Colour::Black, 0, 0},      {Colour::Blue, 4, 4},          {Colour::Green, 2, 2},
        {Colour::Cyan, 6, 6},       {Colour::Red, 1, 1},           {Colour::Magenta, 5, 5},
        {Colour::Brown, 3, 3},      {Colour::LightGrey, 7, 7},     {Colour::DarkGrey, 8, 0},
        {Colour::LightBlue, 12, 4}, {Colour::LightGreen, 10, 2},   {Colour::LightCyan, 14, 6},
        {Colour::LightRed, 9, 1},   {Colour::LightMagenta, 13, 5}, {Colour::Yellow, 11, 3},
        {Colour::White, 15, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "console colour " << int{kit::number(c.colour)});
        EXPECT_EQ(kit::terminalColour(Palette::Ansi16, kit::number(c.colour)), c.ansi16);
        EXPECT_EQ(kit::terminalColour(Palette::Ansi8, kit::number(c.colour)), c.ansi8);
    }
}

TEST(Palette, EveryAttributesPairIsDefinedInItsColours) {
    struct Case {
        Palette palette;
        int pairs;  // the terminal's colour pairs: every pair number is below it
    };
    const Case cases[] = {{Palette::Xterm256, 129}, {Palette::Ansi16, 129}, {Palette::Ansi8, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "palette " << static_cast<int>(c.palette));
        const auto defined = kit::colourPairs(c.palette);
        std::set<short> numbers;
        for (const auto& pair : defined) {
            EXPECT_GT(pair.pair, 0);
            EXPECT_LT(pair.pair, c.pairs);
            EXPECT_TRUE(numbers.insert(pair.pair).second) << "pair " << pair.pair << " defined twice";
        }
        for (int background = 0; background < 8; ++background) {
            for (int foreground = 0; foreground < 16; ++foreground) {
                SCOPED_TRACE(testing::Message() << foreground << " on " << background);
                const short number = kit::colourPair(c.palette, foreground, background);
                if (number == 0) {
                    // Only Ansi8's black on black, the terminal's default pair there.
                    EXPECT_EQ(c.palette, Palette::Ansi8);
                    EXPECT_EQ(kit::terminalColour(c.palette, foreground), 0);
                    EXPECT_EQ(background, 0);
                    continue;
                }
                const auto pair = std::ranges::find(defined, number, &kit::ColourPairColours::pair);
                ASSERT_NE(pair, defined.end());
                EXPECT_EQ(pair->foreground, kit::terminalColour(c.palette, foreground));
                EXPECT_EQ(pair->background, kit::terminalColour(c.palette, background));
            }
        }
    }
}

TEST(Palette, WithoutColoursEveryCellTakesTheDefaultPair) {
    EXPECT_TRUE(kit::colourPairs(Palette::Monochrome).empty());
    EXPECT_EQ(kit::colourPair(Palette::Monochrome, 15, 7), 0);
}

TEST(Palette, ChosenByTheTerminalsColoursAndPairs) {
    struct Case {
        int colours;
        int pairs;
        Palette palette;
    };
    const Case cases[] = {
        {256, 65536, Palette::Xterm256}, {256, 129, Palette::Xterm256}, {256, 128, Palette::Ansi8},
        {88, 7744, Palette::Ansi16},     {16, 256, Palette::Ansi16},    {16, 64, Palette::Ansi8},
        {8, 64, Palette::Ansi8},         {8, 63, Palette::Monochrome},  {2, 1, Palette::Monochrome},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.colours << " colours, " << c.pairs << " pairs");
        EXPECT_EQ(kit::paletteFor(c.colours, c.pairs), c.palette);
    }
}

TEST(Palette, BoldAndReverseStandInForTheColoursAPaletteLacks) {
    using Style = kit::CellStyle;
    struct Case {
        Palette palette;
        kit::Attribute attribute;
        Style style;
    };
    const Case cases[] = {
        {Palette::Xterm256, {15, 1, true}, {.blink = true}},
        {Palette::Ansi16, {15, 1, false}, {}},
        {Palette::Ansi8, {14, 1, false}, {.bold = true}},
        {Palette::Ansi8, {7, 1, true}, {.blink = true}},
        {Palette::Monochrome, {15, 0, false}, {.bold = true}},
        {Palette::Monochrome, {0, 7, false}, {.reverse = true}},
        {Palette::Monochrome, {9, 1, true}, {.blink = true, .bold = true, .reverse = true}},
        {Palette::Monochrome, {7, 0, false}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "palette " << static_cast<int>(c.palette) << ", attribute "
                                        << int{c.attribute.byte()});
        EXPECT_EQ(kit::cellStyle(c.palette, c.attribute), c.style);
    }
}

}  // namespace
