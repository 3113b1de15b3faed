/*
 * Plays queued keys through the main menu over an in-memory file system, then checks the screen
 * cells and files that result. When the menu reads past the last key, the terminal throws
 * ScriptExhausted; runToEndOfScript catches it, and the screen can be read as it stood at that
 * wait. Tests that end with the e key call the menu directly, since it then returns by itself.
 * Runs within one fixture test share its console and files, while the last test builds a fresh
 * Desk for each run.
 */
#include "designer/main_menu.hpp"

#include <gtest/gtest.h>

#include <string>

#include "kit/console.hpp"
#include "kit/kit.hpp"
#include "tests/support/desk.hpp"
#include "tests/support/memory_file_system.hpp"
#include "tests/support/scripted_terminal.hpp"

namespace {

using kit::Attribute;
using kit::DisplayScheme;
using testing_support::MemoryFileSystem;

// Members are built in the order they are declared: the console takes the terminal, the kit takes
// the console, and the object files take the file system and the console. Moving one above what it
// refers to would hand over an object not yet constructed. GoogleTest builds a new fixture for
// each test.
struct MainMenuTest : ::testing::Test {
    MainMenuTest() { files.setFreeSpace(1234567); }

    testing_support::ScriptedTerminal terminal;
    kit::Console console{terminal};
    MemoryFileSystem files;
    kit::Kit ui{console};
    kit::ObjectFiles objectFiles{files, console};
    const std::string start{MemoryFileSystem::kStartDirectory};

    // Text of a screen line without its trailing blanks. On a blank line find_last_not_of returns
    // npos, and npos + 1 wraps to 0, so the erase leaves an empty string.
    std::string line(int n) const {
        std::string text = console.lineText(n);
        return text.erase(text.find_last_not_of(' ') + 1);
    }
    Attribute at(int column, int row) const {
        return Attribute::fromByte(console.cell({column, row}).attribute);
    }

    /// Runs the menu until its script runs out; the screen is then the one that waits for the next key.
    void runToEndOfScript(DisplayScheme scheme) {
        try {
            designer::runMainMenu(ui, objectFiles, scheme);
        } catch (const testing_support::ScriptExhausted&) {
            return;
        }
        // FAIL returns from this helper only, so the calling test still goes on to its own checks.
        FAIL() << "the menu ended before its last key";
    }
};

TEST_F(MainMenuTest, ScreenTextsAndPlaces) {
    files.showDirectoryAs("/home/author/game");
    runToEndOfScript(DisplayScheme::Colour);
    const std::pair<int, std::string> lines[] = {
        {8, ""},
        {9, "       [R]oom Design.                              1: Make a"},
        {10, "       [N]oun Design.                              directory."},
        {11, "       [C]reature Design.          Available"},
        {12, "       [T]itle Screen.            Disk Space.      2: Remove a"},
        {13, "                                                   directory."},
        {14, "       [M]essages.                 1234567"},
        {15, "       c[O]mmands.                  Bytes.         3: Change current"},
        {16, "                                                   directory."},
        {17, "       [E]xit to DOS."},
        {18, ""},
        {22, "         Your current directory is:"},
        {23, "                                  /home/author/game"},
    };
    for (const auto& [n, text] : lines) EXPECT_EQ(line(n), text) << "line " << n;
    // The cursor waits right after the last menu text: 7 blanks and the 14 characters of "[E]xit
    // to DOS." end in column 21, so it stands in column 22.
    EXPECT_EQ(console.cursor(), (kit::Position{22, 17}));
    EXPECT_EQ(console.cell({35, 23}).code, '/');
}

// Both schemes are drawn on the same console, colour second, so a cell that the colour run failed
// to repaint would still show its monochrome attribute.
TEST_F(MainMenuTest, ColoursOfBothSchemes) {
    struct Case {
        const char* what;
        int column, line;
        Attribute monochrome, colour;
    };
    const Case cases[] = {
        {"screen", 2, 2, {0, 0}, {15, 7}},
        {"tools panel", 51, 8, {0, 7}, {15, 1}},
        {"tools text", 53, 9, {0, 7}, {15, 1}},
        {"tools shadow right", 72, 9, {0, 0}, {15, 0}},
        {"tools shadow below", 52, 19, {0, 0}, {15, 0}},
        {"free space panel", 33, 10, {0, 7}, {15, 2}},
        {"free space shadow", 47, 11, {0, 0}, {15, 0}},
        {"directory panel", 9, 22, {0, 7}, {15, 2}},
        {"directory shadow", 10, 24, {0, 0}, {15, 0}},
        {"menu panel edge", 7, 8, {0, 7}, {15, 4}},
        {"menu text", 8, 9, {0, 7}, {15, 4}},
        {"menu shadow", 28, 19, {0, 0}, {15, 0}},
    };
    for (DisplayScheme scheme : {DisplayScheme::Monochrome, DisplayScheme::Colour}) {
        runToEndOfScript(scheme);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const Attribute expected = scheme == DisplayScheme::Monochrome ? c.monochrome : c.colour;
            // The shadows are cleared before each panel's text colour is set: only their background counts.
            EXPECT_EQ(at(c.column, c.line).background, expected.background);
            // The string_view makes this compare characters; two const char pointers would compare
            // addresses. Foregrounds are checked for the panels and their texts, but not for the
            // bare screen or a shadow.
            if (c.what != std::string_view("screen") &&
                std::string_view(c.what).find("shadow") == std::string_view::npos) {
                EXPECT_EQ(at(c.column, c.line).foreground, expected.foreground);
            }
        }
    }
}

TEST_F(MainMenuTest, KeysOutsideTheTableOnlyRedraw) {
    // Upper-case letters, Enter, other keys, and a cursor key (0, then its scan code 72, an H).
    terminal.type("TRNCOME\r?z").extended(72).type("e");
    // A direct call, because the menu has to return by itself: if the keys ran out first,
    // ScriptExhausted would escape and fail the test.
    designer::runMainMenu(ui, objectFiles, DisplayScheme::Colour);
    // Had the capital E ended the menu, the Enter and the keys after it would still be queued.
    EXPECT_EQ(terminal.keysLeft(), 0u);
    EXPECT_TRUE(files.names(start).empty());
}

TEST_F(MainMenuTest, ExitClearsToBlackWithTheCursorOnLineThree) {
    terminal.type("e");
    designer::runMainMenu(ui, objectFiles, DisplayScheme::Colour);
    EXPECT_EQ(console.cursor(), (kit::Position{1, 3}));
    // A blank cell can still carry a panel's colour, so the background is checked as well as the
    // text, in one middle column of each row.
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(line(row), "") << row;
        EXPECT_EQ(at(40, row).background, 0);
    }
}

TEST_F(MainMenuTest, LongFiguresAndPathsScrollTheirPanels) {
    files.setFreeSpace(123456789012);  // 12 digits fill and overflow the free space panel's line
    // A slash and 40 letters: 35 characters fit in the panel's line after its 26 blanks, and the
    // other 6 go to the next line.
    files.showDirectoryAs("/" + std::string(40, 'd'));
    runToEndOfScript(DisplayScheme::Monochrome);
    // The path of 40 characters runs past the end of its second line: the panel scrolls up one line.
    EXPECT_EQ(line(22).substr(8), " " + std::string(25, ' ') + "/" + std::string(34, 'd'));
    EXPECT_EQ(line(23).substr(8), std::string(6, 'd'));
    // The figure fills its line and wraps; the line end after "Bytes." then scrolls the panel up one line.
    const std::pair<int, std::string> panel[] = {{10, "   Available"},
                                                 {11, "  Disk Space."},
                                                 {12, ""},
                                                 {13, "   12345678901"},
                                                 {14, "2"},
                                                 {15, "    Bytes."},
                                                 {16, ""}};
    for (const auto& [n, text] : panel) {
        // Offset 32 is column 33, and the panel's line is 14 columns wide: 3 blanks and 11 of the
        // 12 digits fill it, which leaves the last 2 for the line below.
        std::string slice = console.lineText(n).substr(32, 14);
        EXPECT_EQ(slice.erase(slice.find_last_not_of(' ') + 1), text) << "line " << n;
    }
}

struct ToolCase {
    const char* what;
    std::string keys;
    std::vector<std::pair<int, std::string>> lines;  // text area lines 6-11, columns 11-29
};

TEST_F(MainMenuTest, DirectoryToolsScreens) {
    // The cases share these folders and run in order, so what one creates or removes stays that
    // way for the next. The folder inside full makes its removal fail.
    files.makeDirectory("full");
    files.makeDirectory("full/inner");
    files.makeDirectory("empty");
    // clang-format off
    const ToolCase cases[] = {
        {"the question", "1",
         {{6, " Please enter the"}, {7, " directory to"}, {8, " be made."}, {9, ""}, {10, " :"}, {11, ""}}},
        {"make a new directory", "1new\r",
         {{6, ""}, {7, " : new"}, {8, ""}, {9, "Press enter to"}, {10, "continue."}, {11, ""}}},
        {"make one that exists", "1full\r",
         {{6, " : full"}, {7, "Cannot create."}, {8, ""}, {9, "Press enter to"}, {10, "continue."}, {11, ""}}},
        {"remove one that is not empty", "2full\r",
         {{6, " : full"}, {7, "Cannot remove."}, {8, ""}, {9, "Press enter to"}, {10, "continue."}, {11, ""}}},
        {"remove an empty one", "2empty\r",
         {{6, ""}, {7, " : empty"}, {8, ""}, {9, "Press enter to"}, {10, "continue."}, {11, ""}}},
        {"change with an empty name", "3\r",
         {{6, " The process was"}, {7, " a success."}, {8, ""}, {9, " Press ENTER to"}, {10, " continue."}, {11, ""}}},
        {"change to a missing one", "3nowhere\r",
         {{6, " : nowhere"}, {7, "Cannot Change."}, {8, ""}, {9, "Press enter to"}, {10, "continue."}, {11, ""}}},
    };
    // clang-format on
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The digit picks the tool, and the rest is the name with its Enter. Where a name is
        // given, no key is left for the closing request to press Enter, so the run stops there
        // with the result on the screen.
        terminal.type(c.keys);
        runToEndOfScript(DisplayScheme::Monochrome);
        for (const auto& [n, text] : c.lines) {
            std::string area = console.lineText(n).substr(10, 19);
            EXPECT_EQ(area.erase(area.find_last_not_of(' ') + 1), text) << "line " << n;
        }
    }
    EXPECT_TRUE(files.isDirectory("new"));
    EXPECT_TRUE(files.isDirectory("full/inner"));
    EXPECT_FALSE(files.exists("empty"));
    EXPECT_EQ(files.currentPath(), start);
}

TEST_F(MainMenuTest, DirectoryToolColours) {
    // In colour each tool has its own panel background: 4 for making, 1 for removing and 2 for
    // changing. In monochrome all three use 0 on 7.
    const std::tuple<char, Attribute> cases[] = {{'1', {15, 4}}, {'2', {15, 1}}, {'3', {15, 2}}};
    for (auto [key, panel] : cases) {
        for (DisplayScheme scheme : {DisplayScheme::Monochrome, DisplayScheme::Colour}) {
            SCOPED_TRACE(std::string(1, key) + (scheme == DisplayScheme::Colour ? " colour" : " monochrome"));
            const bool colour = scheme == DisplayScheme::Colour;
            terminal.key(static_cast<std::uint8_t>(key));
            runToEndOfScript(scheme);
            EXPECT_EQ(at(1, 1).background, 0);                         // screen
            EXPECT_EQ(at(5, 3).background, colour ? 7 : 0);            // backdrop
            EXPECT_EQ(at(10, 5), (colour ? panel : Attribute{0, 7}));  // panel
            EXPECT_EQ(at(12, 6), (colour ? panel : Attribute{0, 7}));  // text
            EXPECT_EQ(at(31, 6).background, 0);                        // shadow
        }
    }
}

TEST_F(MainMenuTest, ChangingTheDirectoryShowsTheNewPathNextPass) {
    files.makeDirectory("games");
    terminal.type("3games\r\r");  // the name, then the Enter that closes the tool
    runToEndOfScript(DisplayScheme::Colour);
    EXPECT_EQ(files.currentPath(), start + "/games");
    EXPECT_EQ(line(23), std::string(34, ' ') + start + "/games");
}

// With --edit each object key runs its editor on the old file of the object answered: its first question
// after the number offers the old answer; without it, the editor asks as for a new object.
TEST(MainMenu, WithEditTheEditorsOfferTheOldFilesAnswers) {
    struct Case {
        char key;
        const char* file;
        const char* bytes;
        const char* number;   // typed after the key
        const char* offered;  // a screen line that offers the old answer
    };
    const Case cases[] = {
        {'r', "12.dta", "ROOM 12\r\nDark Cave\r\n", "12\r", "         .Dark Cave"},
        {'n', "201.non", "NOUN 201\r\nlamp\r\nbrass\r\nA lamp.\r\nEND_NOUN\r\n", "201\r", "          lamp"},
        {'c', "c301.chr", "CREATURE 301\r\ntroll\r\nugly\r\nA troll.\r\nEND_CREATURE\r\n", "301\r",
         "          troll"},
        {'t', "game.ttl", "THE CAVE\r\n", "", "          The old text:"},
        {'m', "12.mes", "MESSAGE 12\r\nHello.\r\nEND_MESSAGE\r\n", "12\r", "           The old text:"},
        {'o', "3.cmd", "\r\nCOMMAND rub lamp\r\nAtlocation 13\r\ndonewithturn\r\nEND_COMMAND\r\n", "3\r",
         "          rub lamp"},
    };
    for (const Case& c : cases) {
        for (const auto oldFiles : {designer::OldFiles::Ignored, designer::OldFiles::Offered}) {
            const bool offered = oldFiles == designer::OldFiles::Offered;
            SCOPED_TRACE(std::string(1, c.key) + (offered ? " with --edit" : " without --edit"));
            // A new desk for each run: what an editor wrote in the run before must not be taken
            // for the old file.
            testing_support::Desk desk;
            desk.files.putFile(std::string(MemoryFileSystem::kStartDirectory) + "/" + c.file, c.bytes);
            desk.terminal.type(std::string(1, c.key) + c.number);
            try {
                designer::runMainMenu(desk.ui, desk.objectFiles, DisplayScheme::Colour, oldFiles);
                // ADD_FAILURE goes on where FAIL would return, so the screen is still checked and
                // the remaining cases run.
                ADD_FAILURE() << "the menu ended before its last key";
            } catch (const testing_support::ScriptExhausted&) {
            }
            bool shown = false;
            for (int n = 1; n <= kit::kLines; ++n) shown = shown || desk.screenLine(n) == c.offered;
            EXPECT_EQ(shown, offered) << desk.console.dump();
        }
    }
}

}  // namespace
