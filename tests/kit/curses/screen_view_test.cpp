#include "kit/curses/screen_view.hpp"

#include <gtest/gtest.h>

namespace {

using kit::ScreenView;

TEST(ScreenView, TheCursorsLineAndAsMuchAsFitsAroundIt) {
    struct Case {
        int terminalLines;
        int cursorLine;
        ScreenView view;
    };
    const Case cases[] = {
        {25, 1, {1, 25}},  {25, 25, {1, 25}}, {60, 25, {1, 25}}, {24, 1, {1, 24}},
        {24, 17, {1, 24}}, {24, 24, {1, 24}}, {24, 25, {2, 24}}, {20, 20, {1, 20}},
        {20, 21, {2, 20}}, {20, 25, {6, 20}}, {1, 13, {13, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.terminalLines << " lines, the cursor on line " << c.cursorLine);
        const ScreenView view = kit::screenView(c.terminalLines, c.cursorLine);
        EXPECT_EQ(view.firstLine, c.view.firstLine);
        EXPECT_EQ(view.lines, c.view.lines);
        EXPECT_TRUE(view.shows(c.cursorLine));
    }
}

TEST(ScreenView, ShowsItsLinesOnly) {
    constexpr ScreenView view{.firstLine = 2, .lines = 24};
    // Both ends belong to the view: 2 + 24 - 1 = 25.
    EXPECT_EQ(view.lastLine(), 25);
    EXPECT_FALSE(view.shows(1));
    EXPECT_TRUE(view.shows(2));
    EXPECT_TRUE(view.shows(25));
    EXPECT_FALSE(view.shows(26));
}

}  // namespace
