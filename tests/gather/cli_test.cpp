// The gather program as the author runs it, in a directory of its own: options, report, exit status and
// the game files on the disk.
#include "gather/cli.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/gather/clean_game.hpp"
#include "tests/support/temp_directory.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;

// The clean game's one finding is a note, which leaves the exit status at kClean. The tests expect
// it at the head of the report, or after the errors.
constexpr const char* kRubNote =
    "2.cmd:2: note: \"rub\" is not one of AGT's verbs: GAME.DAT declares it as DUMMY_VERB1\n";
constexpr const char* kCounts = "2 rooms, 1 noun, 1 creature, 1 message, 2 commands";

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program inside the test, with string streams for its output and its errors, so the two
// are told apart without starting a process. The arguments are views, so what they point to must
// live until runGather returns; the tests pass literals.
Outcome gather(std::vector<std::string_view> arguments = {}) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = gather::runGather(arguments, out, err);
    return {.status = status, .out = out.str(), .err = err.str()};
}

void writeGame(const fs::path& directory, const std::vector<gather::SourceFile>& files) {
    fs::create_directories(directory);
    for (const auto& file : files) {
        // Binary mode keeps the CR LF line ends as they stand on any platform, and the temporary
        // stream closes at the end of the statement, so the file is complete before gather reads
        // it.
        std::ofstream(directory / file.name, std::ios::binary) << file.bytes;
    }
}

void expectCleanGameFilesIn(const fs::path& directory) {
    const auto expected = gather_testing::cleanGameFiles();
    EXPECT_EQ(readFile(directory / "GAME.DAT"), expected.data);
    EXPECT_EQ(readFile(directory / "GAME.CMD"), expected.commands);
    EXPECT_EQ(readFile(directory / "GAME.MSG"), expected.messages);
    EXPECT_EQ(readFile(directory / "GAME.TTL"), expected.title);
}

// GoogleTest makes a new fixture object for each test, so each has a TempDirectory of its own
// before its body runs.
class GatherProgram : public ::testing::Test {
  protected:
    testing_support::TempDirectory directory;
};

TEST_F(GatherProgram, WritesTheFourGameFilesAndReadsNoneOfThemBackOnTheNextRun) {
    writeGame(".", gather_testing::cleanGame());
    const std::string expectedReport =
        std::string(kRubNote) +
        "gather: 0 errors, 0 warnings, 1 note: wrote GAME.DAT, GAME.CMD, GAME.MSG and GAME.TTL (" + kCounts +
        ")\n";
    // The second run finds the output of the first beside the sources. GAME.CMD has the ending of
    // a source such as 2.cmd, so reading it back could change the report or the files; both must
    // stay the same.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const Outcome result = gather();
        EXPECT_EQ(result.status, gather::kClean);
        EXPECT_EQ(result.out, expectedReport);
        EXPECT_EQ(result.err, "");
        expectCleanGameFilesIn(".");
    }
    EXPECT_FALSE(fs::exists("GAME.DAT.new"));
}

TEST_F(GatherProgram, CheckWritesNothing) {
    writeGame(".", gather_testing::cleanGame());
    const Outcome result = gather({"--check"});
    EXPECT_EQ(result.status, gather::kClean);
    EXPECT_EQ(result.out, std::string(kRubNote) + "gather: 0 errors, 0 warnings, 1 note: checked " + kCounts +
                              "; nothing written (--check)\n");
    for (const auto name : {"GAME.DAT", "GAME.CMD", "GAME.MSG", "GAME.TTL"})
        EXPECT_FALSE(fs::exists(name)) << name;
}

TEST_F(GatherProgram, ErrorsWriteNothingAndLeaveTheGameFilesOfAnEarlierRun) {
    auto files = gather_testing::cleanGame();
    files.push_back({.name = "3.dta", .bytes = "ROOM 3\r\nShed\r\nNORTH 4\r\n"});
    writeGame(".", files);
    // Text that is no game data, so a GAME.DAT touched by the failed run is noticed.
    std::ofstream("GAME.DAT", std::ios::binary) << "from an earlier run";

    const Outcome result = gather();
    EXPECT_EQ(result.status, gather::kErrors);
    EXPECT_EQ(result.out,
              "3.dta:3: error: the room is not closed with END_ROOM: the file ends first\n3.dta:3: error: "
              "NORTH: there is no room 4\n" +
                  std::string(kRubNote) + "gather: 2 errors, 0 warnings, 1 note: nothing written\n");
    EXPECT_EQ(readFile("GAME.DAT"), "from an earlier run");
    EXPECT_FALSE(fs::exists("GAME.CMD"));
}

TEST_F(GatherProgram, AnOptionNamesTheGamesDirectoryAndTheReportNamesItsFiles) {
    writeGame("my game", gather_testing::cleanGame());
    // The first two runs write the files that are checked after the loop; the third has --check
    // and writes nothing.
    for (const auto& arguments : {std::vector<std::string_view>{"-C", "my game"},
                                  std::vector<std::string_view>{"--directory", "my game"},
                                  std::vector<std::string_view>{"--directory=my game", "--check"}}) {
        SCOPED_TRACE(arguments.front());
        const Outcome result = gather(arguments);
        EXPECT_EQ(result.status, gather::kClean);
        EXPECT_TRUE(result.out.starts_with("my game/2.cmd:2: note: ")) << result.out;
    }
    expectCleanGameFilesIn("my game");
    EXPECT_FALSE(fs::exists("GAME.DAT"));
}

TEST_F(GatherProgram, DirectoriesAndFilesThatCannotBeReadAreErrors) {
    Outcome result = gather({"-C", "nowhere"});
    EXPECT_EQ(result.status, gather::kErrors);
    EXPECT_EQ(result.out, "gather: error: cannot read the directory nowhere: No such file or directory\n");

    writeGame(".", gather_testing::cleanGame());
    // A directory whose name has the form of a room file: gather must report it, not pass over it.
    fs::create_directory("5.dta");
    result = gather();
    EXPECT_EQ(result.status, gather::kErrors);
    EXPECT_TRUE(result.out.starts_with("5.dta: error: not a file that can be read\n")) << result.out;
    EXPECT_FALSE(fs::exists("GAME.DAT"));
}

TEST_F(GatherProgram, BadUsageEndsWithTwoAndASecondLineOfAdvice) {
    // parseOptions accepts "games" as a source, but the program refuses it, with the wording that
    // the parser has for a second argument.
    const struct {
        std::vector<std::string_view> arguments;
        const char* problem;
    } cases[] = {
        {{"--chek"}, "unknown option '--chek'"},
        {{"-x"}, "unknown option '-x'"},
        {{"games"}, "unexpected argument 'games'"},
        {{"-C"}, "option -C needs a directory"},
        {{"--check", "--directory"}, "option --directory needs a directory"},
        {{"--directory="}, "the directory's name is empty"},
    };
    // With a good game in place, a bad command line that ran after all would leave a GAME.DAT
    // behind.
    writeGame(".", gather_testing::cleanGame());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        const Outcome result = gather(c.arguments);
        EXPECT_EQ(result.status, gather::kBadUsage);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err,
                  "gather: " + std::string(c.problem) + "\nTry 'gather --help' for more information.\n");
    }
    EXPECT_FALSE(fs::exists("GAME.DAT"));
}

TEST_F(GatherProgram, HelpAndVersionWriteNothingButTheirText) {
    writeGame(".", gather_testing::cleanGame());
    const Outcome help = gather({"--help"});
    EXPECT_EQ(help.status, gather::kClean);
    EXPECT_TRUE(help.out.starts_with("Usage: gather [--check] [-C DIRECTORY | --directory=DIRECTORY]\n"));
    for (const auto* topic :
         {"GAME.DAT", "cNUMBER.chr", "012.dta", "DUMMY_VERB1", "--check", "Exit status"}) {
        EXPECT_NE(help.out.find(topic), std::string::npos) << topic;
    }
    const Outcome version = gather({"--version"});
    EXPECT_EQ(version.status, gather::kClean);
    // regex_match takes in the whole output, so nothing may stand around the three numbers. Their
    // values are left open, so a new version needs no change here.
    EXPECT_TRUE(std::regex_match(version.out, std::regex("gather [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << version.out;
    EXPECT_FALSE(fs::exists("GAME.DAT"));
}

}  // namespace
