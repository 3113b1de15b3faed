/*
 * Writes text to a console over a scripted terminal and checks the string that screenLeftBehind
 * gives back: one line for each row, down to the last text or the row above the cursor, whichever
 * is lower.
 */
#include "kit/screen_left_behind.hpp"

#include <gtest/gtest.h>

#include "tests/support/scripted_terminal.hpp"

namespace {

TEST(ScreenLeftBehind, LinesDownToTheLastTextOrAboveTheCursor) {
    testing_support::ScriptedTerminal terminal;
    kit::Console console{terminal};
    EXPECT_EQ(kit::screenLeftBehind(console, true), "");

    console.write("\r\n\r\n");  // as the designer leaves a cleared screen: the cursor on line 3
    EXPECT_EQ(kit::screenLeftBehind(console, true), "\n\n");

    console.gotoXY(1, 10);
    console.write("  Runtime error 3 at 0001:0000.   \r\n");
    console.gotoXY(5, 20);
    console.write("\xC9\xCD\xBB");
    const std::string left = kit::screenLeftBehind(console, true);
    // Nine newlines are rows 1 to 9, row 10 loses its trailing spaces, and nine more newlines are
    // rows 11 to 19.
    EXPECT_EQ(left, std::string(9, '\n') + "  Runtime error 3 at 0001:0000.\n" + std::string(9, '\n') + "    ╔═╗\n");
    EXPECT_TRUE(kit::screenLeftBehind(console, false).ends_with("0000.\n" + std::string(9, '\n') + "    ???\n"));
}

}  // namespace
