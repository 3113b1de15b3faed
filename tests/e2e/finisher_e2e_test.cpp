// The finisher as built, in a pseudo-terminal: game.inf, the closing instructions, resize and ways out.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "tests/e2e/terminal_checks.hpp"
#include "tests/support/temp_directory.hpp"

namespace testing_support {
namespace {

constexpr const char* kFirstQuestion = "In which room does your game start?";
constexpr const char* kClosingKeyQuestion = " Press a key to finish compiling game.";

// Gives each test a finisher already running in a directory of its own. The order of the members
// matters: `finisher` starts in `directory`, so the directory must be made first, and as members
// are destroyed in reverse, the session goes before the directory does.
class FinisherEndToEnd : public ::testing::Test {
  protected:
    TempDirectory directory;
    PtySession finisher{programIn(FINISHER_PATH, directory.path())};

    // Read from the disk at each call, so a test can compare the file while the finisher still
    // runs and again after its end.
    std::string gameInfo() const { return readFile(directory.path() / "game.inf"); }

    void expectTerminalGivenBack() {
        EXPECT_FALSE(finisher.alternateScreen());
        EXPECT_TRUE(finisher.cursorVisible());
        EXPECT_EQ(finisher.settingsNow(), finisher.settingsAtStart());
    }
};

TEST_F(FinisherEndToEnd, ExampleAnswersWriteGameInfAndLeaveTheInstructions) {
    const struct {
        const char* question;
        const char* answer;
    } kDialogue[] = {
        {kFirstQuestion, "1\r"},
        {"What is the maximum score available in the game?", "250\r"},
        {"which he/she is placed?", "1\r"},
        {"How many lives does the player have?", "3\r"},
    };
    // Each answer waits for its own question, so a failure names the step at which the dialogue
    // stopped.
    for (const auto& step : kDialogue) {
        ASSERT_TRUE(shows(finisher, step.question));
        finisher.send(step.answer);
    }
    ASSERT_TRUE(shows(finisher, kClosingKeyQuestion));
    ASSERT_TRUE(settles(finisher));
    // The four answers are on disk before the closing key is pressed. The file ends here with the
    // line of MAX_LIVES; the key adds two more line ends, which the second comparison expects.
    EXPECT_EQ(
        gameInfo(),
        "\r\nSTARTING_ROOM 1\r\n\r\nMAXIMUM_SCORE 250\r\n\r\nRESURRECTION_ROOM 1\r\n\r\nMAX_LIVES 3\r\n");

    finisher.send("x");
    ExitStatus status;
    ASSERT_TRUE(ends(finisher, status));
    EXPECT_TRUE(status.exitedWith(0)) << status;
    EXPECT_EQ(gameInfo(),
              "\r\nSTARTING_ROOM 1\r\n\r\nMAXIMUM_SCORE 250\r\n\r\nRESURRECTION_ROOM 1\r\n\r\n"
              "MAX_LIVES 3\r\n\r\n\r\n");
    expectTerminalGivenBack();
    const char* kLeftOnScreen[] = {
        "",
        "",
        " To compile the game make sure the file COMPILE.EXE is in the current",
        "directory, type COMPILE GAME and press enter.",
        "",
        "Your game should compile without any errors.",
        "",
        " If you have any problems phone us and we will fix it as soon as is",
        "possible.",
        "",
        "",
    };
    for (int line = 1; line <= 11; ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(finisher.lineText(line), kLeftOnScreen[line - 1]) << finisher.screenText();
    }
}

TEST_F(FinisherEndToEnd, QuestionScreenColours) {
    ASSERT_TRUE(shows(finisher, kFirstQuestion));
    ASSERT_TRUE(settles(finisher));
    const struct {
        const char* what;
        int column;
        int line;
        int background;
    } kCells[] = {
        {"screen", 1, 1, 7},     {"screen", 80, 25, 7}, {"panel", 10, 5, 1},   {"panel", 70, 20, 1},
        {"text area", 11, 6, 1}, {"shadow", 71, 21, 0}, {"shadow", 11, 21, 0}, {"shadow", 71, 6, 0},
    };
    for (const auto& cell : kCells) {
        SCOPED_TRACE(cell.what);
        EXPECT_EQ(consoleColour(finisher.cellAt(cell.column, cell.line).background), cell.background);
    }
}

TEST_F(FinisherEndToEnd, TooSmallATerminalShowsANoticeAndKeepsWhatIsTyped) {
    ASSERT_TRUE(shows(finisher, kFirstQuestion));
    // Resized while it waits for a key.
    ASSERT_TRUE(settles(finisher));
    // Below 80 x 24 in both directions, so the notice takes the place of the question.
    finisher.resize(60, 20);
    ASSERT_TRUE(shows(finisher, "This program needs a terminal of at least 80 x 24."));
    EXPECT_FALSE(finisher.screenContains(kFirstQuestion));
    // Typed while only the notice is shown. The answer must not be lost: the next question appears
    // once the terminal is large enough, and room 7 is in game.inf.
    finisher.send("7\r");
    finisher.resize(80, 25);
    ASSERT_TRUE(shows(finisher, "What is the maximum score available in the game?"));
    EXPECT_TRUE(finisher.screenContains(kFirstQuestion)) << finisher.screenText();
    EXPECT_EQ(gameInfo(), "\r\nSTARTING_ROOM 7\r\n");

    // Ctrl-C as a typed byte, not a signal sent to the process. It ends the finisher with 255, as
    // SIGINT does in the next test, and leaves ^C on the screen.
    finisher.send("\x03");
    ExitStatus status;
    ASSERT_TRUE(ends(finisher, status));
    EXPECT_TRUE(status.exitedWith(255)) << status;
    expectTerminalGivenBack();
    EXPECT_TRUE(finisher.screenContains("^C")) << finisher.screenText();
}

// Where `exited` is true the finisher ends by itself and `code` is its status: 255 for SIGINT, 128
// plus the number for the others, so 143 for SIGTERM (15). SIGABRT must still end it as a signal,
// so its `code` is not compared. The terminal has to be restored in both cases.
TEST_F(FinisherEndToEnd, SignalsEndItWithTheTerminalGivenBack) {
    // clang-format off
    const struct {
        int signal;
        bool exited;
        int code;
    } kSignals[] = {
        {SIGINT, true, 255},
        {SIGTERM, true, 128 + SIGTERM},
        {SIGHUP, true, 128 + SIGHUP},
        {SIGQUIT, true, 128 + SIGQUIT},
        {SIGABRT, false, 0},
    };
    // clang-format on
    for (const auto& row : kSignals) {
        SCOPED_TRACE(strsignal(row.signal));
        // A folder of its own: the fixture's finisher holds the game.inf of its folder.
        const TempDirectory rowDirectory;
        PtySession session(programIn(FINISHER_PATH, rowDirectory.path()));
        ASSERT_TRUE(shows(session, kFirstQuestion));
        // Signalled while it waits for a key: see the resize test for why.
        ASSERT_TRUE(settles(session));
        session.sendSignal(row.signal);
        ExitStatus status;
        ASSERT_TRUE(ends(session, status));
        EXPECT_EQ(status.exited, row.exited) << status;
        if (row.exited) {
            EXPECT_EQ(status.code, row.code) << status;
        } else {
            EXPECT_EQ(status.signal, row.signal) << status;
        }
        EXPECT_FALSE(session.alternateScreen());
        EXPECT_TRUE(session.cursorVisible());
        EXPECT_EQ(session.settingsNow(), session.settingsAtStart());
    }
}

// With the terminal gone there is no screen or setting left to compare, so the status alone is
// checked: 128 + 1 = 129, an exit of the finisher's own and not a death by SIGHUP.
TEST_F(FinisherEndToEnd, EndsWhenItsTerminalGoesAway) {
    ASSERT_TRUE(shows(finisher, kFirstQuestion));
    finisher.closeTerminal();
    ExitStatus status;
    ASSERT_TRUE(ends(finisher, status));
    EXPECT_TRUE(status.exitedWith(128 + SIGHUP)) << status;
}

// A directory called game.inf stands where the file should go, which makes creating it fail even
// for root. It must be there before the finisher starts, so this test does not use the fixture,
// whose finisher is running by the time a test body begins.
TEST(FinisherRuntimeError, GameInfThatCannotBeCreatedStopsBeforeTheFirstQuestion) {
    TempDirectory directory;
    std::filesystem::create_directory(directory.path() / "game.inf");
    PtySession finisher(programIn(FINISHER_PATH, directory.path()));
    ExitStatus status;
    ASSERT_TRUE(ends(finisher, status));
    EXPECT_TRUE(status.exitedWith(5)) << status;
    // Only the start of the message is compared, so the place it reports may change without
    // breaking the test.
    EXPECT_TRUE(finisher.screenContains("Runtime error 5 at ")) << finisher.screenText();
    EXPECT_FALSE(finisher.screenContains(kFirstQuestion)) << finisher.screenText();
    EXPECT_EQ(finisher.settingsNow(), finisher.settingsAtStart());
}

}  // namespace
}  // namespace testing_support
