/*
 * Runs the command editor on scripted keys and compares the file it writes and the screen it
 * leaves, byte by byte and cell by cell. Tests that end the dialogue look at the finished file;
 * tests that let the keys run out look at the screen and the unfinished file at the point where
 * the editor waits. The category menu's picture is checked apart, by a fixture that draws it
 * without the dialogue and runs each test in both display schemes. The expected colours, columns
 * and texts are written out here, so a change to the menu's picture has to be made here too.
 */
#include "commands/command_editor.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "commands/category_menu.hpp"
#include "tests/commands/command_desk.hpp"

namespace {

using commands_testing::Desk;
using commands_testing::kEscape;
using commands_testing::kSchemes;
using commands_testing::kUp;
using commands_testing::nameOf;
using commands_testing::runToTheEnd;
using commands_testing::runUntilKeysRunOut;
using commands_testing::screenText;
using commands_testing::typeOpening;
using commands_testing::windowRows;
using kit::Colour;
using kit::DisplayScheme;
using kit::SchemeColour;
using Rows = std::vector<std::string>;

// What the default answers of typeOpening followed by q must give. The number stands only in the
// file's name, so the same text serves for every number. The file opens with an empty line, which
// is the first of the five.
constexpr std::string_view kOpenDoorAtOnce =
    "\r\nCOMMAND open door\r\nAtlocation 5\r\ndonewithturn\r\nEND_COMMAND\r\n";

// The trace adds the cell's place to a failure; without it a failure inside one of the many loops
// would not tell which cell was wrong.
void expectCell(const Desk& desk, int column, int line, Colour background, Colour foreground) {
    SCOPED_TRACE("column " + std::to_string(column) + ", line " + std::to_string(line));
    const auto shown = desk.attributeAt(column, line);
    EXPECT_EQ(shown.background, kit::number(background));
    EXPECT_EQ(shown.foreground, kit::number(foreground));
    EXPECT_FALSE(shown.blink);
}

// For blank cells and shadows, where the foreground cannot be seen and is left unchecked.
void expectBackground(const Desk& desk, int column, int line, Colour background) {
    EXPECT_EQ(desk.attributeAt(column, line).background, kit::number(background))
        << "column " << column << ", line " << line;
}

// ---- the questions and the file ----

TEST(CommandEditor, QPressedAtOnceGivesTheFiveLines) {
    for (const auto scheme : kSchemes) {
        SCOPED_TRACE(nameOf(scheme));
        Desk desk;
        typeOpening(desk);
        desk.terminal.type("q");
        runToTheEnd(desk, scheme);
        EXPECT_EQ(desk.file("12.cmd"), kOpenDoorAtOnce);
    }
}

// Unlike the number and the location, an empty command text is taken at once. The keyword's line
// then keeps its closing space.
TEST(CommandEditor, EmptyCommandTextLeavesTheKeywordAlone) {
    Desk desk;
    typeOpening(desk, "7", "", "5");
    desk.terminal.type("q");
    runToTheEnd(desk, DisplayScheme::Colour);
    EXPECT_EQ(desk.file("7.cmd"), "\r\nCOMMAND \r\nAtlocation 5\r\ndonewithturn\r\nEND_COMMAND\r\n");
}

// A location without a digit stops the game at the command ("GAME ERROR: Invalid argument to metacommand
// token."): it is asked again, below the answer, until one holds a digit, which is written as typed.
TEST(CommandEditor, LocationIsAskedUntilItHoldsADigit) {
    // An answer that is not taken needs a second one, so the loop types 9 only for those. Were a
    // refused answer taken after all, it would stand in the file in place of the 9.
    struct Case {
        const char* answer;
        bool taken;
    };
    const Case cases[] = {
        {"", false}, {" ", false}, {"hall", false}, {"-", false}, {"5", true}, {"room 5", true}, {"0", true},
    };
    for (const auto& [answer, taken] : cases) {
        SCOPED_TRACE(std::string("location \"") + answer + "\"");
        Desk desk;
        typeOpening(desk, "12", "open door", answer);
        if (!taken) {
            desk.terminal.line("9");
        }
        desk.terminal.type("q");
        runToTheEnd(desk, DisplayScheme::Colour);
        EXPECT_EQ(desk.file("12.cmd"), "\r\nCOMMAND open door\r\nAtlocation " +
                                           std::string(taken ? answer : "9") +
                                           "\r\ndonewithturn\r\nEND_COMMAND\r\n");
    }
    // The window has six rows, so after the empty answer only the last row of the first asking is
    // still to be seen above the second.
    Desk asked;
    typeOpening(asked, "12", "open door", "");
    runUntilKeysRunOut(asked, DisplayScheme::Colour);
    EXPECT_EQ(windowRows(asked),
              (Rows{" is effective.", "", "", " Please enter the location at which this command",
                    " is effective.", ""}));
}

// The answer is compared as text, not as a number. The empty answer and those beginning with a
// space, + or - sort before "0", and "0" itself does not sort after it; "00" and "0x" do, being
// longer with the same start. "x/7" sorts after it too, but its slash would lead into another
// folder. That "abc" and "500" are taken shows that the range in the question is not enforced.
TEST(CommandEditor, NumberIsAskedUntilItSortsAfterZeroAndNamesAFileOfTheFolder) {
    struct Case {
        const char* answer;
        bool taken;
    };
    const Case cases[] = {
        {"", false},  {"0", false}, {"-3", false}, {" 12", false}, {"+4", false}, {"x/7", false},
        {"00", true}, {"7", true},  {"abc", true}, {"500", true},  {"0x", true},
    };
    for (const auto& [answer, taken] : cases) {
        SCOPED_TRACE(std::string("number \"") + answer + "\"");
        Desk desk;
        desk.terminal.line(answer);
        if (!taken) desk.terminal.line("9");  // asked again: this one is taken
        desk.terminal.line("open door").line("5").type("q");
        runToTheEnd(desk, DisplayScheme::Monochrome);
        const std::string number = taken ? answer : "9";
        EXPECT_EQ(desk.file(number + ".cmd"), kOpenDoorAtOnce);
        // A refused number must leave no file behind under its own name either.
        if (!taken) {
            EXPECT_EQ(desk.file(std::string(answer) + ".cmd"), "<missing>");
        }
    }
}

// Both runs share one desk, so the second finds the first one's file and must replace it instead
// of adding to it.
TEST(CommandEditor, RunningTwiceWithTheSameNumberKeepsOnlyTheSecondFile) {
    Desk desk;
    typeOpening(desk, "12", "open door", "5");
    desk.terminal.type("q");
    runToTheEnd(desk, DisplayScheme::Colour);
    typeOpening(desk, "12", "close door", "6");
    desk.terminal.type("q");
    runToTheEnd(desk, DisplayScheme::Colour);
    EXPECT_EQ(desk.file("12.cmd"),
              "\r\nCOMMAND close door\r\nAtlocation 6\r\ndonewithturn\r\nEND_COMMAND\r\n");
}

// Stops the editor at two points: after the number there is no file yet, and after the command
// text the file holds the keyword's line, before the location is known.
TEST(CommandEditor, FileIsCreatedAfterTheCommandText) {
    Desk desk;
    desk.terminal.line("12");
    runUntilKeysRunOut(desk, DisplayScheme::Colour);
    EXPECT_EQ(desk.file("12.cmd"), "<missing>");
    // The window keeps the last six rows: the number's question and answer, then the next question.
    EXPECT_EQ(windowRows(desk), (Rows{" What is this command number? (1-199).", " 12", "", "",
                                      " Please enter the command to be queried.", ""}));

    Desk second;
    second.terminal.line("12").line("open door");
    runUntilKeysRunOut(second, DisplayScheme::Colour);
    EXPECT_EQ(second.file("12.cmd"), "\r\nCOMMAND open door\r\n");
    EXPECT_EQ(windowRows(second),
              (Rows{" Please enter the command to be queried.", " open door", "",
                    " Please enter the location at which this command", " is effective.", ""}));
    EXPECT_EQ(second.console.cursor(), (kit::Position{11, 13}));
}

TEST(CommandEditor, NumberQuestionFollowsTwoBlankLinesAndTheAnswerASpace) {
    for (const auto scheme : kSchemes) {
        SCOPED_TRACE(nameOf(scheme));
        Desk desk;
        runUntilKeysRunOut(desk, scheme);
        EXPECT_EQ(windowRows(desk), (Rows{"", "", " What is this command number? (1-199).", "", "", ""}));
        EXPECT_EQ(desk.console.window(), (kit::Rect{10, 8, 68, 13}));
        EXPECT_EQ(desk.console.cursor(), (kit::Position{11, 11}));
    }
}

TEST(CommandEditor, QuestionScreenColours) {
    {
        SCOPED_TRACE("colour");
        Desk desk;
        runUntilKeysRunOut(desk, DisplayScheme::Colour);
        expectBackground(desk, 1, 1, Colour::LightGrey);
        expectBackground(desk, 9, 7, Colour::Blue);
        expectBackground(desk, 69, 14, Colour::Blue);
        expectCell(desk, 12, 10, Colour::Blue, Colour::White);  // the question's text
        for (int line = 8; line <= 15; ++line) expectBackground(desk, 70, line, Colour::Black);
        for (int column = 10; column <= 70; ++column) expectBackground(desk, column, 15, Colour::Black);
        expectBackground(desk, 71, 8, Colour::LightGrey);
        expectBackground(desk, 9, 15, Colour::LightGrey);
    }
    {
        SCOPED_TRACE("monochrome");
        Desk desk;
        runUntilKeysRunOut(desk, DisplayScheme::Monochrome);
        expectBackground(desk, 1, 1, Colour::Black);
        expectCell(desk, 9, 7, Colour::LightGrey, Colour::Black);
        expectCell(desk, 12, 10, Colour::LightGrey, Colour::Black);
        expectBackground(desk, 70, 8, Colour::Black);
    }
}

// ---- the category menu's keys ----

TEST(CommandEditor, OnlyTheLowerCaseQLeavesTheCategoryMenu) {
    // None of these codes may end the menu, open a list or write to the file. The capital N
    // matters as much as the Q, since n in lower case would open the noun conditions.
    Desk desk;
    typeOpening(desk);
    desk.terminal.type("Q").key(0).key(1).key(255).extended(kUp).type("xN");
    runUntilKeysRunOut(desk, DisplayScheme::Colour);
    // Still in the menu, the file open after the location's line.
    EXPECT_EQ(desk.file("12.cmd"), "\r\nCOMMAND open door\r\nAtlocation 5\r\n");
    EXPECT_EQ(screenText(desk, 3, 15, 31), "oun Conditions   ");
    EXPECT_EQ(screenText(desk, 16, 65, 75), " Q: Quit to");

    // The same keys with a q at the end: the editor now returns with every key used up, and the
    // file shows that the keys before the q added nothing.
    Desk ending;
    typeOpening(ending);
    ending.terminal.type("Q").key(0).key(1).key(255).extended(kUp).type("xNq");
    runToTheEnd(ending, DisplayScheme::Colour);
    EXPECT_EQ(ending.file("12.cmd"), kOpenDoorAtOnce);
}

TEST(CommandEditor, TheFirstCodeOfATwoCodeKeyOnlyRedrawsTheMenu) {
    // After a 0 the next code is a key of the menu like any other: here n, which opens its list.
    Desk desk;
    typeOpening(desk);
    desk.terminal.key(0).type("n");
    runUntilKeysRunOut(desk, DisplayScheme::Colour);
    EXPECT_EQ(screenText(desk, 2, 3, 18), " Noun Conditions");
}

// Escape leaves the list without a choice, so the menu's row is back and the file still ends at
// the location.
TEST(CommandEditor, MenuIsDrawnAgainAfterATokenList) {
    Desk desk;
    typeOpening(desk);
    desk.terminal.type("n").key(kEscape);
    runUntilKeysRunOut(desk, DisplayScheme::Colour);
    EXPECT_EQ(screenText(desk, 3, 5, 31), "         Noun Conditions   ");
    EXPECT_EQ(desk.file("12.cmd"), "\r\nCOMMAND open door\r\nAtlocation 5\r\n");
}

// The quit box is written in cyan in the colour scheme, so finding white here shows that the text
// colour was set after the box was drawn. In monochrome both are black, and the check cannot tell
// the two apart.
TEST(CommandEditor, TextColourIsSetAfterTheMenuIsDrawn) {
    for (const auto scheme : kSchemes) {
        SCOPED_TRACE(nameOf(scheme));
        Desk desk;
        typeOpening(desk);
        runUntilKeysRunOut(desk, scheme);
        const auto expected = scheme == DisplayScheme::Colour ? Colour::White : Colour::Black;
        EXPECT_EQ(desk.console.attribute().foreground, kit::number(expected));
        // The quit box, drawn last, is the window.
        EXPECT_EQ(desk.console.window(), (kit::Rect{65, 15, 76, 18}));
    }
}

// ---- the category menu's picture ----

struct RowPiece {
    int line;
    int first;
    int last;
    std::string_view text;
    bool keyLetter;
};

// The two rows as the menu's table gives them, column by column.
constexpr RowPiece kRowPieces[] = {
    {.line = 9, .first = 5, .last = 13, .text = "        M", .keyLetter = true},
    {.line = 9, .first = 14, .last = 46, .text = "iscellaneous Action Tokens.      ", .keyLetter = false},
    {.line = 9, .first = 47, .last = 47, .text = "F", .keyLetter = true},
    {.line = 9, .first = 48, .last = 69, .text = "lag & Counter Control.", .keyLetter = false},
    {.line = 3, .first = 5, .last = 14, .text = "         N", .keyLetter = true},
    {.line = 3, .first = 15, .last = 31, .text = "oun Conditions   ", .keyLetter = false},
    {.line = 3, .first = 32, .last = 32, .text = "P", .keyLetter = true},
    {.line = 3, .first = 33, .last = 49, .text = "layer Actions.   ", .keyLetter = false},
    {.line = 3, .first = 50, .last = 50, .text = "I", .keyLetter = true},
    {.line = 3, .first = 51, .last = 69, .text = "tem/noun Actions.  ", .keyLetter = false},
};

struct PanelColours {
    int top;
    SchemeColour background;
    SchemeColour keyLetter;
    SchemeColour entryText;
};

constexpr PanelColours kLower{.top = 8,
                              .background = {Colour::LightGrey, Colour::Green},
                              .keyLetter = {Colour::Black, Colour::Red},
                              .entryText = {Colour::Black, Colour::Yellow}};
constexpr PanelColours kUpper{.top = 2,
                              .background = {Colour::LightGrey, Colour::Blue},
                              .keyLetter = {Colour::Black, Colour::Cyan},
                              .entryText = {Colour::Black, Colour::White}};

// The colours around the two panels: the screen with its banner, and the quit box. In each pair
// the monochrome value comes first.
constexpr SchemeColour kScreen{Colour::Black, Colour::LightGrey};
constexpr SchemeColour kBannerText{Colour::Black, Colour::White};
constexpr SchemeColour kQuitBox{Colour::LightGrey, Colour::Red};
constexpr SchemeColour kQuitText{Colour::Black, Colour::Cyan};

// Each test gets a fixture of its own, so it always looks at a menu freshly drawn on a new desk.
// The editor is not run, and no file is begun.
struct CategoryMenuTest : ::testing::TestWithParam<DisplayScheme> {
    void SetUp() override { commands::drawCategoryMenu(desk.ui, GetParam()); }
    Colour in(SchemeColour colour) const { return colour.in(GetParam()); }
    Desk desk;
};

// The pieces of a row join without a gap from column 5 to column 69, so every cell of the text is
// compared. The padding before the first key letter belongs to that letter's piece and must have
// its colour.
TEST_P(CategoryMenuTest, RowsReadAsTheirTableCellByCell) {
    for (const auto& piece : kRowPieces) {
        SCOPED_TRACE(std::string(piece.text));
        const auto& panel = piece.line == 9 ? kLower : kUpper;
        // Checks the table itself: "        M" has 9 characters, as columns 5 to 13 need. A wrong
        // entry ends the test here, since the comparisons after it would mean nothing.
        ASSERT_EQ(piece.last - piece.first + 1, static_cast<int>(piece.text.size()));
        EXPECT_EQ(screenText(desk, piece.line, piece.first, piece.last), piece.text);
        for (int column = piece.first; column <= piece.last; ++column) {
            expectCell(desk, column, piece.line, in(panel.background),
                       in(piece.keyLetter ? panel.keyLetter : panel.entryText));
        }
    }
}

// Takes the cells that the test of the rows leaves out: the lines above and below the text and the
// six columns after it, up to 75. It then follows the shadow down column 76 and along the line
// below the panel.
TEST_P(CategoryMenuTest, PanelsAndShadowsAreClearedInTheirColours) {
    for (const auto& panel : {kLower, kUpper}) {
        SCOPED_TRACE("panel from line " + std::to_string(panel.top));
        for (int column = 5; column <= 75; ++column) {
            for (int line = panel.top; line <= panel.top + 2; ++line) {
                // The text ends at column 69 while the panel goes on to column 75, so columns 70
                // to 75 of the middle line must be blank as well.
                const bool onRow = line == panel.top + 1 && column <= 69;
                if (!onRow) {
                    EXPECT_EQ(screenText(desk, line, column, column), " ");
                    expectBackground(desk, column, line, in(panel.background));
                }
            }
        }
        for (int line = panel.top + 1; line <= panel.top + 3; ++line)
            expectBackground(desk, 76, line, Colour::Black);
        for (int column = 6; column <= 76; ++column)
            expectBackground(desk, column, panel.top + 3, Colour::Black);
        // The cells just left of the panel and just right of its shadow still belong to the
        // screen; a panel drawn one column too wide would show here.
        expectBackground(desk, 4, panel.top, in(kScreen));
        expectBackground(desk, 77, panel.top + 1, in(kScreen));
    }
}

TEST_P(CategoryMenuTest, QuitBoxHoldsItsTwoLinesOverItsShadow) {
    EXPECT_EQ(screenText(desk, 15, 65, 76), std::string(12, ' '));
    EXPECT_EQ(screenText(desk, 16, 65, 76), " Q: Quit to ");
    EXPECT_EQ(screenText(desk, 17, 65, 76), " main Menu. ");
    EXPECT_EQ(screenText(desk, 18, 65, 76), std::string(12, ' '));
    for (int line = 15; line <= 18; ++line) {
        for (int column = 65; column <= 76; ++column) {
            expectCell(desk, column, line, in(kQuitBox), in(kQuitText));
        }
    }
    for (int line = 16; line <= 19; ++line) expectBackground(desk, 77, line, Colour::Black);
    for (int column = 66; column <= 77; ++column) expectBackground(desk, column, 19, Colour::Black);
    expectBackground(desk, 78, 16, in(kScreen));
    expectBackground(desk, 65, 19, in(kScreen));
}

// The banner as the author reads it: twelve lines from column 1 of line 12, none running under the quit
// box, whose two lines stand at columns 65-76 of lines 16 and 17.
// clang-format off
constexpr std::string_view kBannerScreen[] = {
    " To build a command, press n, p, i, m or f and choose a token from",
    " its list; typing its first letters finds it. Conditions (the Noun",
    " Conditions and the flag, counter and variable tests) come first,",
    " then actions, which run only when the conditions hold.",
    " NOT reverses a condition: you are asked on each one.            Q: Quit to",
    " OR joins two conditions: choose it after a condition, and       main Menu.",
    " it goes in with the condition you choose next.",
    " Nothing runs after WinGame, EndGame, QuitThisCMD,",
    " QuitAllCMDs or RedirectTo: then only q is left. A command holds",
    " 30 cells, one for each token, NOT, OR and number; its location",
    " and the closing donewithturn take three of them.",
    " Press q to finish the command and go back to the main menu.",
    "",
    "",
};
// clang-format on

TEST_P(CategoryMenuTest, QuitBoxHidesNothingOfTheBanner) {
    for (int line = 12; line <= 25; ++line) {
        SCOPED_TRACE("line " + std::to_string(line));
        std::string text = screenText(desk, line, 1, 80);
        // An empty line gives npos, and npos + 1 is 0, so nothing is left of it, as the table's
        // empty entries expect.
        text.erase(text.find_last_not_of(' ') + 1);
        EXPECT_EQ(text, kBannerScreen[line - 12]);
        // Every character of the banner in its colours, none past column 69.
        const bool besideTheBox = line >= 15 && line <= 19;
        for (int column = 1; column <= (besideTheBox ? 64 : 69); ++column) {
            // Spaces are passed over because they show no foreground; their text has already been
            // compared with the table.
            if (screenText(desk, line, column, column) != " ") {
                expectCell(desk, column, line, in(kScreen), in(kBannerText));
            }
        }
        if (!besideTheBox) {
            EXPECT_EQ(screenText(desk, line, 70, 80), std::string(11, ' '));
        }
    }
    // The screen's colour must reach its right edge on every one of these lines, and the bottom
    // left corner too.
    for (int line = 12; line <= 25; ++line) expectBackground(desk, 80, line, in(kScreen));
    expectBackground(desk, 1, 25, in(kScreen));
}

// Runs every CategoryMenuTest once for each scheme. The scheme's name becomes the end of the
// test's name, for which GoogleTest takes only letters, digits and underscores, and no name twice;
// the words from nameOf must keep to that.
INSTANTIATE_TEST_SUITE_P(BothSchemes, CategoryMenuTest, ::testing::ValuesIn(kSchemes),
                         [](const auto& scheme) { return std::string(nameOf(scheme.param)); });

}  // namespace
