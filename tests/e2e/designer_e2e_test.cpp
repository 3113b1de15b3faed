// The designer as built, in a pseudo-terminal: start-up, main menu, directory tools, ways out.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <utility>

#include "tests/e2e/terminal_checks.hpp"
#include "tests/support/temp_directory.hpp"

namespace testing_support {
namespace {

constexpr int kBlack = 0;
constexpr int kBlue = 1;
constexpr int kGreen = 2;
constexpr int kRed = 4;
constexpr int kLightGrey = 7;
constexpr int kWhite = 15;

struct PlacedText {
    int column;
    int line;
    const char* text;
};

// The main menu's texts where its panels put them.
constexpr PlacedText kMenuTexts[] = {
    {8, 9, "[R]oom Design."},       {8, 10, "[N]oun Design."},
    {8, 11, "[C]reature Design."},  {8, 12, "[T]itle Screen."},
    {8, 13, "                   "}, {8, 14, "[M]essages."},
    {8, 15, "c[O]mmands."},         {8, 16, "                   "},
    {8, 17, "[E]xit to DOS."},      {51, 9, " 1: Make a "},
    {51, 10, " directory."},        {51, 12, " 2: Remove a "},
    {51, 13, " directory."},        {51, 15, " 3: Change current"},
    {51, 16, " directory."},        {9, 22, " Your current directory is:"},
};

struct CellColour {
    const char* what;
    int column;
    int line;
    int monochrome;
    int colour;
};

// Background colours of the main menu: screen, panels (two opposite corners each) and the shadows.
constexpr CellColour kMenuBackgrounds[] = {
    {"screen", 1, 1, kBlack, kLightGrey},
    {"screen", 80, 25, kBlack, kLightGrey},
    {"menu panel", 7, 8, kLightGrey, kRed},
    {"menu panel", 27, 18, kLightGrey, kRed},
    {"menu shadow", 28, 19, kBlack, kBlack},
    {"tools panel", 51, 8, kLightGrey, kBlue},
    {"tools panel", 71, 18, kLightGrey, kBlue},
    {"tools shadow", 72, 19, kBlack, kBlack},
    {"free space panel", 33, 10, kLightGrey, kGreen},
    {"free space panel", 46, 16, kLightGrey, kGreen},
    {"free space shadow", 47, 17, kBlack, kBlack},
    {"directory panel", 9, 22, kLightGrey, kGreen},
    {"directory panel", 69, 23, kLightGrey, kGreen},
    {"directory shadow", 70, 24, kBlack, kBlack},
};

// Foreground colours of the panels' texts.
constexpr CellColour kMenuForegrounds[] = {
    {"menu entry", 9, 9, kBlack, kWhite},
    {"tool", 52, 9, kBlack, kWhite},
    {"free space", 36, 11, kBlack, kWhite},
    {"directory", 10, 22, kBlack, kWhite},
};

// True when the free space panel shows its texts: its rows from the top as far as they have not scrolled
// out, the figure (or -1) wrapped at the panel's edge, "    Bytes." and the empty row of the cursor. How
// far the text has scrolled depends on the disk: a figure of 11 digits or more pushes the top rows out.
bool showsFreeSpacePanel(const PtySession& session) {
    std::string rows;
    for (int line = 10; line <= 16; ++line) {
        std::string row = session.textAt(33, line, 14);
        row.erase(row.find_last_not_of(' ') + 1);
        rows += row + "\n";
    }
    static const std::regex kPanel(
        R"(^(((\n)?   Available\n)?  Disk Space\.\n)?\n   (-1|[0-9]+(\n[0-9]+)*\n?)\n    Bytes\.\n\n$)");
    return std::regex_match(rows, kPanel);
}

enum class Scheme { Monochrome, Colour };

class DesignerEndToEnd : public ::testing::Test {
  protected:
    TempDirectory directory;
    PtySession designer{programIn(DESIGNER_PATH, directory.path())};

    // The logo, a key, the banner with its question.
    void passLogo() {
        ASSERT_TRUE(designer.waitFor(showsBraille)) << "no logo; the screen:\n" << designer.screenText();
        EXPECT_TRUE(designer.alternateScreen());
        EXPECT_FALSE(designer.cursorVisible()) << "on the logo screen";
        designer.send(" ");
        ASSERT_TRUE(shows(designer, " Do you want a monochrome display?"));
        EXPECT_EQ(designer.lineText(17), " Do you want a monochrome display?");
    }

    // The answer to the question, then the splash until the main menu waits for its key.
    void chooseScheme(Scheme scheme) {
        designer.send(scheme == Scheme::Monochrome ? "y" : "n");
        ASSERT_TRUE(settles(designer));
        ASSERT_TRUE(shows(designer, "[E]xit to DOS."));
    }

    void startUp(Scheme scheme) {
        ASSERT_NO_FATAL_FAILURE(passLogo());
        ASSERT_NO_FATAL_FAILURE(chooseScheme(scheme));
    }

    void expectMenuColours(Scheme scheme) {
        const bool colour = scheme == Scheme::Colour;
        for (const CellColour& cell : kMenuBackgrounds) {
            SCOPED_TRACE(cell.what);
            EXPECT_EQ(consoleColour(designer.cellAt(cell.column, cell.line).background),
                      colour ? cell.colour : cell.monochrome);
        }
        for (const CellColour& cell : kMenuForegrounds) {
            SCOPED_TRACE(cell.what);
            EXPECT_EQ(consoleColour(designer.cellAt(cell.column, cell.line).foreground),
                      colour ? cell.colour : cell.monochrome);
        }
    }

    // The directory panel's second line from its 27th column, where the current directory is shown.
    std::string shownDirectory() const {
        std::string path = designer.textAt(35, 23, 35);
        return path.erase(path.find_last_not_of(' ') + 1);
    }

    // Keys that are not an answer to the scheme question only draw the banner again.
    void expectQuestionAskedAgainAfter(std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            SCOPED_TRACE(key);
            designer.send(key);
            ASSERT_TRUE(settles(designer));
            EXPECT_EQ(designer.lineText(17), " Do you want a monochrome display?");
            EXPECT_EQ(designer.lineText(18), "") << "the splash has begun";
        }
    }

    void expectTerminalGivenBack() {
        EXPECT_FALSE(designer.alternateScreen());
        EXPECT_TRUE(designer.cursorVisible());
        EXPECT_EQ(designer.settingsNow(), designer.settingsAtStart());
    }
};

TEST_F(DesignerEndToEnd, MonochromeStartUpShowsTheMenuAndEEndsWithZero) {
    ASSERT_NO_FATAL_FAILURE(passLogo());
    EXPECT_EQ(designer.lineText(3), "      _____            We've bottled this product up for too long.");
    EXPECT_EQ(designer.lineText(10), "   |░ZOKRAM██|                program using the AGT system.");
    EXPECT_EQ(designer.lineText(15), "   (_________)");
    EXPECT_EQ(consoleColour(designer.cellAt(2, 17).foreground), kWhite);
    EXPECT_EQ(consoleColour(designer.cellAt(2, 17).background), kBlack);
    expectQuestionAskedAgainAfter({"Y", "\r"});

    ASSERT_NO_FATAL_FAILURE(chooseScheme(Scheme::Monochrome));
    for (const PlacedText& placed : kMenuTexts) {
        SCOPED_TRACE(placed.text);
        EXPECT_EQ(
            designer.textAt(placed.column, placed.line, static_cast<int>(std::string(placed.text).size())),
            placed.text);
    }
    EXPECT_TRUE(showsFreeSpacePanel(designer)) << designer.screenText();
    const std::string path = std::filesystem::canonical(directory.path()).string();
    ASSERT_LT(path.size(), 35u) << "a path this long scrolls the directory panel";
    EXPECT_EQ(shownDirectory(), path);
    expectMenuColours(Scheme::Monochrome);

    designer.send("e");
    ExitStatus status;
    ASSERT_TRUE(ends(designer, status));
    EXPECT_TRUE(status.exitedWith(0)) << status;
    expectTerminalGivenBack();
}

TEST_F(DesignerEndToEnd, ColourMenuAndTheDirectoryToolsMakeAndChangeTo) {
    ASSERT_NO_FATAL_FAILURE(passLogo());
    expectQuestionAskedAgainAfter({"N", "\x1b[A"});
    ASSERT_NO_FATAL_FAILURE(chooseScheme(Scheme::Colour));
    expectMenuColours(Scheme::Colour);

    designer.send("1");
    ASSERT_TRUE(shows(designer, " be made."));
    EXPECT_EQ(consoleColour(designer.cellAt(10, 5).background), kRed);
    designer.send("games\r");
    ASSERT_TRUE(shows(designer, "continue."));
    EXPECT_FALSE(designer.screenContains("Cannot create.")) << designer.screenText();
    EXPECT_TRUE(std::filesystem::is_directory(directory.path() / "games"));
    designer.send("\r");
    ASSERT_TRUE(shows(designer, "[E]xit to DOS."));

    designer.send("3");
    ASSERT_TRUE(shows(designer, " change to."));
    EXPECT_EQ(consoleColour(designer.cellAt(10, 5).background), kGreen);
    designer.send("games\r");
    ASSERT_TRUE(shows(designer, " a success."));
    designer.send("\r");
    ASSERT_TRUE(settles(designer));
    ASSERT_TRUE(shows(designer, "[E]xit to DOS."));
    EXPECT_EQ(shownDirectory(), (std::filesystem::canonical(directory.path()) / "games").string());
    expectMenuColours(Scheme::Colour);

    designer.send("e");
    ExitStatus status;
    ASSERT_TRUE(ends(designer, status));
    EXPECT_TRUE(status.exitedWith(0)) << status;
    expectTerminalGivenBack();
}

// An exit answered with an empty line would make a room that the compiler misreads: the grid writes
// nothing, says so, and asks the direction again when its key is pressed again.
TEST_F(DesignerEndToEnd, AnExitAnsweredWithoutARoomNumberIsWrittenOnlyWhenAskedAgain) {
    ASSERT_NO_FATAL_FAILURE(startUp(Scheme::Colour));
    constexpr const char* kGrid = "P: Enter a special for this room.";
    constexpr const char* kNorth = "Which room does this path go to.";
    const std::pair<const char*, const char*> steps[] = {
        {"[E]xit to DOS.", "r"},
        {"Please enter the room number (2-199).", "2\r"},
        {"Now enter the name of the room.", "Hall\r"},
        {"Directions.", "d"},
        {kGrid, "n"},
        {kNorth, "\r"},
        {"There is no room number in that answer.", " "},
        {kGrid, "n"},
        {kNorth, "3\r"},
        {kGrid, "q"},
        {"Have you finished with all directional commands.", "y"},
        {"Directions.", "q"},
        {"[E]xit to DOS.", "e"},
    };
    for (const auto& [awaited, keys] : steps) {
        ASSERT_TRUE(shows(designer, awaited));
        designer.send(keys);
    }
    ExitStatus status;
    ASSERT_TRUE(ends(designer, status));
    EXPECT_TRUE(status.exitedWith(0)) << status;
    EXPECT_EQ(readFile(directory.path() / "2.dta"), "ROOM 2\r\nHall\r\nNORTH 3\r\nEND_ROOM\r\n\r\n");
}

// With --edit the noun editor reads 201.non back: a new name, Enter at every other question and the old
// text kept give the old file with the name changed; the old file stays as its numbered copy.
TEST(DesignerWithEdit, ANounChangedInOneAnswerGivesItsOldFileWithThatChange) {
    TempDirectory directory;
    const std::string old =
        "NOUN 201\r\nlamp\r\nbrass\r\nA brass lamp.\r\nSIZE 2\r\nWEIGHT 1\r\nLOCATION 13\r\nCLOSABLE\r\n"
        "IS_LIGHT\r\nPOINTS 5\r\nPOSITION on the floor\r\nSINGULAR\r\nEND_NOUN\r\n\r\nNOUN_DESCR 201\r\n"
        "An old lamp.\r\nEND_NOUN_DESCR\r\n\r\n";
    std::ofstream(directory.path() / "201.non", std::ios::binary) << old;
    PtyProgram program = programIn(DESIGNER_PATH, directory.path());
    program.arguments = {"--edit"};
    PtySession designer(program);
    ASSERT_TRUE(designer.waitFor(showsBraille)) << designer.screenText();
    designer.send(" ");
    ASSERT_TRUE(shows(designer, " Do you want a monochrome display?"));
    designer.send("n");
    ASSERT_TRUE(shows(designer, "[E]xit to DOS."));
    designer.send("n");
    ASSERT_TRUE(shows(designer, " Please enter the noun number (200-299)."));
    designer.send("201\r");
    // The name's question starts with the old name in its line: Esc empties it (alone: an Esc with a key
    // at once behind it is Alt with that key).
    ASSERT_TRUE(shows(designer, " Now enter the name of the noun."));
    ASSERT_TRUE(shows(designer, "lamp"));
    designer.send("\x1b");
    ASSERT_TRUE(designer.waitFor([](const PtySession& session) { return !session.screenContains("lamp"); }))
        << designer.screenText();
    designer.send("lantern\r");
    ASSERT_TRUE(shows(designer, " Now enter an adjective for the noun."));
    designer.send(std::string(5, '\r'));
    ASSERT_TRUE(shows(designer, " The old answer is y: Enter keeps it."));
    // The move question and every key question after it, the points, position and the five descriptions.
    designer.send(std::string(25, '\r'));
    ASSERT_TRUE(shows(designer, " The old text:"));
    EXPECT_TRUE(designer.screenContains(" An old lamp.")) << designer.screenText();
    designer.send("\r");
    ASSERT_TRUE(shows(designer, "[E]xit to DOS."));
    designer.send("e");
    ExitStatus status;
    ASSERT_TRUE(ends(designer, status));
    EXPECT_TRUE(status.exitedWith(0)) << status;
    std::string expected = old;
    expected.replace(expected.find("lamp\r\n"), 6, "lantern\r\n");
    EXPECT_EQ(readFile(directory.path() / "201.non"), expected);
    EXPECT_EQ(readFile(directory.path() / "201.non.~1~"), old);
}

TEST_F(DesignerEndToEnd, CtrlCAtTheMainMenuEndsWith255AndLeavesCaretC) {
    ASSERT_NO_FATAL_FAILURE(startUp(Scheme::Monochrome));
    designer.send("\x03");
    ExitStatus status;
    ASSERT_TRUE(ends(designer, status));
    EXPECT_TRUE(status.exitedWith(255)) << status;
    expectTerminalGivenBack();
    EXPECT_TRUE(designer.screenContains("[E]xit to DOS.^C")) << designer.screenText();
}

TEST_F(DesignerEndToEnd, CtrlCDuringTheSplashEndsWith255BeforeTheMenu) {
    ASSERT_NO_FATAL_FAILURE(passLogo());
    designer.send("n");
    // The banner holds one ZOKRAM; a second is the splash under way.
    ASSERT_TRUE(designer.waitFor([](const PtySession& session) {
        int texts = 0;
        for (int line = 1; line <= session.rows(); ++line) {
            const std::string text = session.lineText(line);
            for (auto at = text.find("ZOKRAM"); at != std::string::npos; at = text.find("ZOKRAM", at + 1)) {
                ++texts;
            }
        }
        return texts >= 2;
    })) << designer.screenText();
    designer.send("\x03");
    ExitStatus status;
    ASSERT_TRUE(ends(designer, status));
    EXPECT_TRUE(status.exitedWith(255)) << status;
    expectTerminalGivenBack();
    EXPECT_TRUE(designer.screenContains("^C")) << designer.screenText();
    EXPECT_FALSE(designer.screenContains("[E]xit to DOS.")) << designer.screenText();
}

TEST(DesignerWithoutUnicode, DrawsLookAlikesWithTheTerminalsLineDrawingSet) {
    TempDirectory directory;
    PtyProgram program = programIn(DESIGNER_PATH, directory.path());
    program.environment = {"TERM=xterm", "LANG=C", "LC_ALL=C"};
    PtySession designer(program);
    // The logo has no braille to draw with: its dots are marks of plain text.
    ASSERT_TRUE(designer.waitForText("#")) << designer.screenText();
    designer.send(" ");
    ASSERT_TRUE(shows(designer, " Do you want a monochrome display?"));
    // The shades and the full block of the banner come from the line-drawing set, which shows them as a
    // checkerboard and a block.
    EXPECT_EQ(designer.lineText(9).substr(0, 4), "   |");
    EXPECT_EQ(designer.cellAt(5, 9).text, "\u2592");
    EXPECT_EQ(designer.cellAt(4, 10).text, "|");
    designer.send("\x03");
    ExitStatus status;
    ASSERT_TRUE(ends(designer, status));
    EXPECT_TRUE(status.exitedWith(255)) << status;
    EXPECT_EQ(designer.settingsNow(), designer.settingsAtStart());
}

TEST(DesignerWithoutTerminal, EndsAtOnceWithOneAndWritesNothing) {
    TempDirectory directory;
    PtyProgram program = programIn(DESIGNER_PATH, directory.path());
    program.inputIsTerminal = false;
    PtySession designer(program);
    ExitStatus status;
    ASSERT_TRUE(ends(designer, status));
    EXPECT_TRUE(status.exitedWith(1)) << status;
    EXPECT_EQ(designer.bytesWritten(), 0u) << designer.screenText();
    EXPECT_EQ(designer.settingsNow(), designer.settingsAtStart());
}

}  // namespace
}  // namespace testing_support
