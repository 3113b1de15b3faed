// Files written as one set: never through a link, all or none, nothing left behind.
#include "gather/write/file_set.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_directory.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;

// Sorted because directory_iterator gives its entries in no particular order, and the tests
// compare the result with a fixed list.
std::vector<std::string> namesIn(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

// The temporary stream is destroyed at the end of the statement, so the text is flushed and closed
// before the caller goes on. An existing file is truncated first.
void writeText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class FileSetTest : public ::testing::Test {
  protected:
    testing_support::TempDirectory directory;
    // Members are initialised in the order of declaration, so the temporary directory is set up
    // before fs::absolute reads the current directory. Keep this order.
    const fs::path game = fs::absolute("game");
    FileSetTest() { fs::create_directory(game); }
};

TEST_F(FileSetTest, WritesEveryFileWholeAndLeavesNothingElse) {
    writeText(game / "GAME.DAT", "old");
    {
        // The inner scope destroys the set before the checks below, so they see the folder after
        // both the commit and the destructor.
        gather::FileSet files(game);
        EXPECT_TRUE(files.stage("GAME.DAT", "new data"));
        EXPECT_TRUE(files.stage("GAME.CMD", "new commands"));
        EXPECT_EQ(readFile(game / "GAME.DAT"), "old");  // nothing replaced before the commit
        EXPECT_TRUE(files.commit());
    }
    EXPECT_EQ(readFile(game / "GAME.DAT"), "new data");
    EXPECT_EQ(readFile(game / "GAME.CMD"), "new commands");
    // The exact list of names also shows that no staged file was left under another name.
    EXPECT_EQ(namesIn(game), (std::vector<std::string>{"GAME.CMD", "GAME.DAT"}));
    // The process's umask can only be read by setting it, so it is set to 0 and put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // GAME.CMD did not exist before, so it must get the mode of an ordinary new file: with a umask
    // of 022 that is 0644. A staged file created with a tighter mode and merely renamed would fail
    // here.
    EXPECT_EQ(fs::status(game / "GAME.CMD").permissions(), static_cast<fs::perms>(0666 & ~mask));
}

TEST_F(FileSetTest, NeverWritesThroughALinkStandingInTheFolder) {
    // What an unpacked archive or a stranger may have put there: links under the names staged files
    // once had, and under the names of the files themselves, to a file of the author's.
    const fs::path thesis = fs::absolute("thesis.txt");
    writeText(thesis, "years of work");
    fs::create_symlink(thesis, game / "GAME.MSG.new");
    fs::create_symlink(thesis, game / "GAME.MSG");
    // A hard link shares its contents with thesis.txt, and is_symlink does not reveal it. Opening
    // GAME.CMD to write in place would change the thesis; replacing the directory entry does not.
    fs::create_hard_link(thesis, game / "GAME.CMD");
    {
        gather::FileSet files(game);
        EXPECT_TRUE(files.stage("GAME.MSG", "messages"));
        EXPECT_TRUE(files.stage("GAME.CMD", "commands"));
        EXPECT_TRUE(files.commit());
    }
    EXPECT_EQ(readFile(thesis), "years of work");
    EXPECT_FALSE(fs::is_symlink(game / "GAME.MSG"));
    EXPECT_EQ(readFile(game / "GAME.MSG"), "messages");
    EXPECT_EQ(readFile(game / "GAME.CMD"), "commands");
    EXPECT_TRUE(fs::is_symlink(game / "GAME.MSG.new"));  // an author's link is no file of the set
}

TEST_F(FileSetTest, AFileThatCannotBeWrittenLeavesEveryOldFileAndNoStagedOne) {
    writeText(game / "GAME.DAT", "old data");
    // A directory under the target name lets staging succeed and makes the commit fail, since a
    // file cannot be renamed over a directory.
    fs::create_directory(game / "GAME.CMD");
    gather::FileSet files(game);
    EXPECT_TRUE(files.stage("GAME.DAT", "new data"));
    EXPECT_TRUE(files.stage("GAME.CMD", "new commands"));
    EXPECT_FALSE(files.commit());
    // ASSERT, because the next lines dereference the optional.
    ASSERT_TRUE(files.failure());
    EXPECT_EQ(files.failure()->file, "GAME.CMD");
    EXPECT_EQ(files.failure()->reason, "Is a directory");
    EXPECT_EQ(readFile(game / "GAME.DAT"), "old data");
    // The set is still alive here, so it is the failed commit, not the destructor, that has
    // removed the staged files.
    EXPECT_EQ(namesIn(game), (std::vector<std::string>{"GAME.CMD", "GAME.DAT"}));
}

TEST_F(FileSetTest, ARenameThatFailsHalfWayPutsBackTheFilesRenamedBeforeIt) {
    writeText(game / "GAME.DAT", "old data");
    gather::FileSet files(game);
    EXPECT_TRUE(files.stage("GAME.DAT", "new data"));
    EXPECT_TRUE(files.stage("GAME.CMD", "new commands"));
    EXPECT_TRUE(files.stage("GAME.MSG", "new messages"));
    // The last staged file gone from under the set: its rename fails after two others were made.
    fs::remove(*files.stagedPath("GAME.MSG"));
    EXPECT_FALSE(files.commit());
    EXPECT_EQ(files.failure()->file, "GAME.MSG");
    EXPECT_EQ(readFile(game / "GAME.DAT"), "old data");
    // GAME.CMD had no earlier version, so putting things back means removing it, while GAME.DAT
    // gets its old contents again.
    EXPECT_EQ(namesIn(game), (std::vector<std::string>{"GAME.DAT"}));
}

TEST_F(FileSetTest, AFileThatAnotherProgramFailsToFillIsLeftOutAndTheSetGoesOn) {
    gather::FileSet files(game);
    EXPECT_TRUE(files.stage("map.dot", "digraph {}"));
    // Starts as true, so that the false expected below can only come from stageFilled.
    bool staged = true;
    // A string returned by the callback is the reason for its failure. stageFilled hands it on and
    // drops the file, and the commit still succeeds with map.dot alone.
    const auto failure = files.stageFilled(
        "map.svg", [](int) { return std::optional<std::string>("it ended with status 1"); }, staged);
    EXPECT_EQ(failure, "it ended with status 1");
    EXPECT_FALSE(staged);
    EXPECT_TRUE(files.commit());
    EXPECT_EQ(namesIn(game), (std::vector<std::string>{"map.dot"}));
}

TEST_F(FileSetTest, WhatIsNotCommittedIsRemoved) {
    {
        // No commit is called: the destructor at the end of the scope has to remove the staged
        // file.
        gather::FileSet files(game);
        EXPECT_TRUE(files.stage("GAME.DAT", "data"));
    }
    EXPECT_TRUE(namesIn(game).empty());
}

}  // namespace
