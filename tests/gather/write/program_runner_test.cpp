// Finding a program in the folders of a search path, and running it without a shell.
#include "gather/write/program_runner.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_directory.hpp"

namespace {

namespace fs = std::filesystem;

void writeProgram(const fs::path& path, const std::string& script, fs::perms permissions) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream(path) << script;
    fs::permissions(path, permissions);
}

TEST(FindProgram, TakesTheFirstExecutableFileOfTheNameInTheFoldersOfThePath) {
    testing_support::TempDirectory directory;
    constexpr auto kExecutable = fs::perms::owner_all;
    writeProgram("plain/dot", "", fs::perms::owner_read | fs::perms::owner_write);
    writeProgram("first/dot", "", kExecutable);
    writeProgram("second/dot", "", kExecutable);
    writeProgram("dot", "", kExecutable);
    fs::create_directories("folder/dot");
    const struct {
        const char* searchPath;
        std::optional<fs::path> found;
    } cases[] = {
        {"first:second", "first/dot"},
        {"second:first", "second/dot"},
        {"plain:folder:nowhere:second", "second/dot"},  // not executable, a folder, no folder
        {"plain:folder", std::nullopt},
        {"", "./dot"},  // an empty entry is the current folder
        {"nowhere::first", "./dot"},
        {"nowhere:", "./dot"},
        {"nowhere", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.searchPath);
        EXPECT_EQ(gather::findProgram("dot", c.searchPath), c.found);
    }
}

TEST(FindProgram, TheEnvironmentsPathFindsTheShell) {
    const auto shell = gather::findProgram("sh", gather::environmentSearchPath());
    ASSERT_TRUE(shell.has_value());
    EXPECT_EQ(shell->filename(), "sh");
}

TEST(RunProgram, PassesEachArgumentAsItIsAndSaysHowTheProgramEnded) {
    testing_support::TempDirectory directory;
    const struct {
        std::vector<std::string> arguments;
        std::optional<std::string> failure;
    } cases[] = {
        // $# and the words as the program got them: spaces, quotes and a semicolon are no shell's.
        {{"sh", "-c", "[ $# -eq 2 ] && [ \"$1\" = 'a b' ] && [ \"$2\" = '\"; exit 1' ]", "sh", "a b",
          "\"; exit 1"},
         std::nullopt},
        {{"sh", "-c", "exit 3"}, "it ended with status 3"},
        {{"sh", "-c", "kill -KILL $$"}, "it was ended by signal 9 (Killed)"},
        // Its standard input is empty, so a program that reads it does not wait.
        {{"sh", "-c", "read line && exit 4; exit 5"}, "it ended with status 5"},
    };
    const auto shell = gather::findProgram("sh", gather::environmentSearchPath());
    ASSERT_TRUE(shell.has_value());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[2]);
        EXPECT_EQ(gather::runProgram(*shell, c.arguments), c.failure);
    }
    EXPECT_EQ(gather::runProgram("no/such/program", {"program"}),
              "it could not be started: No such file or directory");
}

}  // namespace
