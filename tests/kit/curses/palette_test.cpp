/*
 * Pins how the console's 16 colours and its attributes are shown on terminals with 256, 16, 8 or
 * no colours. kit::paletteFor picks the palette from the terminal's colours and pairs,
 * kit::terminalColour numbers a colour in it, kit::cellStyle adds bold, blink and reverse, and
 * kit::penFor joins colours and style into one pen. The 256-colour mapping is held against a
 * nearest-colour search done here from RGB values, the rest against tables of expected results.
 */
#include "kit/curses/palette.hpp"

#include <gtest/gtest.h>

#include <array>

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
    // The steps are uneven, 95 and then 40 each, so a cube index cannot simply be multiplied into
    // a level.
    constexpr int kLevels[] = {0, 95, 135, 175, 215, 255};
    // The greys run from 8 at 232 to 238 at 255, and so repeat neither the cube's black nor its
    // white.
    if (number >= 232) {
        const int grey = 8 + 10 * (number - 232);
        return {grey, grey, grey};
    }
    // The index counts in base 6 with red as the highest digit: 124 gives 108, the digits 3, 0, 0
    // and the colour 175, 0, 0. A number below 16 would make it negative.
    const int cube = number - 16;
    return {kLevels[cube / 36], kLevels[cube / 6 % 6], kLevels[cube % 6]};
}

// The squared distance is enough because only the order matters, and at most 3 x 255 x 255 =
// 195075 it fits an int.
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
            // Less or equal, since the loop also meets the chosen colour itself and an equally
            // near one would do as well.
            EXPECT_LE(distance(xterm(chosen), wanted), distance(xterm(other), wanted)) << "xterm " << other;
        }
    }
}

// The console has blue in bit 0 and red in bit 2, ANSI the other way round, while green and the
// bright bit stay: LightBlue is 9 here and 12 there. With eight colours the bright bit is lost as
// well, which leaves 4.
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

// The pen of an attribute: its colours as the palette numbers them (without colours, the library's
// blank's), with the stand-ins of its style.
TEST(Palette, EachAttributesPenHasItsColoursAndItsStandIns) {
    const kit::Pen blank{.foreground = 7, .background = 0};
    struct Case {
        Palette palette;
        kit::Attribute attribute;
        kit::Pen pen;
    };
    // An attribute is written as foreground, background and blink. Yellow on blue, {14, 1}, is 11
    // on 4 with 16 colours; with eight, the yellow drops to 3 and bold makes up for it.
    const Case cases[] = {
        {Palette::Xterm256, {15, 4, true}, {.foreground = 231, .background = 124, .blink = true}},
        {Palette::Ansi16, {14, 1, false}, {.foreground = 11, .background = 4}},
        {Palette::Ansi8, {14, 1, false}, {.foreground = 3, .background = 4, .bold = true}},
        {Palette::Monochrome,
         {9, 1, true},
         {.foreground = 7, .background = 0, .bold = true, .blink = true, .reverse = true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "palette " << static_cast<int>(c.palette) << ", attribute "
                                        << int{c.attribute.byte()});
        EXPECT_EQ(kit::penFor(c.palette, c.attribute, blank), c.pen);
    }
    const kit::Pen none{};
    EXPECT_EQ(kit::penFor(Palette::Monochrome, {0, 7, false}, none), (kit::Pen{.reverse = true}))
        << "a terminal without colours gets none";
}

TEST(Palette, ChosenByTheTerminalsColoursAndPairs) {
    struct Case {
        int colours;
        int pairs;
        Palette palette;
    };
    // The rows stand on both sides of the pair limits: 256 colours need 129 pairs and fall to
    // Ansi8 with 128, and eight colours need 64 and fall to Monochrome with 63.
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
    // Bold stands for a foreground above 7 where the palette has no bright colours, and reverse
    // for a background other than black where it has no colours. Blink is kept as it is.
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
