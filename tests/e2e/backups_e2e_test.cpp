// The programs as built, in a pseudo-terminal, where a file they write anew held something: every old
// version is kept as NAME.~N~, also when the program is stopped half way with Ctrl-C; a second designer
// on an object file that another has open stops before it touches the file or its copies; and the
// designer writes in its folder only, whatever stands at an object's name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>

#include "tests/e2e/designer_session.hpp"
#include "tests/e2e/terminal_checks.hpp"
#include "tests/support/temp_directory.hpp"

namespace testing_support {
namespace {

// A complete room with two bytes above 127 after its end, so a copy that changed line ends or
// non-ASCII bytes would not compare equal.
constexpr const char* kOldRoom = "ROOM 12\r\nOld Cave\r\nNORTH 13\r\nEND_ROOM\r\n\xB0\xDB\r\n";
constexpr const char* kOldGameInfo = "\r\nSTARTING_ROOM 12\r\n\r\nMAXIMUM_SCORE 5\r\n";

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    // Binary mode keeps each \r\n as given, and the temporary stream closes the file at the end of
    // the statement, before a program is started on it.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Ctrl-C must end the program with exit status 255. A failed ASSERT leaves only this helper, and
// the calling test goes on.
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
    // Each question is awaited before its answer is typed, and a failed wait is returned as it is,
    // so the failure tells which step was not reached.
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
    // A single ~ is not one of the numbered names: this file must neither be overwritten nor shift
    // the numbering, which starts at 1.
    writeFile(directory.path() / "12.dta~", "the copy an older designer kept\r\n");
    {
        // The block ends the first session before the second designer opens the same room.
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
    // The half-written room of the first run counts as an old version too, and takes the next
    // number.
    EXPECT_EQ(readFile(directory.path() / "12.dta.~2~"), "ROOM 12\r\nNew Cave\r\n");
    EXPECT_EQ(readFile(room), "ROOM 12\r\nCave\r\n");
    EXPECT_EQ(readFile(directory.path() / "12.dta~"), "the copy an older designer kept\r\n");
    expectCtrlCEnds(designer);
}

TEST(BackupsEndToEnd, ASecondDesignerOnTheSameRoomStopsWithRuntimeError32) {
    TempDirectory directory;
    const std::filesystem::path room = directory.path() / "14.dta";
    writeFile(room, kOldRoom);
    // This session stays in the editor with 14.dta open while the second one tries it.
    PtySession first(programIn(DESIGNER_PATH, directory.path()));
    ASSERT_TRUE(reachMainMenu(first));
    ASSERT_TRUE(openRoom(first, "14", "Hall"));
    ASSERT_TRUE(settles(first));
    {
        PtySession second(programIn(DESIGNER_PATH, directory.path()));
        ASSERT_TRUE(reachMainMenu(second));
        second.send("r");
        ASSERT_TRUE(shows(second, "Please enter the room number (2-199)."));
        // openRoom does not fit here, as it waits for the "Directions." menu, which the second
        // designer never reaches. Number and name are sent together, and the next thing awaited is
        // the error.
        second.send("14\rGreat Hall\r");
        ASSERT_TRUE(shows(second, "Runtime error 32 at 0001:0000."));
        ExitStatus status;
        ASSERT_TRUE(ends(second, status));
        EXPECT_TRUE(status.exitedWith(32)) << status;
        // A runtime error must still give the terminal its settings back.
        EXPECT_EQ(second.settingsNow(), second.settingsAtStart());
    }
    EXPECT_EQ(readFile(room), "ROOM 14\r\nHall\r\n");
    EXPECT_EQ(readFile(directory.path() / "14.dta.~1~"), kOldRoom);
    // No second copy: the refusal comes before any copying, so the failed attempt leaves no trace.
    EXPECT_FALSE(std::filesystem::exists(directory.path() / "14.dta.~2~"));

    // The first one goes on with the room; once it has closed it, the room may be opened again.
    first.send("q");
    // The menu is back, so the room is closed. The first designer keeps running, which shows that
    // the hold ends with the file and not with the program.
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
    // By the first question game.inf has already been emptied for writing, so the old contents
    // survive only in the copy.
    EXPECT_EQ(readFile(directory.path() / "game.inf.~1~"), kOldGameInfo);
    EXPECT_EQ(readFile(directory.path() / "game.inf"), "");
}

TEST(BackupsEndToEnd, ASecondFinisherInTheSameFolderStopsWithRuntimeError32) {
    TempDirectory directory;
    PtySession first(programIn(FINISHER_PATH, directory.path()));
    ASSERT_TRUE(shows(first, "In which room does your game start?"));
    first.send("12\r");
    // The next question shows that the first answer has been taken, so game.inf holds it before
    // the second finisher starts.
    ASSERT_TRUE(shows(first, "What is the maximum score available in the game?"));
    {
        PtySession second(programIn(FINISHER_PATH, directory.path()));
        ASSERT_TRUE(shows(second, "Runtime error 32 at 0001:0000."));
        ExitStatus status;
        ASSERT_TRUE(ends(second, status));
        EXPECT_TRUE(status.exitedWith(32)) << status;
    }
    EXPECT_EQ(readFile(directory.path() / "game.inf"), "\r\nSTARTING_ROOM 12\r\n");
    // game.inf was there when the second finisher started, so a copy would exist had it not
    // stopped first.
    EXPECT_FALSE(std::filesystem::exists(directory.path() / "game.inf.~1~"));
    expectCtrlCEnds(first);
}

// ---- the designer writes in its folder only ----

namespace fs = std::filesystem;

constexpr const char* kMessage = "MESSAGE 7\r\nA genie rises.\r\nEND_MESSAGE\r\n";
constexpr const char* kOtherGames = "MESSAGE 7\r\nthe other game's\r\n";
constexpr const char* kOldMessage = "MESSAGE 7\r\nold\r\n";

// What a folder holds: each file's bytes, each link as where it points, each folder as such.
using Holdings = std::map<std::string, std::string>;

Holdings holdings(const fs::path& folder) {
    Holdings held;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Links are tested first because is_directory and readFile follow them: a link to a file
        // would pass for the file itself, and one to nothing has no bytes to read.
        if (entry.is_symlink()) {
            held[name] = "a link to " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            held[name] = "a folder";
        } else {
            held[name] = readFile(entry.path());
        }
    }
    return held;
}

// The designer runs in game/, beside the folder of another game, other/, both in one folder.
struct Folders {
    fs::path game;
    fs::path other;
};

struct FolderCase {
    const char* name;
    void (*prepare)(const Folders& folders);
    /// The message number typed first; when it names a folder, the message editor asks again and gets 7.
    std::string number;
    Holdings game;
    Holdings other;
};

// Lets GoogleTest print a row by its name instead of its raw bytes.
void PrintTo(const FolderCase& row, std::ostream* out) {
    *out << row.name;
}

const FolderCase kFolderCases[] = {
    {.name = "ALinkToAFileOfAnotherFolder",
     .prepare =
         [](const Folders& folders) {
             writeFile(folders.other / "7.mes", kOtherGames);
             // A relative link is resolved from the folder it stands in, so this leads from game/
             // to other/. The link itself becomes the copy, and its target keeps its bytes.
             fs::create_symlink("../other/7.mes", folders.game / "7.mes");
         },
     .number = "7",
     .game = {{"7.mes", kMessage}, {"7.mes.~1~", "a link to ../other/7.mes"}},
     .other = {{"7.mes", kOtherGames}}},
    {.name = "ALinkToNothing",
     .prepare = [](const Folders& folders) { fs::create_symlink("../other/7.mes", folders.game / "7.mes"); },
     .number = "7",
     .game = {{"7.mes", kMessage}, {"7.mes.~1~", "a link to ../other/7.mes"}},
     .other = {}},
    {.name = "AFileThatAnotherFolderShares",
     .prepare =
         [](const Folders& folders) {
             writeFile(folders.other / "7.mes", kOtherGames);
             // Both names are one file, so writing in place would change the other game's message
             // too. A new file at the name leaves the other one alone.
             fs::create_hard_link(folders.other / "7.mes", folders.game / "7.mes");
         },
     .number = "7",
     .game = {{"7.mes", kMessage}, {"7.mes.~1~", kOtherGames}},
     .other = {{"7.mes", kOtherGames}}},
    {.name = "ANumberThatNamesAFolder",
     .prepare = [](const Folders& folders) { fs::create_directory(folders.game / "sub"); },
     .number = "sub/../../escaped",
     .game = {{"7.mes", kMessage}, {"sub", "a folder"}},
     .other = {}},
    {.name = "TheTemporaryOfACopyThatAKillStopped",
     .prepare =
         [](const Folders& folders) {
             writeFile(folders.game / "7.mes", kOldMessage);
             // This leftover is absent from the expected holdings: it must be gone after the run,
             // and must not be taken for the finished copy ~1~.
             writeFile(folders.game / "7.mes.~1~Ab3xYz", "MESSAGE 7\r\no");
         },
     .number = "7",
     .game = {{"7.mes", kMessage}, {"7.mes.~1~", kOldMessage}},
     .other = {}},
    {.name = "ACopyNumberedPastAMachineWord",
     .prepare =
         [](const Folders& folders) {
             writeFile(folders.game / "7.mes", kOldMessage);
             // This number is 2^64 - 1. The next copy must get 2^64, so a 64-bit counter that
             // wrapped to 0 would fail.
             writeFile(folders.game / "7.mes.~18446744073709551615~", "older\r\n");
         },
     .number = "7",
     .game = {{"7.mes", kMessage},
              {"7.mes.~18446744073709551615~", "older\r\n"},
              {"7.mes.~18446744073709551616~", kOldMessage}},
     .other = {}},
};

class DesignerInItsFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DesignerInItsFolder, WritesTheMessageThereAndChangesNothingElse) {
    const FolderCase& row = GetParam();
    TempDirectory directory;
    const Folders folders{.game = directory.path() / "game", .other = directory.path() / "other"};
    fs::create_directory(folders.game);
    fs::create_directory(folders.other);
    row.prepare(folders);
    PtySession designer(programIn(DESIGNER_PATH, folders.game));
    ASSERT_TRUE(reachMainMenu(designer));
    designer.send("m");
    ASSERT_TRUE(shows(designer, " What is the message number? (1-199)"));
    designer.send(row.number + "\r");
    if (row.number != "7") {
        // Asked again below the answer.
        ASSERT_TRUE(shows(designer, row.number));
        ASSERT_TRUE(settles(designer));
        // The refused number must not have led on to the message itself.
        EXPECT_FALSE(designer.screenContains(" Please enter the message you wish to use."))
            << designer.screenText();
        designer.send("7\r");
    }
    ASSERT_TRUE(shows(designer, " Press + to finish editing the message."));
    // The file ends up with the single line "A genie rises.", so neither the * nor the + becomes
    // part of the text.
    designer.send("*A genie rises.\r+");
    ASSERT_TRUE(shows(designer, "[E]xit to DOS."));
    designer.send("e");
    ExitStatus status;
    ASSERT_TRUE(ends(designer, status));
    EXPECT_TRUE(status.exitedWith(0)) << status;
    // Compared only after the program has ended, and as whole maps, so a stray or missing file
    // counts as much as a wrong byte.
    EXPECT_EQ(holdings(folders.game), row.game);
    EXPECT_EQ(holdings(folders.other), row.other);
    // Catches an escape: from game/, the number sub/../../escaped leads to this folder, where a
    // new entry would show.
    EXPECT_EQ(holdings(directory.path()), (Holdings{{"game", "a folder"}, {"other", "a folder"}}));
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(WhatStandsAtTheName, DesignerInItsFolder, ::testing::ValuesIn(kFolderCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace testing_support
