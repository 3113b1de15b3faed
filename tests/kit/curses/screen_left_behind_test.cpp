/*
 * Pins the bytes that leave the console's screen on the terminal when a program ends, with the
 * shell's prompt on the line after the cursor's. A test writes to a kit::Console, and
 * kit::screenLeftBehind turns its cells and cursor into one string for a described terminal. The
 * descriptions use readable marks such as <up> in place of escape sequences, so the expected
 * strings can be read and counted. The fixture gives each test a fresh console, and within a test
 * the writes build on one another.
 */
#include "kit/curses/screen_left_behind.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "kit/console.hpp"
#include "tests/support/scripted_terminal.hpp"

namespace {

using kit::LeftBehindTerminal;

constexpr const char* kUp = "<up>";

// A terminal without colours, with a cursor that can go up.
LeftBehindTerminal plain(bool unicode = true) {
    return {.unicode = unicode, .up = kUp};
}

// A terminal whose attribute bytes name the attribute, "<1F>", and whose reset is "<0>".
LeftBehindTerminal coloured(bool wholeLines) {
    LeftBehindTerminal terminal{.unicode = true, .reset = "<0>", .up = kUp, .wholeLines = wholeLines};
    for (int attribute = 0; attribute < 256; ++attribute) {
        // The longest name, such as <FF>, takes four characters and the terminating zero.
        char name[8];
        std::snprintf(name, sizeof name, "<%02X>", attribute);
        terminal.attributes[static_cast<std::size_t>(attribute)] = name;
    }
    return terminal;
}

std::string times(int count, const std::string& text) {
    std::string result;
    for (int i = 0; i < count; ++i) result += text;
    return result;
}

struct ScreenLeftBehind : ::testing::Test {
    // Declared before the console, which is built on it: members are constructed in this order and
    // destroyed in reverse.
    testing_support::ScriptedTerminal terminal;
    kit::Console console{terminal};

    std::string leftBehind(const LeftBehindTerminal& style) const {
        return kit::screenLeftBehind(console.cells(), console.cursor(), style);
    }
};

TEST_F(ScreenLeftBehind, PlainLinesDownToTheCursorsThenThePromptOnTheLineAfterIt) {
    EXPECT_EQ(leftBehind(plain()), "\n") << "nothing written: the prompt on line 2";

    console.write("\r\n\r\n");  // as the designer leaves a cleared screen: the cursor on line 3
    EXPECT_EQ(leftBehind(plain()), "\n\n\n");

    console.gotoXY(1, 10);
    console.write("  Runtime error 3 at 0001:0000.   \r\n");
    EXPECT_EQ(leftBehind(plain()), times(9, "\n") + "  Runtime error 3 at 0001:0000.\n\n");
}

TEST(ScreenLeftBehindBelowTheCursor, LinesBelowTheCursorAreWrittenAndTheCursorGoesBackUp) {
    struct Case {
        const char* what;
        int textLine;
        int cursorLine;
        LeftBehindTerminal terminal;
        std::string end;  // what follows the last line
    };
    const Case cases[] = {
        {"the prompt on line 7, six lines up from line 13", 13, 6, plain(), "\r" + times(6, kUp)},
        {"the prompt on the last line itself", 13, 12, plain(), "\r"},
        {"no way up: the prompt below the last line", 13, 6, {.unicode = true}, "\n"},
        {"24 lines: line 1 has scrolled away, the prompt on line 2 at the top",
         25,
         1,
         {.unicode = true, .up = kUp, .lines = 24},
         "\r" + times(23, kUp)},
        {"20 lines: up to the top of what it shows",
         25,
         1,
         {.unicode = true, .up = kUp, .lines = 20},
         "\r" + times(19, kUp)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedTerminal terminal;
        kit::Console console{terminal};
        console.gotoXY(1, c.textLine);
        console.write("panel");
        console.gotoXY(3, c.cursorLine);
        const std::string bytes = kit::screenLeftBehind(console.cells(), console.cursor(), c.terminal);
        EXPECT_EQ(bytes, times(c.textLine - 1, "\n") + "panel" + c.end);
    }
}

TEST_F(ScreenLeftBehind, ThePromptsLineIsClearedWhenTheCursorGoesBackUpToIt) {
    console.gotoXY(1, 4);
    console.write("panel");
    console.gotoXY(1, 2);
    const LeftBehindTerminal clearing{.unicode = true, .clearToEnd = "<el>", .up = kUp};
    EXPECT_EQ(leftBehind(clearing), "<el>\n<el>\n<el>\npanel<el>\r<up><el>")
        << "the prompt on line 3, which held an empty line, starts cleared";
}

TEST_F(ScreenLeftBehind, WithoutUnicodeEveryCodeButPrintableASCIIIsAQuestionMark) {
    // Split in two because a and b are hex digits and would otherwise become part of the escape
    // \xBB.
    console.write(
        "\xC9\xCD\xBB"
        "ab\x01\x82");
    console.gotoXY(1, 2);
    EXPECT_EQ(leftBehind(plain(true)), "╔═╗ab☺é\n\n");
    EXPECT_EQ(leftBehind(plain(false)), "???ab??\n\n");
}

TEST_F(ScreenLeftBehind, ColoursAsTheScreenShowedThemEndedBeforeEveryLineEnd) {
    console.setAttribute(0x1F);
    console.write("ab");
    console.setAttribute(0x9E);  // blinking yellow on blue
    console.write("!");
    console.setAttribute(0x07);
    console.write("\r\n");
    // The two letters and the mark leave 77 of the 80 columns, blank in the attribute 07. An
    // attribute is named only where it changes, and again at the start of the next line, since the
    // reset ended it.
    const std::string firstLine = "<1F>ab<9E>!<07>" + std::string(77, ' ') + "<0>";
    const std::string blackLine = "<07>" + std::string(80, ' ') + "<0>";
    EXPECT_EQ(leftBehind(coloured(true)), firstLine + "\n" + blackLine + "\n");
    EXPECT_EQ(leftBehind(coloured(false)), "<1F>ab<9E>!<0>\n\n")
        << "trailing blanks cut where a whole line would wrap";

    // What a program before left on the terminal's lines goes, but for a line written whole.
    LeftBehindTerminal clearing = coloured(true);
    clearing.clearToEnd = "<el>";
    // The same bytes as without clearToEnd: a line written over its full width gets no <el>.
    EXPECT_EQ(leftBehind(clearing), firstLine + "\n" + blackLine + "\n");
    clearing.wholeLines = false;
    EXPECT_EQ(leftBehind(clearing), "<1F>ab<9E>!<0><el>\n<el>\n");
    // Without attributes the reset is not written either, although the terminal still has one.
    clearing.attributes = {};
    EXPECT_EQ(leftBehind(clearing), "ab!<el>\n<el>\n") << "plain text";
}

TEST_F(ScreenLeftBehind, WithColoursABackgroundBelowTheCursorIsSomethingToLeave) {
    console.setWindow({1, 20, 80, 20});
    console.setBackground(1);
    console.clearWindow();
    console.setWindow(kit::kWholeScreen);
    console.gotoXY(1, 5);
    // The :: is needed because the variable being declared already hides the function of the same
    // name.
    const std::string coloured = leftBehind(::coloured(true));
    EXPECT_TRUE(coloured.ends_with("<17>" + std::string(80, ' ') + "<0>\r" + times(14, kUp))) << coloured;
    EXPECT_EQ(leftBehind(plain()), "\n\n\n\n\n") << "an empty blue line is nothing without colours";
}

}  // namespace
