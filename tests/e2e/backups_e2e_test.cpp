// The programs as built, in a pseudo-terminal, where a file they write anew held something: every old
// version is kept as NAME.~N~, also when the program is stopped half way with Ctrl-C; and a second
// designer on an object file that another has open stops before it touches the file or its copies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/e2e/designer_session.hpp"
#include "tests/e2e/terminal_checks.hpp"
#include "tests/support/temp_directory.hpp"

namespace testing_support {
namespace {

constexpr const char* kOldRoom = "ROOM 12\r\nOld Cave\r\nNORTH 13\r\nEND_ROOM\r\n\xB0\xDB\r\n";
constexpr const char* kOldGameInfo = "\r\nSTARTING_ROOM 12\r\n\r\nMAXIMUM_SCORE 5\r\n";

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

void expectCtrlCEnds(PtySession& session) {
    session.send("\x03");
    ExitStatus status;
    ASSERT_TRUE(ends(session, status));
    EXPECT_TRUE(status.exitedWith(255)) << status;
}

// From the main menu into the room editor with the room's number and name, until its menu is shown.
::testing::AssertionResult openRoom(PtySession& designer, const std::string& number,
                                    const std::string& name) {
    designer.send("r");
    if (auto shown = shows(designer, "Please enter the room number (2-199)."); !shown) return shown;
    designer.send(number + "\r");
    if (auto shown = shows(designer, "Now enter the name of the room."); !shown) return shown;
    designer.send(name + "\r");
    return shows(designer, "Directions.");
}

TEST(BackupsEndToEnd, TypingAnExistingRoomsNumberKeepsEveryOldVersionOfTheRoom) {
    TempDirectory directory;
    const std::filesystem::path room = directory.path() / "12.dta";
    writeFile(room, kOldRoom);
    writeFile(directory.path() / "12.dta~", "the copy an older designer kept\r\n");
    {
        PtySession designer(programIn(DESIGNER_PATH, directory.path()));
        ASSERT_TRUE(reachMainMenu(designer));
        ASSERT_TRUE(openRoom(designer, "12", "New Cave"));
        ASSERT_TRUE(settles(designer));
        EXPECT_EQ(readFile(directory.path() / "12.dta.~1~"), kOldRoom);
        EXPECT_EQ(readFile(room), "ROOM 12\r\nNew Cave\r\n");
        // Stopped half way: the room holds its first two lines.
        expectCtrlCEnds(designer);
    }
    PtySession designer(programIn(DESIGNER_PATH, directory.path()));
    ASSERT_TRUE(reachMainMenu(designer));
    ASSERT_TRUE(openRoom(designer, "12", "Cave"));
    ASSERT_TRUE(settles(designer));
    EXPECT_EQ(readFile(directory.path() / "12.dta.~1~"), kOldRoom);
    EXPECT_EQ(readFile(directory.path() / "12.dta.~2~"), "ROOM 12\r\nNew Cave\r\n");
    EXPECT_EQ(readFile(room), "ROOM 12\r\nCave\r\n");
    EXPECT_EQ(readFile(directory.path() / "12.dta~"), "the copy an older designer kept\r\n");
    expectCtrlCEnds(designer);
}

TEST(BackupsEndToEnd, ASecondDesignerOnTheSameRoomStopsWithRuntimeError32) {
    TempDirectory directory;
    const std::filesystem::path room = directory.path() / "14.dta";
    writeFile(room, kOldRoom);
    PtySession first(programIn(DESIGNER_PATH, directory.path()));
    ASSERT_TRUE(reachMainMenu(first));
    ASSERT_TRUE(openRoom(first, "14", "Hall"));
    ASSERT_TRUE(settles(first));
    {
        PtySession second(programIn(DESIGNER_PATH, directory.path()));
        ASSERT_TRUE(reachMainMenu(second));
        second.send("r");
        ASSERT_TRUE(shows(second, "Please enter the room number (2-199)."));
        second.send("14\rGreat Hall\r");
        ASSERT_TRUE(shows(second, "Runtime error 32 at 0001:0000."));
        ExitStatus status;
        ASSERT_TRUE(ends(second, status));
        EXPECT_TRUE(status.exitedWith(32)) << status;
        EXPECT_EQ(second.settingsNow(), second.settingsAtStart());
    }
    EXPECT_EQ(readFile(room), "ROOM 14\r\nHall\r\n");
    EXPECT_EQ(readFile(directory.path() / "14.dta.~1~"), kOldRoom);
    EXPECT_FALSE(std::filesystem::exists(directory.path() / "14.dta.~2~"));

    // The first one goes on with the room; once it has closed it, the room may be opened again.
    first.send("q");
    ASSERT_TRUE(shows(first, "[E]xit to DOS."));
    PtySession again(programIn(DESIGNER_PATH, directory.path()));
    ASSERT_TRUE(reachMainMenu(again));
    ASSERT_TRUE(openRoom(again, "14", "Great Hall"));
    ASSERT_TRUE(settles(again));
    EXPECT_EQ(readFile(directory.path() / "14.dta.~2~"), "ROOM 14\r\nHall\r\n");
    EXPECT_EQ(readFile(room), "ROOM 14\r\nGreat Hall\r\n");
}

TEST(BackupsEndToEnd, StartingTheFinisherByMistakeKeepsTheOldGameInf) {
    TempDirectory directory;
    writeFile(directory.path() / "game.inf", kOldGameInfo);
    PtySession finisher(programIn(FINISHER_PATH, directory.path()));
    ASSERT_TRUE(shows(finisher, "In which room does your game start?"));
    expectCtrlCEnds(finisher);
    EXPECT_EQ(readFile(directory.path() / "game.inf.~1~"), kOldGameInfo);
    EXPECT_EQ(readFile(directory.path() / "game.inf"), "");
}

TEST(BackupsEndToEnd, ASecondFinisherInTheSameFolderStopsWithRuntimeError32) {
    TempDirectory directory;
    PtySession first(programIn(FINISHER_PATH, directory.path()));
    ASSERT_TRUE(shows(first, "In which room does your game start?"));
    first.send("12\r");
    ASSERT_TRUE(shows(first, "What is the maximum score available in the game?"));
    {
        PtySession second(programIn(FINISHER_PATH, directory.path()));
        ASSERT_TRUE(shows(second, "Runtime error 32 at 0001:0000."));
        ExitStatus status;
        ASSERT_TRUE(ends(second, status));
        EXPECT_TRUE(status.exitedWith(32)) << status;
    }
    EXPECT_EQ(readFile(directory.path() / "game.inf"), "\r\nSTARTING_ROOM 12\r\n");
    EXPECT_FALSE(std::filesystem::exists(directory.path() / "game.inf.~1~"));
    expectCtrlCEnds(first);
}

}  // namespace
}  // namespace testing_support
