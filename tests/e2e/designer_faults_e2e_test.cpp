// The designer as built, in a pseudo-terminal, under faults in the middle of a dialogue: signals, a stop
// and its going on, a terminal made too small and large again, ten thousand pasted keys, the terminal
// closed under it.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/designer_session.hpp"
#include "tests/e2e/terminal_checks.hpp"
#include "tests/support/temp_directory.hpp"

namespace testing_support {
namespace {

// The question at which answerFirstNounQuestions leaves the designer: the next keys typed are the
// weight.
constexpr const char* kWeightQuestion = " Enter the weight of the noun.";
// Shown once the weight and the location have been answered.
constexpr const char* kMoveQuestion = " Can you move the noun? (y/n).";
constexpr const char* kTooSmallNotice = "This program needs a terminal of at least 80 x 24.";

// ---- signals ----

struct SignalCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    int signal;
    // The exit status expected: 128 plus the signal's number, such as 143 for SIGTERM (15), but
    // 255 for SIGINT, the same as for a typed Ctrl-C.
    int status;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of SignalCase;
// without it a failure would show the row as raw bytes.
void PrintTo(const SignalCase& row, std::ostream* out) {
    *out << row.name;
}

class DesignerSignalled : public ::testing::TestWithParam<SignalCase> {};

TEST_P(DesignerSignalled, InTheNounEditorEndsWithItsStatusTheTerminalRestoredAndTheLinesOnDisk) {
    const SignalCase& row = GetParam();
    TempDirectory directory;
    PtySession designer(programIn(DESIGNER_PATH, directory.path()));
    ASSERT_TRUE(reachMainMenu(designer));
    ASSERT_TRUE(answerFirstNounQuestions(designer));
    // The signal must meet a designer that waits for a key with its screen drawn, or the checks of
    // the screen below would depend on timing.
    ASSERT_TRUE(settles(designer));

    designer.sendSignal(row.signal);
    ExitStatus status;
    ASSERT_TRUE(ends(designer, status));
    EXPECT_TRUE(status.exitedWith(row.status)) << status;
    expectTerminalGivenBack(designer);
    // The noun is only half answered, yet the lines given so far must be in the file: a stop may
    // not lose them.
    EXPECT_EQ(readFile(directory.path() / "201.non"), kNounLinesSoFar);
    // What the screen showed stays readable; only Ctrl-Break adds its "^C".
    EXPECT_TRUE(designer.screenContains(kWeightQuestion)) << designer.screenText();
    // Checked both ways: SIGINT must leave a "^C", and the other three must not.
    EXPECT_EQ(designer.screenContains("^C"), row.signal == SIGINT) << designer.screenText();
}

INSTANTIATE_TEST_SUITE_P(EveryStopSignal, DesignerSignalled,
                         ::testing::Values(SignalCase{"Term", SIGTERM, 128 + SIGTERM},
                                           SignalCase{"Hup", SIGHUP, 128 + SIGHUP},
                                           SignalCase{"Quit", SIGQUIT, 128 + SIGQUIT},
                                           SignalCase{"IntIsCtrlBreak", SIGINT, 255}),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- stopped and continued ----

// Looks, every millisecond for a second at most, whether `bytes` bytes sent wait unread in the terminal.
// No output tells it, so the session's waits, which wake on output, cannot.
bool waitUnread(const PtySession& session, long bytes) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (session.unreadInput() != bytes) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Asks the designer to stop as a shell's job control does, waits until it has given the terminal back, and
// lets it go on.
::testing::AssertionResult stopAndGoOn(PtySession& designer) {
    const std::uint64_t before = designer.bytesWritten();
    designer.sendSignal(SIGTSTP);
    // A SIGCONT at once would undo a SIGTSTP that has not yet reached the designer.
    const bool actedOn =
        designer.waitFor([before](const PtySession& session) { return session.bytesWritten() > before; });
    designer.sendSignal(SIGCONT);
    if (actedOn) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the designer did not act on SIGTSTP; the screen:\n"
                                         << designer.screenText();
}

TEST(DesignerStopped, KeysTypedAheadAreTakenOnceItGoesOnAgain) {
    TempDirectory directory;
    PtySession designer(programIn(DESIGNER_PATH, directory.path()));
    ASSERT_TRUE(designer.waitFor(showsBraille));
    // The logo waits a second before it reads its key: the key and the scheme's, typed meanwhile, wait
    // for the designer across its stop and its going on.
    designer.send(" y");
    ASSERT_TRUE(waitUnread(designer, 2)) << "the keys were read before the stop";
    ASSERT_TRUE(stopAndGoOn(designer));
    ASSERT_TRUE(shows(designer, "[E]xit to DOS."));
    // In a dialogue, with a line half typed: it goes on where it was.
    designer.send("m");
    ASSERT_TRUE(shows(designer, " What is the message number? (1-199)"));
    designer.send("1\r*A genie");
    ASSERT_TRUE(shows(designer, "A genie"));
    ASSERT_TRUE(stopAndGoOn(designer));
    ASSERT_TRUE(shows(designer, "A genie"));
    designer.send(" rises.\r+e");
    ExitStatus status;
    ASSERT_TRUE(ends(designer, status));
    EXPECT_TRUE(status.exitedWith(0)) << status;
    expectTerminalGivenBack(designer);
    EXPECT_EQ(readFile(directory.path() / "1.mes"), "MESSAGE 1\r\nA genie rises.\r\nEND_MESSAGE\r\n");
}

// ---- a terminal too small for a while ----

// Every cell of a terminal's screen, and its cursor.
struct ScreenShot {
    // Row by row from the top left, so the cell at column c of line l has the index (l - 1) *
    // columns + c - 1.
    std::vector<TerminalCell> cells;
    ScreenPosition cursor;
    // Only for the message of a failure; sameScreen does not look at it.
    std::string text;
};

ScreenShot screenShot(const PtySession& session) {
    ScreenShot shot{.cells = {}, .cursor = session.cursor(), .text = session.screenText()};
    for (int line = 1; line <= session.rows(); ++line) {
        for (int column = 1; column <= session.columns(); ++column)
            shot.cells.push_back(session.cellAt(column, line));
    }
    return shot;
}

bool sameScreen(const ScreenShot& a, const ScreenShot& b) {
    // The number of cells tells the sizes apart: 60 x 20 gives 1200 and 80 x 25 gives 2000, so a
    // shot of the small screen never passes for the large one.
    if (a.cells.size() != b.cells.size() || !(a.cursor == b.cursor)) return false;
    for (std::size_t i = 0; i < a.cells.size(); ++i) {
        if (a.cells[i] != b.cells[i]) return false;
    }
    return true;
}

::testing::AssertionResult showsAgain(PtySession& session, const ScreenShot& expected) {
    // The redraw arrives in pieces after the resize, so a new shot is compared again and again
    // until one matches or the wait gives up.
    if (session.waitFor([&](const PtySession& s) { return sameScreen(screenShot(s), expected); })) {
        return ::testing::AssertionSuccess();
    }
    const ScreenShot shown = screenShot(session);
    auto failure = ::testing::AssertionFailure();
    for (std::size_t i = 0; i < expected.cells.size() && i < shown.cells.size(); ++i) {
        if (shown.cells[i] == expected.cells[i]) continue;
        failure << "first difference at column " << i % 80 + 1 << ", line " << i / 80 + 1 << ": \""
                << shown.cells[i].text << "\" for \"" << expected.cells[i].text << "\"\n";
        break;
    }
    return failure << "cursor " << shown.cursor.column << "," << shown.cursor.line << " for "
                   << expected.cursor.column << "," << expected.cursor.line << "; the screen:\n"
                   << shown.text << "expected:\n"
                   << expected.text;
}

// Shrinks the terminal twice: first with no key typed, when the old screen must come back cell by
// cell, then with two answers typed under the notice, when the screen must equal that of a
// designer that never shrank.
TEST(DesignerResized, TooSmallInTheNounEditorThenLargeAgainShowsTheWholeScreenAndTakesTheKeysTyped) {
    TempDirectory resizedDirectory;
    TempDirectory referenceDirectory;
    // The reference is driven with the same keys at its full size all along.
    PtySession designer(programIn(DESIGNER_PATH, resizedDirectory.path()));
    // It has a folder of its own, because both designers write 201.non and a second one on the
    // same open file would stop.
    PtySession reference(programIn(DESIGNER_PATH, referenceDirectory.path()));
    for (PtySession* session : {&designer, &reference}) {
        ASSERT_TRUE(reachMainMenu(*session));
        ASSERT_TRUE(answerFirstNounQuestions(*session));
        ASSERT_TRUE(settles(*session));
    }

    const ScreenShot before = screenShot(designer);
    designer.resize(60, 20);
    ASSERT_TRUE(shows(designer, kTooSmallNotice));
    designer.resize(80, 25);
    EXPECT_TRUE(showsAgain(designer, before));

    designer.resize(50, 12);
    ASSERT_TRUE(shows(designer, kTooSmallNotice));
    for (PtySession* session : {&designer, &reference}) {
        // Weight 1 and location 13. The small designer has to take them without showing their
        // questions.
        session->send("1\r13\r");
        ASSERT_TRUE(settles(*session));
    }
    // The keys must not bring the dialogue back onto a screen too small for it.
    EXPECT_TRUE(designer.screenContains(kTooSmallNotice)) << designer.screenText();
    // Shows that the reference has really gone on to the next question; otherwise two designers
    // stuck at the same place would compare as equal.
    ASSERT_TRUE(reference.screenContains(kMoveQuestion)) << reference.screenText();
    designer.resize(80, 25);
    EXPECT_TRUE(showsAgain(designer, screenShot(reference)));
    const std::string expected = std::string(kNounLinesSoFar) + "WEIGHT 1\r\nLOCATION 13\r\n";
    EXPECT_EQ(readFile(resizedDirectory.path() / "201.non"), expected);
    EXPECT_EQ(readFile(referenceDirectory.path() / "201.non"), expected);
}

// ---- pasted keys ----

// Starts the bracketed paste of a terminal that has the mode on; the other ends it.
constexpr const char* kPasteStart = "\x1b[200~";
// A lost end marker would leave the keys after it inside the paste, so each test types on after
// this one.
constexpr const char* kPasteEnd = "\x1b[201~";

// All keys are sent at once, far faster than the designer can draw, so any key dropped or swapped
// on the way shows in the file.
TEST(DesignerPaste, TenThousandKeysPastedIntoTheTitleReachTheFileEveryLineInItsOrder) {
    TempDirectory directory;
    PtySession designer(programIn(DESIGNER_PATH, directory.path()));
    ASSERT_TRUE(reachMainMenu(designer));
    designer.send("t");
    ASSERT_TRUE(shows(designer, " Press * to enter a new line of text."));

    // A hundred lines of 98 characters, each after its *: ten thousand keys, each line told by its number.
    std::string keys;
    std::string lines;
    for (int i = 1; i <= 100; ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "line %03d ", i);
        std::string text = number;
        while (text.size() < 98) text += static_cast<char>('a' + (text.size() + i) % 26);
        // A star, 98 characters and Enter make 100 keys a line. In the file the star is gone and
        // Enter has become CR LF, so a line takes 100 bytes there too.
        keys += "*" + text + "\r";
        lines += text + "\r\n";
    }
    ASSERT_EQ(keys.size(), 10'000u);
    designer.send(kPasteStart + keys + kPasteEnd);
    // Sent without waiting: it stands in the queue behind the whole paste and ends the text only
    // when every line has been taken.
    designer.send("+");
    ASSERT_TRUE(shows(designer, "[E]xit to DOS."));
    designer.send("e");
    ExitStatus status;
    ASSERT_TRUE(ends(designer, status));
    EXPECT_TRUE(status.exitedWith(0)) << status;
    EXPECT_EQ(readFile(directory.path() / "game.ttl"), lines);
}

TEST(DesignerPaste, PasteMarkersAtTheMenuAndInsideAnAnswerDoNothing) {
    TempDirectory directory;
    PtySession designer(programIn(DESIGNER_PATH, directory.path()));
    ASSERT_TRUE(reachMainMenu(designer));
    // Read as keys, the marker's 2 would open the tool that removes a directory.
    designer.send(std::string(kPasteStart) + kPasteEnd);
    // There is no text to wait for when nothing should happen, so the screen has to come to rest
    // before the tool's absence means anything.
    ASSERT_TRUE(settles(designer));
    EXPECT_FALSE(designer.screenContains(" be removed.")) << designer.screenText();

    designer.send("m");
    ASSERT_TRUE(shows(designer, " What is the message number? (1-199)"));
    // Read as keys, the marker's Esc would clear the line typed so far.
    designer.send(std::string("1\r*") + kPasteStart + "A genie rises" + kPasteEnd + " from the lamp.\r+");
    ASSERT_TRUE(shows(designer, "[E]xit to DOS."));
    designer.send("e");
    ExitStatus status;
    ASSERT_TRUE(ends(designer, status));
    EXPECT_TRUE(status.exitedWith(0)) << status;
    // The pasted words and the typed ones join into one line, with no trace of either marker.
    EXPECT_EQ(readFile(directory.path() / "1.mes"),
              "MESSAGE 1\r\nA genie rises from the lamp.\r\nEND_MESSAGE\r\n");
}

// ---- the terminal closed ----

TEST(DesignerTerminalClosed, InTheNounEditorEndsWithinASecondWithTheLinesOnDisk) {
    TempDirectory directory;
    PtySession designer(programIn(DESIGNER_PATH, directory.path()));
    ASSERT_TRUE(reachMainMenu(designer));
    ASSERT_TRUE(answerFirstNounQuestions(designer));
    ASSERT_TRUE(settles(designer));

    // Taken before the close, so that the time covers the hang-up itself; the steady clock does
    // not jump when the system's time is set.
    const auto closedAt = std::chrono::steady_clock::now();
    designer.closeTerminal();
    ExitStatus status;
    ASSERT_TRUE(ends(designer, status));
    const auto took = std::chrono::steady_clock::now() - closedAt;
    EXPECT_LT(took, std::chrono::seconds(1))
        << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
    // Closing the terminal sends SIGHUP, so the status is the same 129 as when that signal is sent
    // by hand. No terminal is left whose settings could be compared.
    EXPECT_TRUE(status.exitedWith(128 + SIGHUP)) << status;
    EXPECT_EQ(readFile(directory.path() / "201.non"), kNounLinesSoFar);
}

}  // namespace
}  // namespace testing_support
