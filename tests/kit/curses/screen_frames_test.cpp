#include "kit/curses/screen_frames.hpp"

#include <gtest/gtest.h>

namespace {

using kit::Frame;
using kit::FrameCell;
using kit::Pen;
using kit::Spot;

// A style whose pens tell the attribute byte by their foreground, whose code 0xC4 is the line-drawing
// set's q, and whose blank is white on black.
kit::FrameStyle style(bool unicode) {
    kit::FrameStyle style{.blank = FrameCell{.pen = Pen{.foreground = 7, .background = 0}},
                          .unicode = unicode};
    for (int code = 0; code < 256; ++code) {
        style.glyphs[static_cast<std::size_t>(code)].character = static_cast<char32_t>(code);
        style.pens[static_cast<std::size_t>(code)] =
            Pen{.foreground = static_cast<short>(code), .background = 1};
    }
    style.glyphs[0xC4] = FrameCell{.character = U'q', .pen = Pen{.lineDrawing = true}};
    return style;
}

kit::ScreenCells numberedLines() {
    kit::ScreenCells cells{};
    for (int line = 0; line < kit::kLines; ++line) {
        cells[static_cast<std::size_t>(line)][0] = kit::Cell{static_cast<std::uint8_t>('A' + line), 0x1E};
    }
    return cells;
}

TEST(ScreenFrames, TheTextScreensLinesInTheViewFromTheTopLeftAndTheLibrarysBlankAroundThem) {
    kit::ScreenCells cells = numberedLines();
    cells[4][9] = kit::Cell{0xC4, 0x4F};
    const auto shownStyle = style(true);
    const Frame frame = kit::textFrame(cells, {10, 5}, kit::ScreenView{}, 27, 82, shownStyle);
    EXPECT_EQ(frame.at({0, 0}), (FrameCell{U'A', Pen{.foreground = 0x1E, .background = 1}}));
    EXPECT_EQ(frame.at({24, 0}).character, U'Y');
    EXPECT_EQ(frame.at({4, 9}),
              (FrameCell{U'q', Pen{.foreground = 0x4F, .background = 1, .lineDrawing = true}}));
    EXPECT_EQ(frame.at({3, 80}), shownStyle.blank) << "beside the screen";
    EXPECT_EQ(frame.at({26, 3}), shownStyle.blank) << "below it";
    EXPECT_EQ(frame.cursor, (Spot{4, 9}));

    // 24 lines with the cursor on line 25 show lines 2-25.
    const Frame lower = kit::textFrame(cells, {1, 25}, kit::screenView(24, 25), 24, 80, shownStyle);
    EXPECT_EQ(lower.at({0, 0}).character, U'B');
    EXPECT_EQ(lower.at({23, 0}).character, U'Y');
    EXPECT_EQ(lower.cursor, (Spot{23, 0}));
}

TEST(ScreenFrames, TheGraphicsScreenWhiteOnBlackInBrailleOrMarks) {
    kit::BrailleScreen braille{};
    for (auto& row : braille) row.fill(U'\u2800');
    braille[0][0] = U'\u28FF';
    for (const bool unicode : {true, false}) {
        SCOPED_TRACE(unicode ? "UTF-8" : "no UTF-8");
        const Frame frame = kit::graphicsFrame(braille, kit::ScreenView{}, 25, 80, style(unicode));
        const Pen white{.foreground = 0x0F, .background = 1};
        EXPECT_EQ(frame.at({0, 0}), (FrameCell{unicode ? U'\u28FF' : U'#', white}));
        EXPECT_EQ(frame.at({0, 1}), (FrameCell{unicode ? U'\u2800' : U' ', white}));
    }
    // Where a terminal that cannot hide its cursor shows it: after the last cell, on the next line when
    // there is one below.
    struct Case {
        int lines;
        int columns;
        Spot cursor;
    };
    for (const Case c :
         {Case{25, 80, {24, 79}}, Case{24, 80, {23, 79}}, Case{30, 80, {25, 0}}, Case{25, 90, {24, 80}}}) {
        SCOPED_TRACE(testing::Message() << c.lines << " x " << c.columns);
        EXPECT_EQ(
            kit::graphicsFrame(braille, kit::screenView(c.lines, 1), c.lines, c.columns, style(true)).cursor,
            c.cursor);
    }
}

// The notice is white on black, which a terminal whose blank is black on black shows too.
TEST(ScreenFrames, TheNoticeOfATerminalTooSmallInWhiteOnTheBlank) {
    const auto shownStyle = style(true);
    const Frame frame = kit::tooSmallFrame(10, 60, shownStyle);
    std::u32string line;
    for (int column = 5; column < 55; ++column) line += frame.at({4, column}).character;
    EXPECT_EQ(line, U"This program needs a terminal of at least 80 x 24.");
    EXPECT_EQ(frame.at({4, 5}).pen, (Pen{.foreground = 0x0F, .background = 1}))
        << "the pen of white on black";
    EXPECT_EQ(frame.at({4, 4}), shownStyle.blank);
    EXPECT_EQ(frame.cursor, (Spot{5, 9 + 42})) << "after This one is 60 x 10: please make it larger.";

    // Cut at the terminal's width; the last line, written to its end, keeps the cursor at its end.
    const Frame narrow = kit::tooSmallFrame(2, 20, shownStyle);
    EXPECT_EQ(narrow.at({0, 19}).character, U'a') << "This program needs a";
    EXPECT_EQ(narrow.at({1, 18}).character, U':') << "This one is 20 x 2: ...";
    EXPECT_EQ(narrow.cursor, (Spot{1, 19}));
    const Frame one = kit::tooSmallFrame(1, 20, shownStyle);
    EXPECT_EQ(one.at({0, 0}).character, U'T') << "the second line's, on the only one";
    EXPECT_EQ(one.at({0, 12}).character, U'2');
}

}  // namespace
