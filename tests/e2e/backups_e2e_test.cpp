// The programs as built, in a pseudo-terminal, where a file they write anew held something: its old bytes
// are kept as NAME~, also when the program is stopped at once with Ctrl-C.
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

TEST(BackupsEndToEnd, TypingAnExistingRoomsNumberKeepsTheOldRoom) {
    TempDirectory directory;
    writeFile(directory.path() / "12.dta", kOldRoom);
    PtySession designer(programIn(DESIGNER_PATH, directory.path()));
    ASSERT_TRUE(reachMainMenu(designer));
    designer.send("r");
    ASSERT_TRUE(shows(designer, "Please enter the room number (2-199)."));
    designer.send("12\r");
    ASSERT_TRUE(shows(designer, "Now enter the name of the room."));
    designer.send("New Cave\r");
    ASSERT_TRUE(shows(designer, "Directions."));
    ASSERT_TRUE(settles(designer));
    EXPECT_EQ(readFile(directory.path() / "12.dta~"), kOldRoom);
    EXPECT_EQ(readFile(directory.path() / "12.dta"), "ROOM 12\r\nNew Cave\r\n");

    expectCtrlCEnds(designer);
    EXPECT_EQ(readFile(directory.path() / "12.dta~"), kOldRoom);
    EXPECT_EQ(readFile(directory.path() / "12.dta"), "ROOM 12\r\nNew Cave\r\n");
}

TEST(BackupsEndToEnd, StartingTheFinisherByMistakeKeepsTheOldGameInf) {
    TempDirectory directory;
    writeFile(directory.path() / "game.inf", kOldGameInfo);
    PtySession finisher(programIn(FINISHER_PATH, directory.path()));
    ASSERT_TRUE(shows(finisher, "In which room does your game start?"));
    expectCtrlCEnds(finisher);
    EXPECT_EQ(readFile(directory.path() / "game.inf~"), kOldGameInfo);
    EXPECT_EQ(readFile(directory.path() / "game.inf"), "");
}

}  // namespace
}  // namespace testing_support
