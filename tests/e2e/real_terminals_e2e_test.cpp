// The programs as built, in the shapes real terminals have: 80 x 24, terminals that cannot show the
// screen, the modified keys of xterm, typing under a locale without UTF-8, and the screen that stays in
// the terminal when a program ends.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e/designer_session.hpp"
#include "tests/e2e/terminal_checks.hpp"
#include "tests/support/temp_directory.hpp"

namespace testing_support {
namespace {

constexpr int kBlack = 0;
constexpr int kGreen = 2;
constexpr int kRed = 4;
constexpr int kLightGrey = 7;

constexpr const char* kFinisherFirstQuestion = "In which room does your game start?";
constexpr const char* kTitleInstruction = " Press * to enter a new line of text.";

PtyProgram sized(PtyProgram program, int columns, int rows) {
    program.columns = columns;
    program.rows = rows;
    return program;
}

PtyProgram withEnvironment(PtyProgram program, std::vector<std::string> environment) {
    program.environment = std::move(environment);
    return program;
}

// The finisher's four questions answered, and the key after them, until it has ended with 0.
void answerTheFinisher(PtySession& finisher) {
    for (const char* question : {kFinisherFirstQuestion, "What is the maximum score available in the game?",
                                 "which he/she is placed?", "How many lives does the player have?"}) {
        ASSERT_TRUE(shows(finisher, question));
        finisher.send("1\r");
    }
    ASSERT_TRUE(shows(finisher, " Press a key to finish compiling game."));
    finisher.send("x");
    ExitStatus status;
    ASSERT_TRUE(ends(finisher, status));
    ASSERT_TRUE(status.exitedWith(0)) << status;
}

// From the main menu: `opening` opens the title editor, `keys` are typed there (the last of them closing
// its block), and e ends the designer with 0.
void writeTitle(PtySession& designer, std::string_view opening, std::string_view keys) {
    designer.send(opening);
    ASSERT_TRUE(shows(designer, kTitleInstruction));
    designer.send(keys);
    ASSERT_TRUE(shows(designer, "[E]xit to DOS."));
    designer.send("e");
    ExitStatus status;
    ASSERT_TRUE(ends(designer, status));
    EXPECT_TRUE(status.exitedWith(0)) << status;
}

// ---- 80 x 24 ----

TEST(AtEightyByTwentyFour, TheDesignersMainMenuShowsLinesOneToTwentyFour) {
    TempDirectory directory;
    PtySession designer(sized(programIn(DESIGNER_PATH, directory.path()), 80, 24));
    ASSERT_TRUE(designer.waitFor(showsBraille)) << "no logo; the screen:\n" << designer.screenText();
    designer.send(" ");
    ASSERT_TRUE(shows(designer, " Do you want a monochrome display?"));
    EXPECT_EQ(designer.lineText(17), " Do you want a monochrome display?");
    designer.send("n");
    ASSERT_TRUE(shows(designer, "[E]xit to DOS."));
    ASSERT_TRUE(settles(designer));
    EXPECT_FALSE(designer.screenContains("This program needs a terminal")) << designer.screenText();
    EXPECT_EQ(designer.textAt(8, 9, 14), "[R]oom Design.");
    EXPECT_EQ(designer.textAt(8, 17, 14), "[E]xit to DOS.");
    EXPECT_EQ(designer.textAt(9, 22, 27), " Your current directory is:");
    EXPECT_EQ(designer.cursor(), (ScreenPosition{.column = 22, .line = 17}));
    EXPECT_EQ(consoleColour(designer.cellAt(1, 1).background), kLightGrey) << "the screen's first line";
    EXPECT_EQ(consoleColour(designer.cellAt(70, 24).background), kBlack) << "the directory panel's shadow";

    designer.send("e");
    ExitStatus status;
    ASSERT_TRUE(ends(designer, status));
    EXPECT_TRUE(status.exitedWith(0)) << status;
    expectTerminalGivenBack(designer);
}

TEST(AtEightyByTwentyFour, TheFinisherAsksItsQuestionsAndLeavesItsInstructions) {
    TempDirectory directory;
    PtySession finisher(sized(programIn(FINISHER_PATH, directory.path()), 80, 24));
    ASSERT_NO_FATAL_FAILURE(answerTheFinisher(finisher));
    EXPECT_EQ(readFile(directory.path() / "game.inf"),
              "\r\nSTARTING_ROOM 1\r\n\r\nMAXIMUM_SCORE 1\r\n\r\nRESURRECTION_ROOM 1\r\n\r\n"
              "MAX_LIVES 1\r\n\r\n\r\n");
    EXPECT_EQ(finisher.lineText(3), " To compile the game make sure the file COMPILE.EXE is in the current");
    expectTerminalGivenBack(finisher);
}

// The probe writes each line's number on it; the cursor decides which 24 of the 25 lines are shown.
TEST(AtEightyByTwentyFour, TheViewFollowsTheCursorToLineTwentyFiveAndBack) {
    PtySession probe(sized(programIn(VIEW_PROBE_PATH, {}), 80, 24));
    ASSERT_TRUE(shows(probe, "line 24"));
    ASSERT_TRUE(settles(probe));
    EXPECT_EQ(probe.lineText(1), "line 1");
    EXPECT_EQ(probe.lineText(24), "line 24");
    EXPECT_EQ(probe.cursor(), (ScreenPosition{.column = 1, .line = 17}));

    probe.send("b");
    ASSERT_TRUE(shows(probe, "line 25"));
    ASSERT_TRUE(settles(probe));
    for (int row = 1; row <= 24; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(probe.lineText(row), "line " + std::to_string(row + 1)) << probe.screenText();
    }
    EXPECT_EQ(probe.cursor(), (ScreenPosition{.column = 1, .line = 24}));

    probe.send("m");
    ASSERT_TRUE(shows(probe, "written while the cursor is on line 25"));
    ASSERT_TRUE(settles(probe));
    EXPECT_EQ(probe.lineText(1), "line 1             written while the cursor is on line 25");
    for (int row = 2; row <= 24; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(probe.lineText(row), "line " + std::to_string(row)) << probe.screenText();
    }
    EXPECT_EQ(probe.cursor(), (ScreenPosition{.column = 1, .line = 17}));

    probe.resize(80, 25);
    ASSERT_TRUE(shows(probe, "line 25"));
    EXPECT_EQ(probe.lineText(1), "line 1             written while the cursor is on line 25");
    probe.resize(80, 23);
    ASSERT_TRUE(shows(probe, "This program needs a terminal of at least 80 x 24."));
    probe.resize(80, 24);
    ASSERT_TRUE(shows(probe, "line 24"));
    probe.send("q");
    ExitStatus status;
    ASSERT_TRUE(ends(probe, status));
    EXPECT_TRUE(status.exitedWith(0)) << status;
}

// ---- terminals that cannot show the screen ----

TEST(UnusableTerminal, IsRefusedWithALineAndStatusOne) {
    struct Case {
        const char* program;
        const char* name;
        const char* term;
        const char* message;
    };
    const Case cases[] = {
        {DESIGNER_PATH, "designer", "TERM=dumb", "designer: the terminal 'dumb' cannot move its cursor"},
        {FINISHER_PATH, "finisher", "TERM=dumb", "finisher: the terminal 'dumb' cannot move its cursor"},
        {FINISHER_PATH, "finisher", "TERM=no-such-terminal",
         "finisher: cannot use the terminal 'no-such-terminal'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " with " + c.term);
        TempDirectory directory;
        PtySession session(withEnvironment(programIn(c.program, directory.path()), {c.term, "LANG=C.UTF-8"}));
        ExitStatus status;
        ASSERT_TRUE(ends(session, status));
        EXPECT_TRUE(status.exitedWith(1)) << status;
        EXPECT_EQ(session.lineText(1), c.message) << session.screenText();
        EXPECT_EQ(session.lineText(2), "") << session.screenText();
        EXPECT_EQ(session.cursor(), (ScreenPosition{.column = 1, .line = 2})) << "one line and nothing else";
        EXPECT_FALSE(std::filesystem::exists(directory.path() / "game.inf")) << "refused before it began";
        EXPECT_EQ(session.settingsNow(), session.settingsAtStart());
    }
}

// ---- keys ----

// Ctrl-Right gives 0 and 116, a t, which opens the title editor; Alt-\ gives 0 and 43, a +, which closes
// its block.
TEST(ModifiedKeys, CtrlAndAltGiveThePCsCodesThroughTheTerminalsOwnNames) {
    TempDirectory directory;
    PtySession designer(programIn(DESIGNER_PATH, directory.path()));
    ASSERT_TRUE(reachMainMenu(designer));
    ASSERT_NO_FATAL_FAILURE(writeTitle(designer, "\x1b[1;5C", "*A TALE\r\x1b\\"));
    EXPECT_EQ(readFile(directory.path() / "game.ttl"), "A TALE\r\n");
}

// Under LANG=C the bytes typed are read one by one: UTF-8 gives its characters, other bytes their code
// page 437 characters.
TEST(TypingWithoutUnicode, UTF8AndCodePage437BytesBecomeTheirCodes) {
    TempDirectory directory;
    PtySession designer(
        withEnvironment(programIn(DESIGNER_PATH, directory.path()), {"TERM=xterm", "LANG=C", "LC_ALL=C"}));
    ASSERT_TRUE(designer.waitForText("#")) << designer.screenText();
    designer.send(" ");
    ASSERT_TRUE(shows(designer, " Do you want a monochrome display?"));
    designer.send("y");
    ASSERT_TRUE(shows(designer, "[E]xit to DOS."));
    ASSERT_NO_FATAL_FAILURE(writeTitle(designer, "t", "*Caf\xC3\xA9\r*\x82t\xE9 \xE2\x96\x88\r+"));
    EXPECT_EQ(readFile(directory.path() / "game.ttl"), "Caf\x82\r\n\x82t\xE9 \xDB\r\n");
}

// ---- the screen left behind ----

TEST(ScreenLeftBehind, TheFinishersInstructionsKeepTheirColoursAndThePromptComesBelowTheCursor) {
    TempDirectory directory;
    PtySession finisher(programIn(FINISHER_PATH, directory.path()));
    ASSERT_NO_FATAL_FAILURE(answerTheFinisher(finisher));
    expectTerminalGivenBack(finisher);
    EXPECT_EQ(finisher.lineText(3), " To compile the game make sure the file COMPILE.EXE is in the current");
    for (const auto& [column, line] : {std::pair{2, 3}, std::pair{80, 3}, std::pair{1, 11}}) {
        SCOPED_TRACE(testing::Message() << "column " << column << ", line " << line);
        EXPECT_EQ(consoleColour(finisher.cellAt(column, line).foreground), kLightGrey);
        EXPECT_EQ(consoleColour(finisher.cellAt(column, line).background), kBlack);
    }
    // The program's cursor is on line 11, below the last instruction.
    EXPECT_EQ(finisher.cursor(), (ScreenPosition{.column = 1, .line = 12}));
    EXPECT_TRUE(finisher.cellAt(1, 12).background.isDefault) << "the prompt's line is the terminal's own";
}

TEST(ScreenLeftBehind, WithoutColoursItIsPlainText) {
    TempDirectory directory;
    PtySession finisher(withEnvironment(programIn(FINISHER_PATH, directory.path()),
                                        {"TERM=xterm-mono", "LANG=C.UTF-8", "LC_ALL=C.UTF-8"}));
    ASSERT_NO_FATAL_FAILURE(answerTheFinisher(finisher));
    EXPECT_EQ(finisher.lineText(3), " To compile the game make sure the file COMPILE.EXE is in the current");
    EXPECT_TRUE(finisher.cellAt(2, 3).foreground.isDefault);
    EXPECT_TRUE(finisher.cellAt(2, 3).background.isDefault);
    EXPECT_EQ(finisher.cursor(), (ScreenPosition{.column = 1, .line = 12}));
}

// Ctrl-Break at the main menu writes "^C" and a line end after "[E]xit to DOS.", which scrolls the menu's
// text area: "^C" ends up on line 16, the cursor on line 17, and the prompt comes on line 18, over the
// lower lines of the screen, which stay in their colours.
TEST(ScreenLeftBehind, CtrlBreakAtTheMainMenuLeavesTheWholeMenuAndThePromptBelowTheCursor) {
    struct Case {
        int rows;
        int scrolledAway;  // the lines of the screen pushed out of sight when its 25 lines are left
    };
    for (const Case c : {Case{25, 0}, Case{24, 1}}) {
        SCOPED_TRACE(testing::Message() << c.rows << " lines");
        TempDirectory directory;
        PtySession designer(sized(programIn(DESIGNER_PATH, directory.path()), 80, c.rows));
        ASSERT_TRUE(reachMainMenu(designer, 'n'));
        designer.send("\x03");
        ExitStatus status;
        ASSERT_TRUE(ends(designer, status));
        EXPECT_TRUE(status.exitedWith(255)) << status;
        expectTerminalGivenBack(designer);
        auto row = [&c](int line) { return line - c.scrolledAway; };
        EXPECT_EQ(designer.textAt(8, row(16), 16), "[E]xit to DOS.^C") << designer.screenText();
        EXPECT_EQ(consoleColour(designer.cellAt(8, row(16)).background), kRed);
        EXPECT_EQ(designer.textAt(9, row(22), 27), " Your current directory is:") << designer.screenText();
        EXPECT_EQ(consoleColour(designer.cellAt(9, row(22)).background), kGreen);
        EXPECT_EQ(consoleColour(designer.cellAt(80, row(25)).background), kLightGrey);
        EXPECT_EQ(designer.cursor(), (ScreenPosition{.column = 1, .line = row(18)}));
    }
}

}  // namespace
}  // namespace testing_support
