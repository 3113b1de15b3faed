/*
 * Runs the logo screen against a scripted terminal and checks both the order of its terminal calls
 * and the pixels shown at given moments. The script supplies the keys and says whether graphics
 * can be opened, and the recording terminal over it keeps the calls and pictures. A test queues
 * its key before the run, then asks the recorder for the pictures before the wait or the key read,
 * and the script for what is left. Pictures are checked by areas that must or must not hold ink,
 * not pixel by pixel.
 */
#include "designer/logo_screen.hpp"

#include <gtest/gtest.h>

#include "tests/support/recording_terminal.hpp"

namespace {

using kit::Bitmap;
using Kind = testing_support::TerminalCall::Kind;

/// True when some pixel of the rectangle (both corners included) is set.
bool inkIn(const Bitmap& bitmap, int left, int top, int right, int bottom) {
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (bitmap.pixel(x, y)) return true;
        }
    }
    return false;
}

// The order of the members matters: the terminal is built on the script and the console on the
// terminal, so each must be declared after the one it uses.
struct LogoScreenTest : ::testing::Test {
    testing_support::ScriptedTerminal script;
    testing_support::RecordingTerminal terminal{script};
    kit::Console console{terminal};

    // The kinds of the calls in order, with a run of ShowGraphics made one, so that the number of
    // drawing steps does not matter. Other kinds are kept even when repeated: Show, Show, Delay,
    // Delay gives Show, Delay, Delay.
    std::vector<Kind> kinds() const {
        std::vector<Kind> kinds;
        for (const auto& call : terminal.calls()) {
            if (kinds.empty() || kinds.back() != call.kind || call.kind != Kind::ShowGraphics) {
                kinds.push_back(call.kind);
            }
        }
        return kinds;
    }
};

TEST_F(LogoScreenTest, WithoutAGraphicsScreenNothingIsShownAndNoKeyRead) {
    script.setGraphicsAvailable(false);
    script.key(' ');
    EXPECT_FALSE(designer::runLogoScreen(console, kit::installedFontFolder()));
    // The key is still in the script, which shows that the screen gave up before any read. The one
    // call recorded is the attempt to open graphics.
    EXPECT_EQ(script.keysLeft(), 1u);
    EXPECT_TRUE(script.graphics().empty());
    EXPECT_TRUE(script.delays().empty());
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::OpenGraphics}));
}

TEST_F(LogoScreenTest, ShowsTheLogoWaitsAShowsTheWelcomeReadsAKeyAndCloses) {
    script.key('x');
    ASSERT_TRUE(designer::runLogoScreen(console, kit::installedFontFolder()));

    // Shown whenever drawn: the logo before the wait, the welcome before the key read, nothing after it.
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::OpenGraphics, Kind::ShowGraphics, Kind::Delay,
                                          Kind::ShowGraphics, Kind::ReadKey, Kind::CloseGraphics}));
    EXPECT_EQ(script.delays(), std::vector<int>{1000});
    EXPECT_EQ(script.keysLeft(), 0u);
    EXPECT_FALSE(script.graphicsOpen());

    const Bitmap logo = terminal.lastShownBefore(Kind::Delay);
    // The corners of the frame, which spans columns 0 to 250 and rows 10 to 95. The areas below
    // keep off its lines, ending at 249 and 94 or starting at 251, so that the frame's own pixels
    // cannot pass for a piece of the logo.
    EXPECT_TRUE(logo.pixel(0, 10) && logo.pixel(250, 10) && logo.pixel(0, 95) && logo.pixel(250, 95));
    EXPECT_TRUE(inkIn(logo, 1, 0, 34, 9)) << "the first piece, above the frame";
    EXPECT_TRUE(inkIn(logo, 35, 35, 99, 59)) << "the second piece";
    EXPECT_TRUE(inkIn(logo, 251, 20, 639, 40)) << "the third piece, running on past the frame";
    EXPECT_TRUE(inkIn(logo, 100, 60, 249, 94)) << "the fourth piece";
    EXPECT_TRUE(inkIn(logo, 10, 120, 639, 150)) << "is proud to say";

    // The welcome is drawn on a cleared screen.
    const auto shown = terminal.shownBefore(Kind::ReadKey);
    const auto logoShows = terminal.shownBefore(Kind::Delay).size();
    EXPECT_EQ(shown.front().count(), 0u);
    // The pictures before the key read begin with those before the wait, so the index logoShows is
    // the first one after it. With 5 logo pictures that is shown[5]. This check must come first,
    // or the index could be past the end.
    ASSERT_GT(shown.size(), logoShows);
    EXPECT_EQ(shown[logoShows].count(), 0u);
    const Bitmap welcome = terminal.lastShownBefore(Kind::ReadKey);
    // This was a corner of the logo's frame, so a set pixel here would mean that the logo was
    // still on the screen.
    EXPECT_FALSE(welcome.pixel(250, 95));
    EXPECT_TRUE(inkIn(welcome, 0, 0, 120, 30)) << "Welcome";
    EXPECT_TRUE(inkIn(welcome, 240, 0, 639, 30)) << " to ........";
    EXPECT_TRUE(inkIn(welcome, 1, 45, 639, 100)) << " ZOKRAM!";
    EXPECT_TRUE(inkIn(welcome, 278, 110, 639, 150)) << "The ZOKRAM.";
    EXPECT_TRUE(inkIn(welcome, 1, 160, 639, 199)) << "PRESS A KEY TO CONTINUE";
    EXPECT_FALSE(inkIn(welcome, 0, 110, 270, 150)) << "thirteen spaces before The ZOKRAM.";
}

// A cursor key takes two reads, and the screen makes only one of them. The script already counts
// the key as used, yet the next read still gives 72.
TEST_F(LogoScreenTest, ACursorKeyLeavesItsScanCodeForTheNextRead) {
    script.extended(72);
    ASSERT_TRUE(designer::runLogoScreen(console, kit::installedFontFolder()));
    EXPECT_EQ(script.keysLeft(), 0u);
    EXPECT_EQ(console.readKey(), 72);
}

// The second folder does not exist, so the texts must fit without its font files too. The test
// makes the graphics screen itself in order to ask it afterwards whether anything was clipped.
// Each run uses up one key, so one is queued each time.
TEST_F(LogoScreenTest, EveryTextStaysOnTheScreen) {
    for (const std::filesystem::path& folder :
         {kit::installedFontFolder(), std::filesystem::path("/nonexistent")}) {
        SCOPED_TRACE(folder.string());
        script.key(' ');
        kit::GraphicsScreen screen(console, folder);
        ASSERT_TRUE(designer::runLogoScreen(console, screen));
        EXPECT_FALSE(screen.clipped());
    }
}

}  // namespace
