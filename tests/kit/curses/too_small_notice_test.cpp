/*
 * Checks the limit below which a terminal is too small, and where the two-line notice about it is
 * placed. Each table row gives a terminal size and the exact result wanted, including sizes that
 * cannot hold the notice itself.
 */
#include "kit/curses/too_small_notice.hpp"

#include <gtest/gtest.h>

namespace {

using kit::PlacedText;

TEST(TooSmallNotice, EightyColumnsAndTwentyFourLinesAreEnough) {
    struct Case {
        int columns;
        int lines;
        bool tooSmall;
    };
    // Both limits are inclusive and either one alone is enough to fail: 79 x 25 is too narrow
    // although it has lines to spare.
    const Case cases[] = {
        {80, 25, false}, {80, 24, false}, {200, 60, false}, {79, 25, true}, {80, 23, true}, {40, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << " x " << c.lines);
        EXPECT_EQ(kit::tooSmallForTheScreen(c.columns, c.lines), c.tooSmall);
    }
}

TEST(TooSmallNotice, TwoLinesCentredAroundTheMiddle) {
    const std::string wanted = "This program needs a terminal of at least 80 x 24.";
    struct Case {
        int columns;
        int lines;
        std::vector<PlacedText> notice;
    };
    // The first text goes on line lines / 2 - 1, the second right below. Each is centred by
    // itself, rounding down: at 60 columns the 50 characters start at (60 - 50) / 2 = 5 and the 43
    // at 8. With a single line the first text lands on line -1, above the screen.
    const Case cases[] = {
        {60, 20, {{9, 5, wanted}, {10, 8, "This one is 60 x 20: please make it larger."}}},
        {79, 25, {{11, 14, wanted}, {12, 18, "This one is 79 x 25: please make it larger."}}},
        // Narrower than a line: that line starts in the first column.
        {45, 7, {{2, 0, wanted}, {3, 1, "This one is 45 x 7: please make it larger."}}},
        {20, 1, {{-1, 0, wanted}, {0, 0, "This one is 20 x 1: please make it larger."}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << " x " << c.lines);
        const auto notice = kit::tooSmallNotice(c.columns, c.lines);
        // Fatal, because the loop indexes the expected lines by the size of the actual notice.
        ASSERT_EQ(notice.size(), c.notice.size());
        for (std::size_t i = 0; i < notice.size(); ++i) {
            EXPECT_EQ(notice[i].line, c.notice[i].line) << "line " << i;
            EXPECT_EQ(notice[i].column, c.notice[i].column) << "line " << i;
            EXPECT_EQ(notice[i].text, c.notice[i].text) << "line " << i;
        }
    }
}

}  // namespace
