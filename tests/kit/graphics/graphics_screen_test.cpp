/*
 * Checks drawing on the graphics screen: text in the stroke fonts, rectangles, the current
 * position, clearing and the note that something was cut off. The fixture stacks a GraphicsScreen
 * on a Console on a scripted terminal, which keeps each picture it is shown. Most tests read the
 * result back from the screen's own bitmap, as an ink box or a pixel count. The last two build
 * their own stack, to try a terminal without graphics and a font folder that does not exist.
 */
#include "kit/graphics/graphics_screen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/scripted_terminal.hpp"

namespace {

using kit::Bitmap;
using kit::FontFace;
using kit::Point;
using kit::TextStyle;

constexpr TextStyle kDesignSans = TextStyle::scaled(FontFace::SansSerif, {1, 1}, {1, 1});

/// The smallest box around the set pixels: left, top, right, bottom.
struct Box {
    // The edges start inside out, so the first set pixel fixes all four; a blank bitmap leaves
    // right and bottom at -1.
    int left = Bitmap::kWidth;
    int top = Bitmap::kHeight;
    int right = -1;
    int bottom = -1;
    friend bool operator==(const Box&, const Box&) = default;
};

// Lets a failed comparison print the box's edges.
std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << "{" << box.left << ", " << box.top << ", " << box.right << ", " << box.bottom << "}";
}

Box inkBox(const Bitmap& bitmap) {
    Box box;
    for (int y = 0; y < Bitmap::kHeight; ++y) {
        for (int x = 0; x < Bitmap::kWidth; ++x) {
            if (!bitmap.pixel(x, y)) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                   std::max(box.bottom, y)};
        }
    }
    return box;
}

std::string printable() {
    std::string text;
    // The loop ends because '~' is 126, one below the largest value of a signed char.
    for (char c = ' '; c <= '~'; ++c) text += c;
    return text;
}

struct GraphicsScreenTest : ::testing::Test {
    // The order matters: the console is built on the terminal and the screen on the console.
    testing_support::ScriptedTerminal terminal;
    kit::Console console{terminal};
    kit::GraphicsScreen screen{console, kit::installedFontFolder()};

    // A fatal failure here keeps the test body from running on a screen that did not open.
    void SetUp() override { ASSERT_TRUE(screen.open()); }
};

TEST_F(GraphicsScreenTest, TextAtTheCurrentPositionMovesItRightByTheTextsWidth) {
    // In rowmans A is 18 font units wide and B 21; at the design size a unit is one pixel wide.
    struct Case {
        // The first ratio scales the width, so A and B take 18 + 21 = 39 pixels, and 117 at 3:1.
        // The second ratio leaves the width alone, as the row with {5, 1} shows. Halves round up.
        TextStyle style;
        int width;
    } const cases[] = {
        {kDesignSans, 39},
        {TextStyle::scaled(FontFace::SansSerif, {3, 1}, {1, 1}), 117},
        {TextStyle::scaled(FontFace::SansSerif, {1, 2}, {5, 1}), 20},  // 19.5, rounded
        {TextStyle::sized(FontFace::SansSerif, 4), 59},                // 18/12 of the design: 58.5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        screen.setTextStyle(c.style);
        EXPECT_EQ(screen.textWidth("AB"), c.width);
        screen.moveTo({5, 7});
        screen.text("AB");
        EXPECT_EQ(screen.current(), (Point{5 + c.width, 7}));
        // Unlike text(), textAt() leaves the current position where it was.
        screen.textAt({300, 100}, "AB");
        EXPECT_EQ(screen.current(), (Point{5 + c.width, 7}));
    }
}

TEST_F(GraphicsScreenTest, TextIsPlacedByItsTopLeftCorner) {
    // Capital H of rowmans: edges -11 and 11, strokes from x -7 to 7 and y -12 to 9; the font reaches
    // from y -16 to 16. At the design size that is one pixel a unit across and half a pixel down.
    screen.setTextStyle(kDesignSans);
    screen.textAt({100, 50}, "H");
    // The left edge -11 lies at x 100, so the strokes at -7 and 7 fall on 104 and 118. The font's
    // top -16 lies at y 50: -12 is 4 units down, giving 52, and 9 is 25 units down, giving 62.5,
    // rounded to 63.
    EXPECT_EQ(inkBox(screen.bitmap()), (Box{104, 52, 118, 63}));
}

TEST_F(GraphicsScreenTest, EveryFontsTextFillsItsHeightAndStaysInItsBox) {
    for (const FontFace face : {FontFace::Triplex, FontFace::SansSerif, FontFace::Gothic}) {
        SCOPED_TRACE(static_cast<int>(face));
        screen.clear();
        // A quarter of the width lets the whole printable set fit on one line of the screen; the
        // height is tripled.
        screen.setTextStyle(TextStyle::scaled(face, {1, 4}, {3, 1}));
        const std::string text = printable();
        screen.textAt({20, 40}, text);
        const Box ink = inkBox(screen.bitmap());
        EXPECT_EQ(ink.top, 40);
        EXPECT_EQ(ink.bottom, 40 + screen.textHeight() - 1);
        EXPECT_GE(ink.left, 20);
        // A stroke on the right edge itself lands on 20 plus the width, so that column still
        // counts as inside.
        EXPECT_LE(ink.right, 20 + screen.textWidth(text));
        EXPECT_FALSE(screen.clipped());
    }
}

TEST_F(GraphicsScreenTest, SizesGrowFromTheDesignSize) {
    screen.setTextStyle(kDesignSans);
    int previous = screen.textHeight();
    screen.setTextStyle(TextStyle::sized(FontFace::SansSerif, 1));
    // Size 1 is as high as the design size, and each larger size must be strictly higher than the
    // one before.
    EXPECT_EQ(screen.textHeight(), previous);
    for (int size = 2; size <= 10; ++size) {
        SCOPED_TRACE(size);
        screen.setTextStyle(TextStyle::sized(FontFace::SansSerif, size));
        EXPECT_GT(screen.textHeight(), previous);
        previous = screen.textHeight();
    }
}

TEST_F(GraphicsScreenTest, RectangleIsItsOutlineInEitherCornerOrder) {
    const std::pair<Point, Point> corners[] = {
        {{10, 20}, {15, 23}}, {{15, 23}, {10, 20}}, {{15, 20}, {10, 23}}};
    for (const auto& [from, to] : corners) {
        SCOPED_TRACE(testing::Message() << from.x << "," << from.y << " " << to.x << "," << to.y);
        screen.clear();
        screen.rectangle(from, to);
        const Bitmap& bitmap = screen.bitmap();
        EXPECT_EQ(bitmap.count(), 16u);  // 6 across the top and bottom, 2 more down each side
        // With the count at 16, these 12 pixels and the 4 below account for all of them, so the
        // inside is empty.
        for (int x = 10; x <= 15; ++x) {
            EXPECT_TRUE(bitmap.pixel(x, 20) && bitmap.pixel(x, 23)) << x;
        }
        for (int y = 21; y <= 22; ++y) {
            EXPECT_TRUE(bitmap.pixel(10, y) && bitmap.pixel(15, y)) << y;
        }
    }
}

TEST_F(GraphicsScreenTest, ClearBlanksTheScreenAndGoesBackToTheCorner) {
    screen.setTextStyle(kDesignSans);
    screen.moveTo({50, 60});
    screen.text("AB");
    screen.clear();
    EXPECT_EQ(screen.bitmap().count(), 0u);
    EXPECT_EQ(screen.current(), (Point{0, 0}));
}

TEST_F(GraphicsScreenTest, EachDrawingIsShownWhenItIsDone) {
    screen.setTextStyle(kDesignSans);
    // Counting from here leaves out whatever opening the screen has shown.
    const auto shownBefore = terminal.graphics().size();
    screen.textAt({10, 10}, "A");
    screen.text("B");
    screen.rectangle({0, 0}, {5, 5});
    // Fatal, because the pictures are indexed below.
    ASSERT_EQ(terminal.graphics().size(), shownBefore + 3);
    EXPECT_EQ(terminal.graphics().back().count(), screen.bitmap().count());
    // A new drawing adds to the old ones: the picture with B still holds A.
    EXPECT_GT(terminal.graphics()[shownBefore + 1].count(), terminal.graphics()[shownBefore].count());
}

TEST_F(GraphicsScreenTest, DrawingOffTheScreenIsCutOffAndNoted) {
    struct Case {
        const char* what;
        Point at;
        const char* text;
    } const cases[] = {
        {"past the right edge", {600, 10}, "ABC"},
        {"past the bottom", {10, 190}, "A"},
        {"left of the screen", {-5, 10}, "A"},
        {"only its box past the edge", {600, 10}, "A   "},
    };
    // At x 600, A and B end at 639, so it is C that crosses the edge. In the last case A ends at
    // 618 and only the spaces reach past 640, which is noted although no ink is lost.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Opening again brings clipped() back to false, so a case cannot pass on the note left by
        // the one before.
        ASSERT_TRUE(screen.open());
        EXPECT_FALSE(screen.clipped());
        screen.setTextStyle(kDesignSans);
        screen.textAt(c.at, c.text);
        EXPECT_TRUE(screen.clipped());
    }
    ASSERT_TRUE(screen.open());
    // Rectangles are noted as well as text: this one runs from x 630 to 650.
    screen.rectangle({630, 190}, {650, 195});
    EXPECT_TRUE(screen.clipped());
}

TEST(GraphicsScreen, DoesNotOpenWithoutAGraphicsScreen) {
    testing_support::ScriptedTerminal terminal;
    terminal.setGraphicsAvailable(false);
    kit::Console console{terminal};
    kit::GraphicsScreen screen(console, kit::installedFontFolder());
    EXPECT_FALSE(screen.open());
    // An open that fails must not have shown a picture either.
    EXPECT_TRUE(terminal.graphics().empty());
}

TEST(GraphicsScreen, FallsBackToThePlainFontWhenTheFontsAreMissing) {
    testing_support::ScriptedTerminal terminal;
    kit::Console console{terminal};
    kit::GraphicsScreen screen(console, "/nonexistent/fonts");
    // Missing fonts do not keep the screen from opening.
    ASSERT_TRUE(screen.open());
    for (const FontFace face : {FontFace::Triplex, FontFace::SansSerif, FontFace::Gothic}) {
        SCOPED_TRACE(static_cast<int>(face));
        screen.setTextStyle(TextStyle::scaled(face, {1, 1}, {1, 1}));
        EXPECT_EQ(screen.textWidth("AB"), 32);  // 16 units a character
        // The space comes first and is skipped, since it has no ink to find.
        for (const char c : printable().substr(1)) {
            SCOPED_TRACE(std::string(1, c));
            // Without this, ink of the character before would satisfy the check.
            screen.clear();
            screen.textAt({10, 10}, std::string(1, c));
            EXPECT_GT(screen.bitmap().count(), 0u);
        }
    }
}

}  // namespace
