// Files written as one set: never through a link, all or none, nothing left behind, whatever stops it.
#include "gather/write/file_set.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gather/interruption.hpp"
#include "tests/support/temp_directory.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;

std::vector<std::string> namesIn(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class FileSetTest : public ::testing::Test {
  protected:
    testing_support::TempDirectory directory;
    const fs::path game = fs::absolute("game");
    FileSetTest() { fs::create_directory(game); }
};

TEST_F(FileSetTest, WritesEveryFileWholeAndLeavesNothingElse) {
    writeText(game / "GAME.DAT", "old");
    {
        gather::FileSet files(game);
        EXPECT_TRUE(files.stage("GAME.DAT", "new data"));
        EXPECT_TRUE(files.stage("GAME.CMD", "new commands"));
        EXPECT_EQ(readFile(game / "GAME.DAT"), "old");  // nothing replaced before the commit
        EXPECT_TRUE(files.commit());
    }
    EXPECT_EQ(readFile(game / "GAME.DAT"), "new data");
    EXPECT_EQ(readFile(game / "GAME.CMD"), "new commands");
    EXPECT_EQ(namesIn(game), (std::vector<std::string>{"GAME.CMD", "GAME.DAT"}));
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(fs::status(game / "GAME.CMD").permissions(), static_cast<fs::perms>(0666 & ~mask));
}

TEST_F(FileSetTest, AFileGivenInPiecesIsWrittenWholeInTheirOrder) {
    // Small pieces, and pieces larger than what is written at once, before and after one another.
    const std::vector<std::string> pieces = {
        "a", "bc", std::string(100'000, 'd'), "e", std::string(70'000, 'f'), std::string(65'535, 'g'),
        "h", ""};
    std::string whole;
    for (const std::string& piece : pieces) whole += piece;
    {
        gather::FileSet files(game);
        EXPECT_TRUE(files.stage("GAME.AGX", [&](const compiler::ByteSink& sink) {
            for (const std::string& piece : pieces) sink(piece);
        }));
        EXPECT_TRUE(files.commit());
    }
    EXPECT_TRUE(readFile(game / "GAME.AGX") == whole);
}

TEST_F(FileSetTest, NeverWritesThroughALinkStandingInTheFolder) {
    // What an unpacked archive or a stranger may have put there: links under the names staged files
    // once had, and under the names of the files themselves, to a file of the author's.
    const fs::path thesis = fs::absolute("thesis.txt");
    writeText(thesis, "years of work");
    fs::create_symlink(thesis, game / "GAME.MSG.new");
    fs::create_symlink(thesis, game / "GAME.MSG");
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
    fs::create_directory(game / "GAME.CMD");
    gather::FileSet files(game);
    EXPECT_TRUE(files.stage("GAME.DAT", "new data"));
    EXPECT_TRUE(files.stage("GAME.CMD", "new commands"));
    EXPECT_FALSE(files.commit());
    ASSERT_TRUE(files.failure());
    EXPECT_EQ(files.failure()->file, "GAME.CMD");
    EXPECT_EQ(files.failure()->reason, "Is a directory");
    EXPECT_EQ(readFile(game / "GAME.DAT"), "old data");
    EXPECT_EQ(namesIn(game), (std::vector<std::string>{"GAME.CMD", "GAME.DAT"}));
}

// The old set and the new, and what a folder holds that is neither.
using Files = std::map<std::string, std::string>;
const Files kOldSet = {{"GAME.CMD", "old commands"}, {"GAME.DAT", "old data"}};
const Files kNewSet = {{"GAME.CMD", "new commands"}, {"GAME.DAT", "new data"}, {"GAME.MSG", "new messages"}};

Files filesIn(const fs::path& directory) {
    Files files;
    for (const std::string& name : namesIn(directory)) {
        files[name] = fs::is_regular_file(directory / name) ? readFile(directory / name) : "(not a file)";
    }
    return files;
}

/// What the Nth rename of a commit does, counted from 1: the journal's, then the files'.
enum class AtRename { Fail, Die, Signal };

struct RenameScript {
    std::map<int, AtRename> steps;
    int count = 0;

    int operator()(const char* from, const char* to) {
        const auto step = steps.find(++count);
        if (step != steps.end() && step->second == AtRename::Fail) {
            errno = EIO;
            return -1;
        }
        if (step != steps.end() && step->second == AtRename::Die) ::_exit(9);  // as a kill, at that moment
        if (step != steps.end() && step->second == AtRename::Signal) std::raise(SIGTERM);
        return ::rename(from, to);
    }
};

// Writes the new set over the old in a process of its own that follows the script; its wait status.
int commitInAChild(const fs::path& game, const std::map<int, AtRename>& steps) {
    const pid_t child = ::fork();
    if (child == 0) {
        const gather::InterruptionCatcher catcher;
        RenameScript script{.steps = steps};
        bool committed = false;
        {
            gather::FileSet files(game, std::ref(script));
            for (const auto& [name, bytes] : kNewSet) files.stage(name, bytes);
            committed = files.commit();
        }
        gather::endIfInterrupted();
        ::_exit(committed ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

TEST_F(FileSetTest, AFailureOrAKillOrASignalAtAnyRenameLeavesTheOldSetOrTheNewAndNoTrace) {
    struct Case {
        std::map<int, AtRename> steps;
        const Files* after;
    };
    // Four renames when nothing goes wrong: the journal's, then one a file (the old files kept as links).
    constexpr int kRenames = 4;
    std::vector<Case> cases;
    for (int n = 1; n <= kRenames; ++n) {
        // Killed before the journal is in place, the old set stands; after, the next run finishes the new.
        cases.push_back({{{n, AtRename::Die}}, n == 1 ? &kOldSet : &kNewSet});
        cases.push_back({{{n, AtRename::Signal}}, &kNewSet});  // held back until the set is whole
        cases.push_back({{{n, AtRename::Fail}}, &kOldSet});
        // Killed while it puts the old files back: first the rename of the journal that says so, then one
        // for each old file kept so far (GAME.CMD, then GAME.DAT).
        const int kept = std::min(n - 1, 2);
        for (int m = n + 1; n > 1 && m <= n + 1 + kept; ++m) {
            cases.push_back({{{n, AtRename::Fail}, {m, AtRename::Die}}, m == n + 1 ? &kNewSet : &kOldSet});
        }
    }
    for (const Case& c : cases) {
        std::string steps;
        for (const auto& [n, step] : c.steps)
            steps += " " + std::to_string(n) + ":" + "FDS"[static_cast<int>(step)];
        SCOPED_TRACE(steps);
        fs::remove_all(game);
        fs::create_directory(game);
        for (const auto& [name, bytes] : kOldSet) writeText(game / name, bytes);

        const int status = commitInAChild(game, c.steps);
        const bool died =
            std::ranges::any_of(c.steps, [](const auto& step) { return step.second == AtRename::Die; });
        const bool signalled = c.steps.begin()->second == AtRename::Signal;
        if (died) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9);
        } else if (signalled) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
        }
        // The next run brings what a kill left to an end before anything else; nothing else is left.
        const auto recovered = gather::recoverInterruptedSets(game, namesIn(game));
        EXPECT_EQ(recovered.size(), died ? 1U : 0U);
        for (const gather::InterruptedSet& set : recovered) EXPECT_EQ(set.failure, std::nullopt);
        EXPECT_EQ(filesIn(game), *c.after);
    }
}

TEST_F(FileSetTest, TheNextRunSaysWhatItMadeOfTheSetThatAKillLeft) {
    using Fate = gather::InterruptedSet::Fate;
    const struct {
        std::map<int, AtRename> steps;
        Fate fate;
        std::vector<std::string> names;
    } cases[] = {
        {{{1, AtRename::Die}}, Fate::Removed, {"GAME.CMD", "GAME.DAT", "GAME.MSG"}},
        {{{3, AtRename::Die}}, Fate::Finished, {"GAME.CMD", "GAME.DAT", "GAME.MSG"}},
        {{{3, AtRename::Fail}, {5, AtRename::Die}}, Fate::Undone, {"GAME.CMD", "GAME.DAT", "GAME.MSG"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fate));
        fs::remove_all(game);
        fs::create_directory(game);
        for (const auto& [name, bytes] : kOldSet) writeText(game / name, bytes);
        commitInAChild(game, c.steps);
        // What the kill left: the staging folder beside the files.
        EXPECT_EQ(
            std::ranges::count_if(namesIn(game),
                                  [](const std::string& name) { return name.starts_with(".gather-set-"); }),
            1);
        const auto recovered = gather::recoverInterruptedSets(game, namesIn(game));
        ASSERT_EQ(recovered.size(), 1U);
        EXPECT_EQ(recovered.front().fate, c.fate);
        EXPECT_EQ(recovered.front().names, c.names);
    }
}

TEST_F(FileSetTest, OneRunAtATimeHoldsTheFolderAndASecondWaitsSayingSo) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t first = ::fork();
    if (first == 0) {
        const gather::FolderLock lock(game, [] {});
        ::write(ready[1], "x", 1);
        ::usleep(200'000);
        writeText("ended", "");  // while it still holds the lock
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    bool waited = false;
    {
        const gather::FolderLock lock(game, [&] { waited = true; });
        EXPECT_TRUE(fs::exists("ended"));  // held once the first run has ended
    }
    ::waitpid(first, nullptr, 0);
    EXPECT_TRUE(waited);
    bool waitedAgain = false;
    const gather::FolderLock alone(game, [&] { waitedAgain = true; });
    EXPECT_FALSE(waitedAgain);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST_F(FileSetTest, AFileThatAnotherProgramFailsToFillIsLeftOutAndTheSetGoesOn) {
    gather::FileSet files(game);
    EXPECT_TRUE(files.stage("map.dot", "digraph {}"));
    bool staged = true;
    const auto failure = files.stageFilled(
        "map.svg", [](int) { return std::optional<std::string>("it ended with status 1"); }, staged);
    EXPECT_EQ(failure, "it ended with status 1");
    EXPECT_FALSE(staged);
    EXPECT_TRUE(files.commit());
    EXPECT_EQ(namesIn(game), (std::vector<std::string>{"map.dot"}));
}

TEST_F(FileSetTest, WhatIsNotCommittedIsRemoved) {
    {
        gather::FileSet files(game);
        EXPECT_TRUE(files.stage("GAME.DAT", "data"));
    }
    EXPECT_TRUE(namesIn(game).empty());
}

}  // namespace
