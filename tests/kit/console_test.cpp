/*
 * Drives a text console through a scripted terminal: tests queue keys, make the console read or
 * write, then compare its cells, cursor, attribute and returned text. Screen positions count from
 * 1, and cursor() reports them for the whole screen while gotoXY counts from the window's corner.
 * Keys are queued before the read that takes them, since the script stands in for a person typing.
 * Table tests build a new Console for each row, so window, colours, pending scan code and the line
 * kept for copying start afresh.
 */
#include "kit/console.hpp"

#include <gtest/gtest.h>

#include <set>

#include "kit/stops.hpp"
#include "tests/support/scripted_terminal.hpp"

namespace {

using kit::Attribute;
using kit::Console;
using kit::Position;
using kit::Rect;
using testing_support::ScriptedTerminal;

// The terminal is declared before the console because members are built in that order and
// destroyed in reverse, so the console has a live terminal for its whole life.
struct ConsoleTest : ::testing::Test {
    ScriptedTerminal terminal;
    Console console{terminal};

    // Columns from and to count from 1 and both are included: text(5, 9, 21) takes 13 characters
    // starting at index 8.
    std::string text(int line, int from, int to) const {
        return console.lineText(line).substr(from - 1, to - from + 1);
    }
};

TEST_F(ConsoleTest, StartsWithTheWholeScreenAndTheAttributeUnderTheCursor) {
    EXPECT_EQ(console.window(), kit::kWholeScreen);
    EXPECT_EQ(console.cursor(), (Position{1, 1}));
    EXPECT_EQ(console.attribute(), (Attribute{7, 0, false}));
}

TEST_F(ConsoleTest, InvalidWindowsAreIgnored) {
    console.setWindow({10, 5, 20, 8});
    console.gotoXY(3, 2);
    const Rect invalid[] = {{10, 9, 20, 8}, {21, 5, 20, 8}, {0, 5, 20, 8},
                            {10, 0, 20, 8}, {10, 5, 81, 8}, {10, 5, 20, 26}};
    for (Rect r : invalid) {
        SCOPED_TRACE(testing::Message() << r.left << "," << r.top << "," << r.right << "," << r.bottom);
        console.setWindow(r);
        EXPECT_EQ(console.window(), (Rect{10, 5, 20, 8}));
        EXPECT_EQ(console.cursor(), (Position{12, 6}));
    }
    // A clear after an ignored window clears the previous window again.
    console.setBackground(4);
    console.setWindow({30, 9, 20, 8});
    console.clearWindow();
    // 0x47 is background 4 in the high half and foreground 7 in the low. Column 21, just outside
    // the kept window, still has 0x07, so the clear did not spread.
    EXPECT_EQ(console.cell({10, 5}).attribute, 0x47);
    EXPECT_EQ(console.cell({21, 5}).attribute, 0x07);
    EXPECT_EQ(console.cursor(), (Position{10, 5}));
}

TEST_F(ConsoleTest, GotoOutsideTheWindowIsIgnored) {
    console.setWindow({10, 5, 20, 8});
    // The window has 11 columns and 4 lines, so (11, 4) is its last cell. The cases 12 and 5 below
    // are the first values past each edge, and a refused move leaves both coordinates alone.
    console.gotoXY(11, 4);
    EXPECT_EQ(console.cursor(), (Position{20, 8}));
    const std::pair<int, int> outside[] = {{0, 1}, {1, 0}, {12, 1}, {1, 5}, {-3, 2}};
    for (auto [column, line] : outside) {
        console.gotoXY(column, line);
        EXPECT_EQ(console.cursor(), (Position{20, 8})) << column << "," << line;
    }
}

TEST_F(ConsoleTest, ColoursFollowTheirRules) {
    struct Case {
        const char* what;
        // A pointer to member lets one table run the three setters through the same check.
        void (Console::*set)(std::uint8_t);
        std::uint8_t value;
        Attribute expected;
    };
    // Attributes read foreground, background, blink. Foreground keeps the low four bits and blinks
    // for values above 15: 143 is 128 + 15, so 15 blinking, and 16 leaves 0 blinking. Background
    // keeps three bits, so 15 becomes 7. A whole attribute such as 0x9E splits into blink from the
    // top bit, background 1 and foreground 14.
    const Case cases[] = {
        {"foreground 14", &Console::setForeground, 14, {14, 0, false}},
        {"foreground 143 blinks white", &Console::setForeground, 143, {15, 0, true}},
        {"foreground 16 blinks black", &Console::setForeground, 16, {0, 0, true}},
        {"background 15 is light grey", &Console::setBackground, 15, {7, 7, false}},
        {"background 4", &Console::setBackground, 4, {7, 4, false}},
        {"attribute 0x9E", &Console::setAttribute, 0x9E, {14, 1, true}},
        {"attribute 0x09", &Console::setAttribute, 0x09, {9, 0, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Console fresh{terminal};
        (fresh.*c.set)(c.value);
        EXPECT_EQ(fresh.attribute(), c.expected);
    }
    // Setting the background keeps the blink that the foreground set. The next foreground below 16
    // clears it and keeps the background.
    console.setForeground(143);
    console.setBackground(2);
    EXPECT_EQ(console.attribute(), (Attribute{15, 2, true}));
    console.setForeground(3);
    EXPECT_EQ(console.attribute(), (Attribute{3, 2, false}));
}

// The cursor wraps as soon as a line's last column is filled, not when the next character comes.
// So eleven characters on the bottom line scroll the window at once and leave the cursor at its
// first column, with that line empty only if nothing scrolled text into view there.
TEST_F(ConsoleTest, WritingRules) {
    struct Case {
        const char* what;
        std::string text;
        Position cursor;
        std::string line5;  // columns 10-20 of line 5
        std::string line6;
    };
    // Window columns 10-20, lines 5-6: 11 columns, 2 lines.
    const Case cases[] = {
        {"plain text", "abc", {13, 5}, "abc        ", "           "},
        {"line end", "ab\r\nc", {11, 6}, "ab         ", "c          "},
        {"carriage return overwrites", "abc\rX", {11, 5}, "Xbc        ", "           "},
        {"line feed keeps the column", "ab\nc", {13, 6}, "ab         ", "  c        "},
        {"backspace stops at the left edge", "\b\ba\b\bb", {11, 5}, "b          ", "           "},
        {"backspace erases nothing", "abc\b", {12, 5}, "abc        ", "           "},
        {"bell writes nothing", "a\ab", {12, 5}, "ab         ", "           "},
        {"exactly filling a line wraps the cursor", "abcdefghijk", {10, 6}, "abcdefghijk", "           "},
        {"wrapping", "abcdefghijklm", {12, 6}, "abcdefghijk", "lm         "},
        {"scrolling at the bottom", "a\r\nb\r\nc", {11, 6}, "b          ", "c          "},
        {"filling the bottom line scrolls", "a\r\nbcdefghijkl", {10, 6}, "bcdefghijkl", "           "},
        {"control glyphs are characters", "\x01\x03", {12, 5}, "\x01\x03         ", "           "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Console fresh{terminal};
        fresh.setWindow({10, 5, 20, 6});
        fresh.write(c.text);
        EXPECT_EQ(fresh.cursor(), c.cursor);
        // Index 9 for 11 characters is columns 10 to 20, the width of the window.
        EXPECT_EQ(fresh.lineText(5).substr(9, 11), c.line5);
        EXPECT_EQ(fresh.lineText(6).substr(9, 11), c.line6);
    }
    // A separate terminal, because the bell row above has already rung the shared one and would
    // spoil the count.
    ScriptedTerminal quiet;
    Console beeping{quiet};
    beeping.write("\a\a");
    EXPECT_EQ(quiet.beeps(), 2);
}

TEST_F(ConsoleTest, ScrollingMovesOnlyTheWindow) {
    for (int line = 1; line <= 25; ++line) {
        console.gotoXY(1, line);
        // 79 characters, not 80: a full bottom line would wrap and scroll the whole screen, and
        // line n would no longer hold the nth letter.
        console.write(std::string(79, static_cast<char>('A' + line - 1)));
    }
    console.setBackground(1);
    console.setWindow({10, 5, 20, 7});
    console.gotoXY(1, 3);
    console.write("x\r\n");
    EXPECT_EQ(text(4, 1, 25), std::string(25, 'D'));
    // Columns 9 and 21 lie just outside the window, so the letters at both ends must stay while
    // the eleven between them move.
    EXPECT_EQ(text(5, 9, 21), "E" + std::string(11, 'F') + "E");
    EXPECT_EQ(text(6, 9, 21), "F" + std::string("x") + std::string(10, 'G') + "F");
    EXPECT_EQ(text(7, 9, 21), "G" + std::string(11, ' ') + "G");
    EXPECT_EQ(text(8, 1, 25), std::string(25, 'H'));
    // The line that scrolling brings in takes the current attribute, background 1 on foreground 7,
    // and not that of the text it replaces.
    EXPECT_EQ(console.cell({10, 7}).attribute, 0x17);
    EXPECT_EQ(console.cell({9, 7}).attribute, 0x07);
}

TEST_F(ConsoleTest, ClearWindowUsesTheAttributeAndHomesTheCursor) {
    console.write("hello");
    console.setForeground(14);
    console.setBackground(2);
    console.setWindow({2, 1, 3, 1});
    console.clearWindow();
    // The window covers columns 2 and 3 only, so the e and the first l go and the rest of the word
    // stays.
    EXPECT_EQ(console.lineText(1).substr(0, 5), "h  lo");
    EXPECT_EQ(console.cell({2, 1}).attribute, 0x2E);
    EXPECT_EQ(console.cursor(), (Position{2, 1}));
}

TEST_F(ConsoleTest, AKeyWithoutACharacterGivesZeroThenItsScanCode) {
    // One extended key answers two reads, first 0 and then the scan code. A caller that stops
    // after the 0 leaves the code for the next read.
    terminal.extended(72).key('y');
    EXPECT_EQ(console.readKey(), 0);
    EXPECT_EQ(console.readKey(), 72);
    EXPECT_EQ(console.readKey(), 'y');
}

TEST_F(ConsoleTest, ReadsShowTheScreenFirst) {
    console.write("ready");
    terminal.key('x');
    console.readKey();
    // The shown cells are indexed from 0, while the cursor counts from 1: five letters leave it at
    // column 6.
    EXPECT_EQ(terminal.shown()[0][0].code, 'r');
    EXPECT_EQ(terminal.shownCursor(), (Position{6, 1}));
}

struct LineCase {
    const char* what;
    std::vector<kit::KeyEvent> keys;  // Enter is added at the end
    std::string line;
    std::string echo;  // columns 1-12 of line 1
};

kit::KeyEvent k(std::uint8_t code) {
    return kit::KeyEvent::character(code);
}
std::vector<kit::KeyEvent> typed(std::string_view text) {
    std::vector<kit::KeyEvent> keys;
    // The cast goes through an unsigned byte, since a plain char may be signed and 0x82 would
    // otherwise be negative.
    for (char c : text) keys.push_back(k(static_cast<std::uint8_t>(c)));
    return keys;
}
// Takes the first list by value, so it can append to its own copy and return it. This lets a table
// row mix typed text with extended keys.
std::vector<kit::KeyEvent> operator+(std::vector<kit::KeyEvent> a, const std::vector<kit::KeyEvent>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The literals are split after some escapes, as in "\x1b" "de", because a hex escape would
// otherwise swallow the letters d and e as further digits. The extended key 72 must vanish whole:
// were its scan code read as a character, an H would appear.
TEST_F(ConsoleTest, LineEditor) {
    // clang-format off
    const LineCase cases[] = {
        {"Enter at once gives the empty line", {}, "", "            "},
        {"typed as it is", typed(" 12 Abc"), " 12 Abc", " 12 Abc     "},
        {"backspace", typed("abc\bd"), "abd", "abd         "},
        {"Ctrl-S is backspace", typed("abc\x13"), "ab", "ab          "},
        {"backspace on an empty line", typed("\b\ba"), "a", "a           "},
        {"escape empties the line", typed("abc\x1b" "de"), "de", "de          "},
        {"Ctrl-A empties the line", typed("abc\x01"), "", "            "},
        {"other control codes are ignored", typed("a\x1a\x02\x09\x0a" "b"), "ab", "ab          "},
        {"cursor keys are ignored whole", typed("a") + std::vector{kit::KeyEvent::extended(72)} + typed("b"), "ab",
         "ab          "},
        {"characters above 127", typed("\x82\xdb"), "\x82\xdb", "\x82\xdb          "},
    };
    // clang-format on
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedTerminal keys;
        Console fresh{keys};
        for (auto key : c.keys) keys.event(key);
        keys.key('\r');
        EXPECT_EQ(fresh.readLine(), c.line);
        EXPECT_EQ(fresh.lineText(1).substr(0, 12), c.echo);
        EXPECT_EQ(fresh.cursor(), (Position{1, 2}));
    }
}

// The line of an old answer: kept with Enter, changed with the editor's keys; what it holds is shown as
// the cells of its codes, a control code too, and moves nothing.
TEST_F(ConsoleTest, LineEditorStartsWithAText) {
    struct Case {
        const char* what;
        std::string start;
        std::string keys;  // Enter is added at the end
        std::string line;
        std::string echo;  // columns 1-12 of line 1
    };
    // clang-format off
    const Case cases[] = {
        {"Enter keeps it", "abc", "", "abc", "abc         "},
        {"backspace takes its last character", "abc", "\b", "ab", "ab          "},
        {"escape empties it", "abc", "\x1b" "de", "de", "de          "},
        {"typing goes on after it", "ab", "c", "abc", "abc         "},
        {"its control codes are shown as they are", "a\x07\b\r\tb", "", "a\x07\b\r\tb", "a\x07\b\r\tb      "},
        {"an empty start is the line editor's", "", "x", "x", "x           "},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedTerminal keys;
        Console fresh{keys};
        keys.type(c.keys).key('\r');
        EXPECT_EQ(fresh.readLineFrom(c.start), c.line);
        EXPECT_EQ(fresh.lineText(1).substr(0, 12), c.echo);
        EXPECT_EQ(fresh.cursor(), (Position{1, 2}));
        // The start text with code 7 would ring here if it were echoed by the ordinary write
        // rules.
        EXPECT_EQ(keys.beeps(), 0);
    }
}

TEST_F(ConsoleTest, AStartOfMoreThan126TakesNothingMoreUntilItIsShortened) {
    // The first y is refused at 128 characters. Three backspaces bring the line down to 125, so
    // the second y fits and makes it 126.
    terminal.type("y\b\b\by").key('\r');
    EXPECT_EQ(console.readLineFrom(std::string(128, 'x')), std::string(125, 'x') + "y");
}

TEST_F(ConsoleTest, GlyphsAreWrittenWithoutActingOnTheirCodes) {
    console.setWindow({1, 1, 4, 2});
    // The four control codes fill the first line of the window as glyphs and wrap the cursor,
    // which puts ab on the second.
    console.writeGlyphs("\x07\b\r\nab");
    EXPECT_EQ(console.lineText(1).substr(0, 4), "\x07\b\r\n");
    EXPECT_EQ(console.lineText(2).substr(0, 4), "ab  ");
    EXPECT_EQ(console.cursor(), (Position{3, 2}));
    EXPECT_EQ(terminal.beeps(), 0);
}

TEST_F(ConsoleTest, LineEditorCopiesBackFromTheLineBefore) {
    // Copying goes by position: after J the next characters of "hello world" are e and l, which
    // gives "Jel". Each line read then becomes the one to copy from, so Ctrl-F on an empty line
    // repeats it, and after three typed characters nothing remains.
    terminal.line("hello world");
    terminal.type("J\x04\x04").key('\r');    // Ctrl-D twice: the next characters of the line before
    terminal.type("\x06").key('\r');         // Ctrl-F: the rest of the line before
    terminal.type("Jel\x06\x04").key('\r');  // nothing left to copy
    EXPECT_EQ(console.readLine(), "hello world");
    EXPECT_EQ(console.readLine(), "Jel");
    EXPECT_EQ(console.readLine(), "Jel");
    EXPECT_EQ(console.readLine(), "Jel");
}

TEST_F(ConsoleTest, LineEditorTakesAtMost126Characters) {
    // The b and c are dropped at the limit and leave nothing behind to erase, so the backspace
    // removes the last a and d takes its place.
    terminal.type(std::string(126, 'a')).type("bc\b").type("d").key('\r');
    const std::string line = console.readLine();
    EXPECT_EQ(line, std::string(125, 'a') + "d");
}

TEST_F(ConsoleTest, LineEditorEchoWrapsAndScrollsInTheWindow) {
    console.setWindow({1, 1, 10, 2});
    // Ten characters fill each line. Filling the second scrolls once, uv lands on the bottom line,
    // and Enter scrolls again, which leaves uv on the first line and the second empty.
    terminal.line("abcdefghijKLMNOPQRSTuv");
    EXPECT_EQ(console.readLine(), "abcdefghijKLMNOPQRSTuv");
    EXPECT_EQ(console.lineText(1).substr(0, 10), "uv        ");
    EXPECT_EQ(console.lineText(2).substr(0, 10), "          ");
}

// The scan code a key question leaves is the next key read, a line read's first typed code: it is echoed
// and can be erased, or acts as the control code it equals.
TEST_F(ConsoleTest, ALineReadTakesTheScanCodeOfAKeyQuestionAsItsFirstCode) {
    struct Case {
        const char* what;
        std::uint8_t scanCode;
        std::vector<kit::KeyEvent> keys;  // Enter is added at the end
        std::string line;
    };
    const Case cases[] = {
        {"Up leaves 72, an H", 72, typed("ok"), "Hok"},
        {"erased with Backspace", 72, typed("\bok"), "ok"},
        {"F11 leaves 133, an a with a grave", 133, {}, "\x85"},
        {"Shift-Tab leaves 15, a control code", 15, typed("ok"), "ok"},
        {"Alt-R leaves 19, Ctrl-S: nothing to erase yet", 19, typed("ok"), "ok"},
        {"keys without a character after it are ignored", 72,
         std::vector{kit::KeyEvent::extended(80)} + typed("i"), "Hi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedTerminal keys;
        Console fresh{keys};
        keys.extended(c.scanCode);
        for (auto key : c.keys) keys.event(key);
        keys.key('\r');
        // This read must come first: it takes the 0 and leaves the scan code pending for the line
        // read.
        EXPECT_EQ(fresh.readKey(), 0);
        EXPECT_EQ(fresh.readLine(), c.line);
        // One column more than the line is compared, to show that nothing is echoed after it.
        EXPECT_EQ(fresh.lineText(1).substr(0, c.line.size() + 1), c.line + " ");
    }
}

TEST_F(ConsoleTest, CtrlBreakStopsAtTheNextReadOrWrite) {
    struct Case {
        const char* what;
        // Lambdas without captures convert to this plain function pointer.
        void (*action)(Console&);
    };
    const Case cases[] = {
        {"key read", [](Console& c) { c.readKey(); }},
        {"line read", [](Console& c) { c.readLine(); }},
        {"write", [](Console& c) { c.write("more"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedTerminal keys;
        Console fresh{keys};
        fresh.write("abc");
        keys.ctrlBreak();
        EXPECT_THROW(c.action(fresh), kit::BreakStop);
        // The break shows as ^C where the cursor stood, and in the write row none of "more" comes
        // out before the stop.
        EXPECT_EQ(fresh.lineText(1).substr(0, 6), "abc^C ");
        EXPECT_EQ(fresh.cursor(), (Position{1, 2}));
    }
    // Here the break comes in the middle of a line: the keys before it are echoed first, and the
    // typed text is lost to the caller with the exception.
    terminal.type("ab").ctrlBreak();
    EXPECT_THROW(console.readLine(), kit::BreakStop);
    EXPECT_EQ(console.lineText(1).substr(0, 5), "ab^C ");
}

TEST_F(ConsoleTest, RandomStartsFromAFixedStateAndCanBeSeeded) {
    auto draw = [](Console& c) {
        std::vector<std::uint32_t> numbers;
        for (int i = 0; i < 20; ++i) numbers.push_back(c.random(79));
        return numbers;
    };
    Console first{terminal}, second{terminal};
    const auto numbers = draw(first);
    // The second console draws the same numbers after the first has drawn twenty, so each console
    // keeps a generator state of its own.
    EXPECT_EQ(numbers, draw(second));
    for (auto n : numbers) EXPECT_LT(n, 79u);
    EXPECT_EQ(std::set<std::uint32_t>(numbers.begin(), numbers.end()).size() > 10, true);
    Console seeded{terminal};
    seeded.seedRandom(12345);
    EXPECT_NE(draw(seeded), numbers);
    // A range of 0 gives 0, although no number lies below it.
    EXPECT_EQ(first.random(0), 0u);
}

}  // namespace
