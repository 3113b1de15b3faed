// The pseudo-terminal session against small programs whose behaviour is known.
#include "tests/support/pty_session.hpp"

#include <gtest/gtest.h>

#include <csignal>

#include "tests/support/temp_directory.hpp"

namespace testing_support {
namespace {

// The first argument is the probe's mode, the second, where there is one, a number for it. The
// program's own name is not part of the list.
PtyProgram probe(std::vector<std::string> arguments) {
    PtyProgram program;
    program.path = PTY_PROBE_PATH;
    program.arguments = std::move(arguments);
    return program;
}

PtyProgram shell(const std::string& script) {
    PtyProgram program;
    program.path = "/bin/sh";
    program.arguments = {"-c", script};
    return program;
}

TEST(PtySession, ShowsTextAtItsPlaceWithItsColoursAndAttributes) {
    PtySession session(shell(
        R"(printf '\033[3;5H\033[1;5;38;5;124;48;5;19mHi\033[0m \342\226\221\342\240\277 \033[31;42mX\033[0m   ')"));
    ASSERT_TRUE(session.waitForExit()->exitedWith(0)) << session.screenText();

    EXPECT_EQ(session.lineText(3), "    Hi ░⠿ X");
    EXPECT_EQ(session.lineText(2), "");
    // The braille sign lies in the first range. The shade, U+2591, lies just outside the second,
    // which ends at U+257F.
    EXPECT_TRUE(session.showsCharacterIn(U'\u2801', U'\u28FF'));
    EXPECT_FALSE(session.showsCharacterIn(U'\u2500', U'\u257F'));
    const TerminalCell h = session.cellAt(5, 3);
    EXPECT_EQ(h.text, "H");
    EXPECT_TRUE(h.bold);
    EXPECT_TRUE(h.blink);
    EXPECT_FALSE(h.reverse);
    EXPECT_FALSE(h.foreground.isDefault);
    // In the 256-colour palette 124 is 16 + 3 * 36, red at level 3 without green or blue, and 19
    // is 16 + 3, blue at level 3. Hence the equal red and blue values below.
    EXPECT_EQ(h.foreground.index, 124);
    EXPECT_EQ(h.background.index, 19);
    EXPECT_GT(h.foreground.red, 150);
    EXPECT_EQ(h.foreground.green, 0);
    EXPECT_EQ(h.background.blue, h.foreground.red);  // the same level of the colour cube

    const TerminalCell plain = session.cellAt(7, 3);
    EXPECT_EQ(plain.text, " ");
    EXPECT_FALSE(plain.bold);
    EXPECT_FALSE(plain.blink);
    EXPECT_TRUE(plain.foreground.isDefault);
    EXPECT_TRUE(plain.background.isDefault);

    const TerminalCell ansi = session.cellAt(11, 3);
    EXPECT_EQ(ansi.text, "X");
    EXPECT_EQ(ansi.foreground.index, 1);
    EXPECT_EQ(ansi.background.index, 2);
    EXPECT_EQ(session.cursor(), (ScreenPosition{.column = 15, .line = 3}));
}

TEST(PtySession, KeysArriveAsTheTerminalSendsThemAndTheSettingsComeBack) {
    PtySession session(probe({"keys"}));
    // Keys sent before raw mode is on would be changed by the terminal: a carriage return would
    // arrive as 0a, and Ctrl-C would become SIGINT and end the probe. "ready" is written only
    // after the switch.
    ASSERT_TRUE(session.waitForText("ready")) << session.screenText();
    EXPECT_NE(session.settingsNow(), session.settingsAtStart()) << "raw mode is on";

    const struct {
        const char* bytes;
        const char* shown;
    } kKeys[] = {
        {"\r", "keys 0d"},
        {"\x1b[A", "keys 1b 5b 41"},
        {"\x03", "keys 03"},
        {"\xe2\x96\x91", "keys e2 96 91"},
    };
    // The probe shows one line for each read, so each answer is awaited before the next key is
    // sent; otherwise two keys could arrive in one read and share a line.
    for (const auto& key : kKeys) {
        SCOPED_TRACE(key.shown);
        session.send(key.bytes);
        EXPECT_TRUE(session.waitForText(key.shown)) << session.screenText();
    }
    session.send("q");
    const auto status = session.waitForExit();
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->exitedWith(0)) << *status;
    EXPECT_EQ(session.settingsNow(), session.settingsAtStart());
}

// The counterpart of the checks that settings come back: a program that leaves raw mode on must
// make the two values differ, or those checks would prove nothing.
TEST(PtySession, SettingsLeftChangedAreSeen) {
    PtySession session(probe({"raw"}));
    ASSERT_TRUE(session.waitForExit());
    EXPECT_NE(session.settingsNow(), session.settingsAtStart());
}

TEST(PtySession, WaitUntilIdleReturnsOnceTheProgramHasAnsweredAKey) {
    PtySession session(probe({"keys"}));
    ASSERT_TRUE(session.waitForText("ready"));
    // Each key has a different answer, so the text of an earlier one cannot satisfy a later check.
    const struct {
        const char* key;
        const char* shown;
    } kKeys[] = {{"a", "keys 61"}, {"\x1b[B", "keys 1b 5b 42"}, {"c", "keys 63"}};
    for (const auto& key : kKeys) {
        SCOPED_TRACE(key.shown);
        session.send(key.key);
        ASSERT_TRUE(session.waitUntilIdle());
        // Nothing was waited for on the screen: the answer must be there already.
        EXPECT_TRUE(session.screenContains(key.shown)) << session.screenText();
    }
}

TEST(PtySession, ResizingTellsTheProgramAndResizesTheScreen) {
    PtySession session(probe({"sizes"}));
    ASSERT_TRUE(session.waitForText("size 80x25")) << session.screenText();
    session.resize(100, 30);
    // Each size is awaited before the next resize. Pending SIGWINCH signals merge into one, so two
    // quick resizes might be reported only once, with the last size.
    ASSERT_TRUE(session.waitForText("size 100x30")) << session.screenText();
    EXPECT_EQ(session.columns(), 100);
    EXPECT_EQ(session.rows(), 30);
    session.resize(60, 20);
    EXPECT_TRUE(session.waitForText("size 60x20")) << session.screenText();
}

TEST(PtySession, AlternateScreenIsLeftWithTheNormalScreenBack) {
    PtySession session(probe({"alternate"}));
    ASSERT_TRUE(session.waitForText("inside"));
    EXPECT_TRUE(session.alternateScreen());
    session.send("x");
    ASSERT_TRUE(session.waitForExit());
    EXPECT_FALSE(session.alternateScreen());
    EXPECT_TRUE(session.screenContains("after"));
    // Leaving the alternate screen brings back the normal one, on which "inside" was never
    // written.
    EXPECT_FALSE(session.screenContains("inside")) << session.screenText();
}

// 100000 bytes are more than a pseudo-terminal holds unread, so the probe could not finish unless
// waitForExit read while it waits. They contain no line end, which the terminal would turn into
// two bytes, so the count is exact.
TEST(PtySession, ExitReadsTheOutputToTheEndAndCountsIt) {
    PtySession session(probe({"write", "100000"}));
    const auto status = session.waitForExit();
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->exitedWith(0)) << *status;
    EXPECT_EQ(session.bytesWritten(), 100000u);
    EXPECT_GT(status->peakResidentKilobytes, 0);
}

TEST(PtySession, ExitStatusesAndSignals) {
    {
        PtySession session(probe({"exit", "42"}));
        EXPECT_TRUE(session.waitForExit()->exitedWith(42));
    }
    for (const int signal : {SIGTERM, SIGINT, SIGKILL}) {
        SCOPED_TRACE(signal);
        PtySession session(probe({"wait"}));
        // Once the text is there the probe itself is running, so the signal cannot arrive before
        // the program has been started.
        ASSERT_TRUE(session.waitForText("waiting"));
        // Measured while the probe still runs, before the signal ends it.
        EXPECT_GT(session.cpuTime().count(), 0);
        session.sendSignal(signal);
        const auto status = session.waitForExit();
        ASSERT_TRUE(status);
        EXPECT_FALSE(status->exited);
        EXPECT_EQ(status->signal, signal);
    }
}

// The probe does not handle SIGHUP, so the hang-up kills it and the status names the signal. The
// finisher handles it and exits with 129 instead.
TEST(PtySession, ClosingTheTerminalHangsTheProgramUp) {
    PtySession session(probe({"wait"}));
    ASSERT_TRUE(session.waitForText("waiting"));
    session.closeTerminal();
    const auto status = session.waitForExit();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->signal, SIGHUP) << *status;
}

TEST(PtySession, WaitsEndFalseWhenTheTextNeverComes) {
    PtySession session(probe({"wait"}));
    ASSERT_TRUE(session.waitForText("waiting"));
    // The probe pauses for ever after "waiting", so both waits can end only by their limit of 50
    // milliseconds.
    EXPECT_FALSE(session.waitForText("never", std::chrono::milliseconds(50)));
    EXPECT_FALSE(session.waitForExit(std::chrono::milliseconds(50)));

    PtySession ended(probe({"exit", "0"}));
    EXPECT_FALSE(ended.waitForText("never"));  // ends with the program, long before its limit
}

TEST(PtySession, DirectoryEnvironmentAndInputAreTheProgramsOwn) {
    TempDirectory directory;
    PtyProgram program = probe({"where"});
    program.directory = directory.path();
    ::setenv("LINES", "12", 1);
    {
        PtySession session(program);
        ASSERT_TRUE(session.waitForExit());
        // The probe asks getcwd, which gives a path without symbolic links, so the two agree only
        // if the path of the temporary directory has none either.
        EXPECT_TRUE(session.screenContains("directory " + directory.path().string())) << session.screenText();
        // LINES is set to 12 in the test's own environment just above; the "-" shows that it did
        // not reach the program.
        EXPECT_TRUE(session.screenContains("term xterm-256color lines -")) << session.screenText();
        EXPECT_TRUE(session.screenContains("input terminal")) << session.screenText();
    }
    // Only the input is taken off the terminal. The probe's output still goes there, so its answer
    // can be read from the screen.
    program.inputIsTerminal = false;
    PtySession session(program);
    ASSERT_TRUE(session.waitForExit());
    EXPECT_TRUE(session.screenContains("input not a terminal")) << session.screenText();
}

// A program that cannot be started is no error of the session's constructor: it shows as status
// 127, the one shells use for a command not found, with the reason on the screen.
TEST(PtySession, AProgramThatCannotRunEndsWith127) {
    PtyProgram program;
    program.path = "/nonexistent/program";
    PtySession session(program);
    const auto status = session.waitForExit();
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->exitedWith(127)) << *status;
    EXPECT_TRUE(session.screenContains("cannot run /nonexistent/program")) << session.screenText();
}

}  // namespace
}  // namespace testing_support
