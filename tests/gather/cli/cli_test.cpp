// The gather program as the author runs it, in a directory of its own: options, report, exit status and
// the game files on the disk.
#include "gather/cli/cli.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "compiler/compiler.hpp"
#include "gather/map/game_map.hpp"
#include "gather/map/map_dot.hpp"
#include "tests/gather/clean_game.hpp"
#include "tests/gather/map/map_game.hpp"
#include "tests/support/temp_directory.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;

// The path stands first and the line end is included, so a test can put a directory such as
// "game/" straight in front and join the next line of the report straight behind.
constexpr const char* kRubNote =
    "2.cmd:2: note: \"rub\" is not one of AGT's verbs: GAME.DAT declares it as DUMMY_VERB1\n";
// This holds no brackets, prefix or line end, because the report uses the same words inside
// brackets after "wrote ..." and bare after "checked". It must follow cleanGame(): a change in the
// number of its rooms, nouns, creatures, messages or commands changes the expected reports too.
constexpr const char* kCounts = "2 rooms, 1 noun, 1 creature, 1 message, 2 commands";

// One run's results, held as strings of its own, so that two runs can be compared after their
// streams are gone.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program in this process, with string streams for its two outputs. The default search
// path is the real one, so a --map run without a second argument uses whatever dot the machine
// has; tests that need a fixed result pass a folder or an empty path. The settings not named here,
// such as the program's name and the lock wait, keep their defaults, and tests that change those
// call runGather themselves.
Outcome gather(std::vector<std::string_view> arguments = {},
               const std::string& searchPath = gather::environmentSearchPath(),
               std::chrono::milliseconds dotTimeLimit = std::chrono::seconds(30)) {
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        gather::runGather(arguments, out, err, {.searchPath = searchPath, .dotTimeLimit = dotTimeLimit});
    return {.status = status, .out = out.str(), .err = err.str()};
}

// The names in the directory, sorted: what a run left there.
std::vector<std::string> namesIn(const fs::path& directory) {
    // A directory iterator gives its entries in no fixed order, hence the sort. It does not go
    // into subdirectories but lists them by name, so a folder such as "tools" has to be in the
    // expected list as well.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

// Takes the names by value, so the caller's list stays as it was. The sort is the same bytewise
// one as in namesIn, with digits before capitals and capitals before small letters, so the two
// lists can be compared directly.
std::vector<std::string> withGameFiles(std::vector<std::string> names) {
    names.insert(names.end(), {"GAME.AGX", "GAME.CMD", "GAME.DAT", "GAME.MSG", "GAME.TTL"});
    std::ranges::sort(names);
    return names;
}

// Files of the same name are replaced and others stay, so a test can add a room to a directory
// that already holds a game by writing the whole list again.
void writeGame(const fs::path& directory, const std::vector<gather::SourceFile>& files) {
    fs::create_directories(directory);
    for (const auto& file : files) {
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // file is complete on the disk before gather runs.
        std::ofstream(directory / file.name, std::ios::binary) << file.bytes;
    }
}

// The indexes follow the order that cleanGameFiles() promises. GAME.AGX is not among the four and
// is compared elsewhere with a fresh compilation. These are EXPECTs, so one wrong file does not
// hide the state of the others.
void expectCleanGameFilesIn(const fs::path& directory) {
    const auto expected = gather_testing::cleanGameFiles();
    EXPECT_EQ(readFile(directory / "GAME.DAT"), expected[0]);
    EXPECT_EQ(readFile(directory / "GAME.CMD"), expected[1]);
    EXPECT_EQ(readFile(directory / "GAME.MSG"), expected[2]);
    EXPECT_EQ(readFile(directory / "GAME.TTL"), expected[3]);
}

class GatherProgram : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture object for each test, so no test sees files of another. The
    // tests name their files by relative paths and so depend on this directory being the current
    // one while they run.
    testing_support::TempDirectory directory;
};

// The second run starts with the first run's GAME files lying beside the sources. If it took one
// of them for a source, the counts, the findings or the bytes would differ from those of the first
// run, so both runs are held to the same report.
TEST_F(GatherProgram, WritesTheFourGameFilesAndReadsNoneOfThemBackOnTheNextRun) {
    writeGame(".", gather_testing::cleanGame());
    const std::string expectedReport =
        std::string(kRubNote) +
        "gather: 0 errors, 0 warnings, 1 note: wrote GAME.DAT, GAME.CMD, GAME.MSG, GAME.TTL and GAME.AGX (" +
        kCounts + ")\n";
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const Outcome result = gather();
        EXPECT_EQ(result.status, gather::kClean);
        EXPECT_EQ(result.out, expectedReport);
        EXPECT_EQ(result.err, "");
        expectCleanGameFilesIn(".");
    }
    // Nothing is left of the files staged on the way.
    std::vector<std::string> sources;
    for (const auto& file : gather_testing::cleanGame()) sources.push_back(file.name);
    // The whole directory is compared rather than looking for known names, so a leftover under an
    // unforeseen name fails too.
    EXPECT_EQ(namesIn("."), withGameFiles(sources));
}

TEST_F(GatherProgram, CheckWritesNothing) {
    writeGame(".", gather_testing::cleanGame());
    const Outcome result = gather({"--check"});
    EXPECT_EQ(result.status, gather::kClean);
    // kRubNote is made a std::string first because two plain character pointers cannot be added;
    // the rest of the chain then joins to that string.
    EXPECT_EQ(result.out, std::string(kRubNote) + "gather: 0 errors, 0 warnings, 1 note: checked " + kCounts +
                              "; nothing written (--check)\n");
    for (const auto name : {"GAME.DAT", "GAME.CMD", "GAME.MSG", "GAME.TTL"})
        EXPECT_FALSE(fs::exists(name)) << name;
}

TEST_F(GatherProgram, ErrorsWriteNothingAndLeaveTheGameFilesOfAnEarlierRun) {
    auto files = gather_testing::cleanGame();
    files.push_back({.name = "3.dta", .bytes = "ROOM 3\r\nShed\r\nNORTH 4\r\n"});
    writeGame(".", files);
    // No run of gather would produce these words, so finding them afterwards proves that the file
    // was not replaced, even by one with the right game in it.
    std::ofstream("GAME.DAT", std::ios::binary) << "from an earlier run";

    const Outcome result = gather();
    EXPECT_EQ(result.status, gather::kErrors);
    EXPECT_EQ(
        result.out,
        "3.dta:1: error: this room block is not closed in its file: an AGT compiler reads the lines of the "
        "next file into it\n"
        "3.dta:1: warning: the room has no ROOM_DESCR: the game shows nothing when the player comes in\n" +
            std::string(kRubNote) + "gather: 1 error, 1 warning, 1 note: nothing written\n");
    EXPECT_EQ(readFile("GAME.DAT"), "from an earlier run");
    EXPECT_FALSE(fs::exists("GAME.CMD"));
}

TEST_F(GatherProgram, StrictCountsWarningsAsErrors) {
    constexpr const char* kShedWarning =
        "3.dta:1: warning: the room has no ROOM_DESCR: the game shows nothing when the player comes in\n";
    const std::string kWithShed = "3 rooms, 1 noun, 1 creature, 1 message, 2 commands";
    // The flag "warned" adds a room without a ROOM_DESCR, and "written" says whether GAME.DAT must
    // exist afterwards. The cases show that --strict leaves notes alone, and that with --check and
    // --strict together a warning gives the summary of --strict, not that of --check.
    const struct {
        const char* what;
        std::vector<std::string_view> arguments;
        bool warned;
        int status;
        std::string summary;
        bool written;
    } cases[] = {
        {"notes only",
         {"--strict"},
         false,
         gather::kClean,
         "0 errors, 0 warnings, 1 note: wrote GAME.DAT, GAME.CMD, GAME.MSG, GAME.TTL and GAME.AGX (" +
             std::string(kCounts) + ")",
         true},
        {"a warning",
         {},
         true,
         gather::kClean,
         "0 errors, 1 warning, 1 note: wrote GAME.DAT, GAME.CMD, GAME.MSG, GAME.TTL and GAME.AGX (" +
             kWithShed + ")",
         true},
        {"a warning, strict",
         {"--strict"},
         true,
         gather::kErrors,
         "0 errors, 1 warning, 1 note: nothing written: warnings count as errors (--strict)",
         false},
        {"a warning, strict, check",
         {"--check", "--strict"},
         true,
         gather::kErrors,
         "0 errors, 1 warning, 1 note: nothing written: warnings count as errors (--strict)",
         false},
        {"a warning, check",
         {"--check"},
         true,
         gather::kClean,
         "0 errors, 1 warning, 1 note: checked " + kWithShed + "; nothing written (--check)",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The second case writes GAME.DAT and the third must not. Without a fresh directory the
        // file of the one would still be there for the other.
        fs::remove_all("game");
        auto files = gather_testing::cleanGame();
        // This room is closed, unlike the one in the test before, so that the missing description
        // is its only finding and the run has a warning but no error.
        if (c.warned) files.push_back({.name = "3.dta", .bytes = "ROOM 3\r\nShed\r\nEND_ROOM\r\n"});
        writeGame("game", files);
        std::vector<std::string_view> arguments = c.arguments;
        // The table leaves out the directory, which is added to a copy because the cases are
        // const. It comes after the other options, so the run also shows that -C need not be
        // first.
        arguments.insert(arguments.end(), {"-C", "game"});
        const Outcome result = gather(arguments);
        EXPECT_EQ(result.status, c.status);
        // The directory stands before each finding's path, so it is put in twice when there is a
        // warning: "game/3.dta:1: ..." and then "game/2.cmd:2: ...". The summary line does not get
        // it. The brackets round the conditional are needed, since + binds more tightly than ?:.
        EXPECT_EQ(result.out, (c.warned ? "game/" + std::string(kShedWarning) : std::string()) + "game/" +
                                  kRubNote + "gather: " + c.summary + "\n");
        EXPECT_EQ(fs::exists("game/GAME.DAT"), c.written);
    }
}

// The three spellings of the option are run on one directory. The last run has --check, so the
// files compared after the loop are those that the runs before it wrote.
TEST_F(GatherProgram, AnOptionNamesTheGamesDirectoryAndTheReportNamesItsFiles) {
    writeGame("my game", gather_testing::cleanGame());
    for (const auto& arguments : {std::vector<std::string_view>{"-C", "my game"},
                                  std::vector<std::string_view>{"--directory", "my game"},
                                  std::vector<std::string_view>{"--directory=my game", "--check"}}) {
        SCOPED_TRACE(arguments.front());
        const Outcome result = gather(arguments);
        EXPECT_EQ(result.status, gather::kClean);
        EXPECT_TRUE(result.out.starts_with("my game/2.cmd:2: note: ")) << result.out;
    }
    expectCleanGameFilesIn("my game");
    // The directory must be used for the output as well as the input: nothing may land in the
    // current one.
    EXPECT_FALSE(fs::exists("GAME.DAT"));
}

TEST_F(GatherProgram, DirectoriesAndFilesThatCannotBeReadAreErrorsOfTheirOwnWords) {
    // No file can be named in this case, so the line begins with the program's name, and it is the
    // entire report: no summary follows.
    Outcome result = gather({"-C", "nowhere"});
    EXPECT_EQ(result.status, gather::kErrors);
    EXPECT_EQ(result.out, "gather: error: cannot read the directory nowhere: No such file or directory\n");

    // Each "make" puts something other than a regular file under the name 5.dta, which gather
    // takes for a room's file. The game around it has no errors, so the status and the empty
    // result come from 5.dta alone. An ASSERT inside a lambda leaves only the lambda, not the
    // test.
    const struct {
        const char* what;
        std::function<void()> make;
        const char* words;
    } cases[] = {
        {"a directory", [] { fs::create_directory("5.dta"); }, "a directory, not a file"},
        // Read, a FIFO would wait for a writer for ever.
        {"a FIFO", [] { ASSERT_EQ(::mkfifo("5.dta", 0600), 0); },
         "a FIFO (a named pipe), not a file: gather does not wait on it"},
        {"a device", [] { fs::create_symlink("/dev/null", "5.dta"); }, "a device, not a file"},
        {"a link to nothing", [] { fs::create_symlink("gone.dta", "5.dta"); },
         "a symbolic link to \"gone.dta\", which does not exist"},
        {"a link loop", [] { fs::create_symlink("5.dta", "5.dta"); },
         "a symbolic link that leads round in a loop, to no file"},
    };
    writeGame(".", gather_testing::cleanGame());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        result = gather();
        EXPECT_EQ(result.status, gather::kErrors);
        EXPECT_TRUE(result.out.starts_with("5.dta: error: " + std::string(c.words) + "\n")) << result.out;
        EXPECT_TRUE(result.out.ends_with(": nothing written\n")) << result.out;
        EXPECT_FALSE(fs::exists("GAME.DAT"));
        // This takes away the link itself and not what it points to, so /dev/null is untouched and
        // the looped link goes too. The next case needs the name free.
        fs::remove("5.dta");
    }
}

TEST_F(GatherProgram, AnObjectFileThatAnotherProgramIsWritingStopsItBeforeAnyCheck) {
    writeGame(".", gather_testing::cleanGame());
    // A lock taken with flock belongs to this opening of the file, not to the process, so gather
    // meets it as a stranger's although it runs in the same process. An exclusive flock needs no
    // write access. O_CLOEXEC keeps the descriptor, and with it the lock, out of programs started
    // meanwhile.
    const int designer = ::open("2.dta", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(designer, 0);
    ASSERT_EQ(::flock(designer, LOCK_EX), 0);  // as the designer holds the room it writes
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string_view> none;
    // Called directly because the helper above does not pass a lock wait. The lock is never
    // released during the run, so gather waits its full limit, and 50 milliseconds keeps the test
    // short.
    const int status = gather::runGather(none, out, err, {.lockWait = std::chrono::milliseconds(50)});
    ::close(designer);
    EXPECT_EQ(status, gather::kErrors);
    // The clean game's usual note on "rub" is missing and the summary counts 0 notes: the run
    // ended before the sources were checked.
    EXPECT_EQ(
        out.str(),
        "2.dta: error: another program is writing it and holds it locked (the designer, while the object "
        "is open in it): gather read none of it; close the object there and run gather again\n"
        "gather: 1 error, 0 warnings, 0 notes: nothing written: 2.dta is being written\n");
    EXPECT_FALSE(fs::exists("GAME.DAT"));
}

TEST_F(GatherProgram, NoFileItWritesReplacesAFileOfTheGame) {
    // The title's own file under GAME.TTL as well (as on a disk that does not tell upper from lower case)
    // is left as it is, and said so.
    writeGame(".", gather_testing::cleanGame());
    // Two names for one file stand in for a disk that does not tell upper from lower case, so the
    // case can be tried on a disk that does.
    fs::create_hard_link("game.ttl", "GAME.TTL");
    const std::string title = readFile("game.ttl");
    Outcome result = gather();
    EXPECT_EQ(result.status, gather::kClean);
    EXPECT_NE(
        result.out.find("GAME.TTL: note: left as it is: it is the same file as game.ttl (on a disk that "
                        "does not tell upper from lower case, or through a link), and so holds the "
                        "title already\n"),
        std::string::npos)
        << result.out;
    EXPECT_TRUE(result.out.ends_with("wrote GAME.DAT, GAME.CMD, GAME.MSG and GAME.AGX (" +
                                     std::string(kCounts) + ")\n"))
        << result.out;
    // Had gather put a new file in place of either name, that name would have left the pair and
    // the count would be 1. The comparison of the bytes alone would not show it.
    EXPECT_EQ(fs::hard_link_count("game.ttl"), 2U);
    EXPECT_EQ(readFile("game.ttl"), title);
    const std::string data = readFile("GAME.DAT");
    const std::string commands = readFile("GAME.CMD");
    const std::string messages = readFile("GAME.MSG");
    const std::string gameTitle = readFile("GAME.TTL");
    // The title is read through GAME.TTL, which is game.ttl here. The expected GAME.AGX is
    // compiled anew from what lies on the disk, which shows that leaving the title alone did not
    // leave it out of the compiled game.
    const auto compiled = compiler::compile(compiler::gameFilesSource(data, commands, messages, gameTitle));
    // An ASSERT, because the next line dereferences the result.
    ASSERT_TRUE(compiled.agx);
    EXPECT_EQ(readFile("GAME.AGX"), compiled.agx->bytes());

    // Any other file of the set that is a file of the game is written by no one, and no file is.
    writeGame("game", gather_testing::cleanGame());
    // Here the name of an output leads to a room's source, so writing the commands would destroy
    // the room. Unlike the title, whose bytes are wanted under both names, this is an error that
    // stops the whole set, with map.dot included.
    fs::create_hard_link("game/2.dta", "game/GAME.CMD");
    const std::string room = readFile("game/2.dta");
    // The empty search path keeps an installed dot out of the run.
    result = gather({"--map", "-C", "game"}, "");
    EXPECT_EQ(result.status, gather::kErrors);
    EXPECT_TRUE(result.out.ends_with(
        "game/GAME.CMD: error: it is the same file as game/2.dta (through a link, or on a "
        "disk that does not tell upper from lower case): gather writes nothing over "
        "a file of the game\ngather: 1 error, 0 warnings, 1 note: nothing written: "
        "GAME.CMD is 2.dta, a file of the game\n"))
        << result.out;
    EXPECT_EQ(readFile("game/2.dta"), room);
    EXPECT_FALSE(fs::exists("game/GAME.DAT"));
    EXPECT_FALSE(fs::exists("game/map.dot"));
}

TEST_F(GatherProgram, BadUsageEndsWithTwoAndASecondLineOfAdvice) {
    // An option that lacks its value as the last argument and one whose value is empty after "="
    // have different messages. In the case of two sources only the second is complained of. There
    // is no game.agt in the directory, and no word about that appears either, since the usage is
    // judged first.
    const struct {
        std::vector<std::string_view> arguments;
        const char* problem;
    } cases[] = {
        {{"--chek"}, "unknown option '--chek'"},
        {{"-x"}, "unknown option '-x'"},
        {{"game.agt", "more.agt"}, "unexpected argument 'more.agt'"},
        {{"-C"}, "option -C needs a directory"},
        {{"--check", "--directory"}, "option --directory needs a directory"},
        {{"--directory="}, "the directory's name is empty"},
    };
    writeGame(".", gather_testing::cleanGame());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        const Outcome result = gather(c.arguments);
        EXPECT_EQ(result.status, gather::kBadUsage);
        // Usage problems go to the error stream alone, unlike the findings and errors of a game,
        // which the other tests read from the standard output.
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
    // Only the opening is compared word for word; the rest of the help is checked for the topics
    // it must mention, so its wording can change freely.
    EXPECT_TRUE(help.out.starts_with(
        "Usage: gather [--check] [--strict] [--map] [--no-agx]\n              [-C DIRECTORY | "
        "--directory=DIRECTORY] [SOURCE]\n       gather --dump-agx=FILE | --help | --version\n"));
    for (const auto* topic : {"GAME.DAT", "cNUMBER.chr", "SOURCE", "NAME.AGT", "NAME.AGX", "--check",
                              "Exit status", "--map", "map.dot", "--strict", "warnings count as errors",
                              "misreads", "READABLE", "GAME.AGX", "--no-agx", "--dump-agx", "gather(1)"}) {
        EXPECT_NE(help.out.find(topic), std::string::npos) << topic;
    }
    const Outcome version = gather({"--version"});
    EXPECT_EQ(version.status, gather::kClean);
    // The pattern must match the entire output, so the version is three numbers and one line end
    // with nothing around them. The numbers themselves are left open and a new release does not
    // break the test.
    EXPECT_TRUE(std::regex_match(version.out, std::regex("gather [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << version.out;
    EXPECT_FALSE(fs::exists("GAME.DAT"));
}

TEST_F(GatherProgram, UsageAndVersionNameTheProgramAsItWasStarted) {
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string_view> help = {"--help"};
    // Called through runGather because the helper has no parameter for the program's name. The
    // empty search path makes the later --map run give its advice on dot, whose lines are checked
    // for the name as well.
    const gather::RunSettings installed{.searchPath = "", .program = "agt-gather"};
    EXPECT_EQ(gather::runGather(help, out, err, installed), gather::kClean);
    // The later lines of the usage are indented to the width of the name: "Usage: agt-gather " has
    // 18 characters and the second line begins with 18 spaces, where plain "gather" has 14 of
    // each.
    EXPECT_TRUE(
        out.str().starts_with("Usage: agt-gather [--check] [--strict] [--map] [--no-agx]\n"
                              "                  [-C DIRECTORY | --directory=DIRECTORY] [SOURCE]\n"
                              "       agt-gather --dump-agx=FILE | --help | --version\n\n"))
        << out.str();
    out.str("");
    const std::vector<std::string_view> version = {"--version"};
    EXPECT_EQ(gather::runGather(version, out, err, installed), gather::kClean);
    EXPECT_TRUE(out.str().starts_with("agt-gather ")) << out.str();
    const std::vector<std::string_view> bad = {"--frob"};
    EXPECT_EQ(gather::runGather(bad, out, err, installed), gather::kBadUsage);
    // The error stream is not emptied between the runs, as the output stream is. Comparing all of
    // it therefore also shows that --help and --version wrote nothing there.
    EXPECT_EQ(err.str(),
              "agt-gather: unknown option '--frob'\nTry 'agt-gather --help' for more information.\n");

    // Every line of its own, and a finding of the game as a whole, names it so too.
    writeGame(".", gather_testing::cleanGame());
    // A directory in place of a room's file adds a finding that begins with a file's name. The
    // report then mixes such lines with lines that begin with the program's name.
    fs::create_directory("5.dta");
    for (const std::vector<std::string_view>& arguments : {std::vector<std::string_view>{"--map", "--check"},
                                                           std::vector<std::string_view>{"-C", "nowhere"}}) {
        out.str("");
        gather::runGather(arguments, out, err, installed);
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) {
            SCOPED_TRACE(line);
            // These are the permitted openings: the program's own lines, findings on 5.dta and
            // 2.cmd, and the indented command that draws the map. A line beginning with
            // "agt-gather" does not begin with "gather", so the check below catches only the
            // default name slipping through.
            EXPECT_TRUE(line.starts_with("agt-gather: ") || line.starts_with("5.dta: ") ||
                        line.starts_with("2.cmd:") || line.starts_with("  dot -Tsvg"));
            EXPECT_FALSE(line.starts_with("gather"));
        }
    }
}

// The map: map.dot always, map.svg by the dot that the search path finds.
class GatherMap : public GatherProgram {
  protected:
    /// The absolute path of a new folder for the search path, with a program dot of the script when one
    /// is given.
    static std::string tools(const std::string& script = "") {
        // The path is made absolute so that the search path holds wherever gather looks from.
        // Making the folder again is no error, and a new script overwrites the old one; but a call
        // without a script leaves an earlier dot in place, so a test that wants none must not have
        // made one before, or must remove the folder first.
        const fs::path folder = fs::absolute("tools");
        fs::create_directory(folder);
        if (!script.empty()) {
            // The temporary stream closes the file before this statement ends. That matters
            // because Linux refuses to execute a file that is still open for writing.
            std::ofstream(folder / "dot") << "#!/bin/sh\n" << script << "\n";
            // A new file has no execute permission, and without it the script could not be run as
            // a program.
            fs::permissions(folder / "dot", fs::perms::owner_all);
        }
        return folder.string();
    }
};

TEST_F(GatherMap, WithoutDotOnThePathItSaysHowToDrawThePicture) {
    writeGame(".", gather_testing::cleanGame());
    writeGame("my game", gather_testing::cleanGame());
    const std::string advice =
        "; Graphviz's dot is not on the PATH: to draw the map, install graphviz and run\n";
    // The name with a space is quoted in the command, which the reader is to copy into a shell,
    // and left plain in the sentence before it. With --check the summary says "no game file
    // written" and not "nothing written", since map.dot has been written.
    const struct {
        std::vector<std::string_view> arguments;
        fs::path directory;
        std::string out;
    } cases[] = {
        {{"--map", "--check"},
         ".",
         std::string(kRubNote) + "gather: wrote map.dot" + advice + "  dot -Tsvg map.dot -o map.svg\n" +
             "gather: 0 errors, 0 warnings, 1 note: checked " + kCounts +
             "; no game file written (--check)\n"},
        {{"-C", "my game", "--map"},
         "my game",
         "my game/" + std::string(kRubNote) + "gather: wrote my game/map.dot" + advice +
             "  dot -Tsvg 'my game/map.dot' -o 'my game/map.svg'\n" +
             "gather: 0 errors, 0 warnings, 1 note: wrote GAME.DAT, GAME.CMD, GAME.MSG, GAME.TTL and "
             "GAME.AGX (" +
             kCounts + ")\n"},
    };
    const std::string noDot = tools();
    // One expected map serves both cases, because the name of the directory does not enter into
    // map.dot.
    const std::string expectedDot = gather::mapDot(gather_testing::mapOf(gather_testing::cleanGame()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.directory);
        const Outcome result = gather(c.arguments, noDot);
        EXPECT_EQ(result.status, gather::kClean);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(readFile(c.directory / "map.dot"), expectedDot);
        EXPECT_FALSE(fs::exists(c.directory / "map.svg"));
    }
    // The first case ran with --check in the current directory and the second without it in "my
    // game", so game files must be missing here and present there.
    EXPECT_FALSE(fs::exists("GAME.DAT"));
    expectCleanGameFilesIn("my game");
}

TEST_F(GatherMap, DotIsRunWithoutAShellAndOpensNoFileByName) {
    writeGame("my game", gather_testing::cleanGame());
    // This dot writes the arguments it was given, one a line, then what it reads, to its output.
    const Outcome result = gather({"--map", "--check", "-C", "my game"}, tools("printf '%s\\n' \"$@\"; cat"));
    EXPECT_EQ(result.status, gather::kClean);
    EXPECT_NE(result.out.find("\ngather: wrote my game/map.dot and my game/map.svg\ngather: 0 errors,"),
              std::string::npos)
        << result.out;
    // The only argument is -Tsvg and the rest is map.dot itself: dot gets the map on its standard
    // input and its standard output becomes the picture. The space in the folder's name therefore
    // never reaches dot's command line.
    EXPECT_EQ(readFile("my game/map.svg"), "-Tsvg\n" + readFile("my game/map.dot"));
    // A folder's name goes to the terminal with its controls escaped, as a file's in a finding.
    fs::rename("my game", "my\x1b[2Jgame");
    // The hex escape ends at the bracket, which is no hex digit, so the name holds the single byte
    // 1b followed by "[2J", a sequence that clears a terminal's screen.
    const Outcome escaped = gather({"--map", "--check", "-C", "my\x1b[2Jgame"}, tools("cat"));
    EXPECT_NE(escaped.out.find("\ngather: wrote my\\x1b[2Jgame/map.dot and my\\x1b[2Jgame/map.svg\n"),
              std::string::npos)
        << escaped.out;
    // The findings carry the folder's name too, so the byte is looked for in the whole report and
    // not just in the line on the map.
    EXPECT_EQ(escaped.out.find('\x1b'), std::string::npos) << escaped.out;
    fs::rename("my\x1b[2Jgame", "my game");
    std::vector<std::string> sources;
    for (const auto& file : gather_testing::cleanGame()) sources.push_back(file.name);
    sources.insert(sources.end(), {"map.dot", "map.svg"});
    std::ranges::sort(sources);
    // With --check the directory may gain only the map and its picture: no game files, and nothing
    // left over from writing those two.
    EXPECT_EQ(namesIn("my game"), sources);
}

TEST_F(GatherMap, ADotThatFailsIsAWarningAndLeavesTheMapDot) {
    // The second script writes something before it fails, so a picture must not be kept just
    // because there was output. The third ends itself by a signal and has no exit status to
    // report. The time limit of 300 milliseconds appears in the message as 0.3 seconds.
    const struct {
        const char* script;
        std::chrono::milliseconds timeLimit;
        const char* failure;
    } cases[] = {
        {"exit 3", std::chrono::seconds(30), "it ended with status 3"},
        {"echo half a picture; exit 1", std::chrono::seconds(30), "it ended with status 1"},
        {"kill -KILL $$", std::chrono::seconds(30), "it was ended by signal 9 (Killed)"},
        // A dot that hangs, with a child of its own that would outlive it.
        {"sleep 60 & sleep 60", std::chrono::milliseconds(300),
         "it took longer than 0.3 seconds, and was ended"},
    };
    writeGame(".", gather_testing::cleanGame());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        fs::remove_all("tools");
        const auto start = std::chrono::steady_clock::now();
        const Outcome result = gather({"--map", "--check"}, tools(c.script), c.timeLimit);
        // The hanging script and its child would each sleep for 60 seconds. A run that waited for
        // either of them would pass this limit, while a slow machine still has ample time for the
        // normal cases.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
        EXPECT_EQ(result.status, gather::kClean);
        EXPECT_EQ(result.out,
                  std::string(kRubNote) +
                      "gather: wrote map.dot\nmap.dot: warning: dot could not draw map.svg from it: " +
                      c.failure + "\ngather: 0 errors, 1 warning, 1 note: checked " + kCounts +
                      "; no game file written (--check)\n");
        // The map is of use without the picture, so it stays when dot fails, and map.svg does not
        // appear even in part.
        EXPECT_TRUE(readFile("map.dot").starts_with("// The rooms of the game"));
        EXPECT_FALSE(fs::exists("map.svg"));
        std::vector<std::string> sources = {"map.dot", "tools"};
        for (const auto& file : gather_testing::cleanGame()) sources.push_back(file.name);
        std::ranges::sort(sources);
        EXPECT_EQ(namesIn("."), sources);
    }
    // Nor is it a warning of the game's that --strict counts.
    fs::remove_all("tools");
    // The summary counts the failed drawing as a warning, yet under --strict the status stays
    // clean and the game is written: the drawing says nothing about the game.
    EXPECT_EQ(gather({"--map", "--strict"}, tools("exit 3")).status, gather::kClean);
    EXPECT_TRUE(fs::exists("GAME.DAT"));
}

TEST_F(GatherMap, IsDrawnWhateverTheErrorsAndOnlyItNotesOneWayExitsAndRoomsOutOfReach) {
    auto files = gather_testing::mapGame();
    files.push_back({.name = "3.cmd", .bytes = "\r\nCOMMAND rub lamp\r\nAtlocation 2\r\n"});
    writeGame(".", files);
    // These two notes appear only with --map. They raise the count from 2 notes in the first run
    // to 4 in the second, while the error and the warning stay the same.
    const std::string mapNotes =
        "4.dta:3: note: NORTH leads to room 3, but room 3 has no SOUTH back to room 4: a one-way exit\n"
        "5.dta:1: note: room 5 cannot be reached from the starting room 2 through exits and specials\n";
    const std::string findings =
        "3.dta:5: warning: Value out of range for exit.\n"
        "3.dta:5: note: answer the room editor's question \"Which room is below this "
        "one?\" again (designer --edit offers the other answers as they are)\n" +
        std::string(kRubNote) +
        "3.cmd:2: error: this command block is not closed in its file: an AGT "
        "compiler reads the lines of the next "
        "file into it\n";

    Outcome result = gather({}, tools());
    EXPECT_EQ(result.status, gather::kErrors);
    EXPECT_EQ(result.out, findings + "gather: 1 error, 1 warning, 2 notes: nothing written\n");
    EXPECT_FALSE(fs::exists("map.dot"));

    result = gather({"--map"}, tools());
    EXPECT_EQ(result.status, gather::kErrors);
    // The notes on the map come after the other findings and before the line that says what was
    // written.
    EXPECT_TRUE(result.out.starts_with(findings + mapNotes + "gather: wrote map.dot;")) << result.out;
    EXPECT_TRUE(result.out.ends_with("gather: 1 error, 1 warning, 4 notes: no game file written\n"))
        << result.out;
    EXPECT_NE(readFile("map.dot").find("    r12 [label=<12"), std::string::npos);
    EXPECT_FALSE(fs::exists("GAME.DAT"));
}

TEST_F(GatherMap, AMapDotThatCannotBeWrittenIsAnErrorAndNoFileOfTheSetIsReplaced) {
    writeGame(".", gather_testing::cleanGame());
    std::ofstream("GAME.DAT", std::ios::binary) << "from an earlier run";
    // A directory under the name makes the writing fail for a privileged user too, whom a file
    // without write permission would not stop.
    fs::create_directory("map.dot");
    const Outcome result = gather({"--map"}, tools());
    EXPECT_EQ(result.status, gather::kErrors);
    EXPECT_EQ(result.out, std::string(kRubNote) + "map.dot: error: cannot write it: Is a directory\n" +
                              "gather: 1 error, 0 warnings, 1 note: nothing written: map.dot could not be "
                              "written, so no file was replaced\n");
    EXPECT_EQ(readFile("GAME.DAT"), "from an earlier run");
    EXPECT_FALSE(fs::exists("GAME.CMD"));
    // GAME.DAT is the earlier one and map.dot the directory made above. The exact list shows that
    // the failure left no staged file behind, and that the map must succeed before one of the game
    // files is put in place.
    std::vector<std::string> sources = {"GAME.DAT", "map.dot", "tools"};
    for (const auto& file : gather_testing::cleanGame()) sources.push_back(file.name);
    std::ranges::sort(sources);
    EXPECT_EQ(namesIn("."), sources);
}

TEST_F(GatherMap, GraphvizReadsTheMapAndDrawsItsPicture) {
    // The same search path that the helper uses by default, so the test is skipped just when the
    // run below would find no dot. The skip ends the test at this line.
    if (!gather::findProgram("dot", gather::environmentSearchPath())) {
        GTEST_SKIP() << "Graphviz's dot is not installed here: the picture it draws is not checked";
    }
    writeGame(".", gather_testing::mapGame());
    const Outcome result = gather({"--map", "--check"});
    EXPECT_NE(result.out.find("\ngather: wrote map.dot and map.svg\n"), std::string::npos) << result.out;
    const std::string svg = readFile("map.svg");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    // These are looked for in what Graphviz drew, so they show that it understood the labels and
    // did not merely accept the file. SVG is XML, which is why the quotes round the magic word are
    // expected as entities.
    for (const char* text :
         {"2 Hall", "4 Caf\u00e9", "Cook", "12", "no file", "unlock key", "&quot;xyzzy&quot;",
          "dark: needs lamp", "brass lamp (light)", "south", "north"}) {
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    }

    // Every byte but the line ends in the names and the magic word; exits that pull the rooms up, down and
    // onto one row at once, in circles, and into their own rooms.
    std::string bytes;
    // The counter is an int because a char could not reach 256. Zero is left out by the start at
    // 1, and the two line ends because they would break the name in two, which leaves 253 bytes.
    for (int code = 1; code < 256; ++code) {
        if (code != '\r' && code != '\n') bytes += static_cast<char>(code);
    }
    // Rooms 3 and 4 are named with a lone backslash and a lone double quote, the characters that
    // matter most inside a quoted string of the DOT language. Room 2 leads to room 3 by both NORTH
    // and EAST, which asks for it above and beside at once, and UP 2 and NORTH 4 lead back into
    // their own rooms.
    writeGame(
        "hostile",
        {{.name = "2.dta",
          .bytes = "ROOM 2\r\n" + bytes + "\r\nNORTH 3\r\nEAST 3\r\nUP 2\r\nSPECIAL 4\r\nKEY 0\r\n" +
                   "ROOM_SYNONYMS MAGIC_WORD " + bytes + "\r\nEND_ROOM\r\n"},
         {.name = "3.dta", .bytes = "ROOM 3\r\n\\\r\nWEST 2\r\nSOUTH 2\r\nEAST 4\r\nDOWN 4\r\nEND_ROOM\r\n"},
         {.name = "4.dta", .bytes = "ROOM 4\r\n\"\r\nWEST 3\r\nEAST 2\r\nNORTH 4\r\nUP 3\r\nEND_ROOM\r\n"}});
    const Outcome hostile = gather({"--map", "--check", "-C", "hostile"});
    // What counts is that a picture was written: one byte left unescaped could make dot reject the
    // map, and the line would then name map.dot alone.
    EXPECT_NE(hostile.out.find("\ngather: wrote hostile/map.dot and hostile/map.svg\n"), std::string::npos)
        << hostile.out;
}

// GAME.AGX, the game that AGT's interpreters play, compiled from the four files beside it.
TEST_F(GatherProgram, WritesGameAgxCompiledFromTheGameFilesUnlessNoAgx) {
    writeGame(".", gather_testing::cleanGame());
    ASSERT_EQ(gather().status, gather::kClean);
    const std::string data = readFile("GAME.DAT");
    const std::string commands = readFile("GAME.CMD");
    const std::string messages = readFile("GAME.MSG");
    const std::string title = readFile("GAME.TTL");
    const auto compiled = compiler::compile(compiler::gameFilesSource(data, commands, messages, title));
    ASSERT_TRUE(compiled.agx);
    EXPECT_EQ(readFile("GAME.AGX"), compiled.agx->bytes());

    // The dump reads it back, block by block; bytes that are no AGX file are an error.
    const Outcome dump = gather({"--dump-agx", "GAME.AGX"});
    EXPECT_EQ(dump.status, gather::kClean);
    // The expected text comes from the bytes of the fresh compilation and not from the file, so
    // the dump is tied to the game and not just to itself. This run and the next use the two
    // spellings of the option, with the file as a separate argument and after "=".
    EXPECT_EQ(dump.out, compiler::dumpAgx(compiled.agx->bytes()));
    const Outcome notAgx = gather({"--dump-agx=GAME.DAT"});
    EXPECT_EQ(notAgx.status, gather::kErrors);
    EXPECT_TRUE(notAgx.out.starts_with("GAME.DAT: error: not an AGX game file: ")) << notAgx.out;
    // What is no regular file is refused at once: a FIFO is not waited on, a device not read without end.
    ASSERT_EQ(::mkfifo("pipe.agx", 0600), 0);
    // Each report is the one line alone, without a summary, and begins with the file as it was
    // given, even for ".".
    const struct {
        const char* file;
        const char* out;
    } unread[] = {
        {"nowhere.agx", "nowhere.agx: error: cannot read the file: No such file or directory\n"},
        {".", ".: error: a directory, not a file\n"},
        {"pipe.agx", "pipe.agx: error: a FIFO (a named pipe), not a file: gather does not wait on it\n"},
        {"/dev/zero", "/dev/zero: error: a device, not a file\n"},
    };
    for (const auto& c : unread) {
        SCOPED_TRACE(c.file);
        const Outcome refused = gather({"--dump-agx", c.file});
        EXPECT_EQ(refused.status, gather::kErrors);
        EXPECT_EQ(refused.out, c.out);
    }
    fs::remove("pipe.agx");

    // --no-agx leaves it out, and says that the one there is from before.
    auto files = gather_testing::cleanGame();
    // The added room has its description, so it brings no warning, and it makes the game differ
    // from the GAME.AGX already there. Without that difference an old file and a new one could not
    // be told apart.
    files.push_back({.name = "3.dta",
                     .bytes = "ROOM 3\r\nShed\r\nEND_ROOM\r\n\r\nROOM_DESCR 3\r\nA shed.\r\n"
                              "END_ROOM_DESCR\r\n"});
    writeGame(".", files);
    const Outcome without = gather({"--no-agx"});
    EXPECT_EQ(without.status, gather::kClean);
    EXPECT_NE(without.out.find("GAME.AGX: note: not written anew: this GAME.AGX is from before, not the game "
                               "of these files\n"),
              std::string::npos)
        << without.out;
    EXPECT_TRUE(
        without.out.ends_with("wrote GAME.DAT, GAME.CMD, GAME.MSG and GAME.TTL (3 rooms, 1 noun, 1 creature, "
                              "1 message, 2 commands)\n"))
        << without.out;
    // The old GAME.AGX is neither rewritten nor removed, while GAME.DAT now holds room 3: this is
    // the mismatch that the note warns of.
    EXPECT_EQ(readFile("GAME.AGX"), compiled.agx->bytes());
    EXPECT_NE(readFile("GAME.DAT").find("ROOM 3\r\n"), std::string::npos);
}

TEST_F(GatherProgram, ATokenOfAUserStringThatTheGameLacksIsAWarningAtItsLine) {
    auto files = gather_testing::cleanGame();
    files.push_back({.name = "12.cmd",
                     .bytes = "\r\nCOMMAND rub lamp\r\nAtlocation 10\r\nCompareStrings 1 2\r\n"
                              "donewithturn\r\nEND_COMMAND\r\n"});
    writeGame(".", files);
    const Outcome result = gather();
    EXPECT_EQ(result.status, gather::kClean);
    EXPECT_NE(
        result.out.find("\n12.cmd:4: warning: Value out of range for user string.\n12.cmd:4: warning: Value "
                        "out of range for user string.\n"),
        std::string::npos)
        << result.out;
    // A warning does not hold the files back, but the same game under --strict fails.
    EXPECT_TRUE(fs::exists("GAME.AGX"));
    EXPECT_EQ(gather({"--strict"}).status, gather::kErrors);
}

}  // namespace

namespace {

constexpr const char* kSource =
    "TITLE\r\n  The Lamp\r\nEND_TITLE\r\nROOM [Hall]\r\nGreat hall\r\nFROB\r\nEND_ROOM\r\n#include "
    "more.agt\r\n"
    "ROOM_DESCR [Hall]\r\nA hall.\r\nEND_ROOM_DESCR\r\n";
// The source itself has no message, so the "1 message" in the summary shows that this file was
// read.
constexpr const char* kMore = "MESSAGE [Hi]\r\nHello.\r\nEND_MESSAGE\r\n";

TEST_F(GatherProgram, ASingleSourceIsCompiledAsItStandsIntoItsGameFileBesideIt) {
    fs::create_directories("lake");
    std::ofstream("lake/Lake.agt", std::ios::binary) << kSource;
    std::ofstream("lake/MORE.AGT", std::ios::binary) << kMore;
    // The argument is spelled otherwise than the file on the disk. The file is found all the same,
    // and the finding names it as the disk does, Lake.agt.
    const Outcome check = gather({"--check", "lake/LAKE.AGT"});
    EXPECT_EQ(check.status, gather::kClean);
    EXPECT_EQ(check.out,
              "lake/Lake.agt:6: warning: Unrecognized keyword.\n"
              "gather: 0 errors, 1 warning, 0 notes: checked 1 room, 0 nouns, 0 creatures, 1 message, 0 "
              "commands; nothing written (--check)\n");
    EXPECT_FALSE(fs::exists("lake/LAKE.AGX"));

    // The output takes its name from the argument as typed and not from the disk: lake.agt gives
    // lake.AGX, although the source is Lake.agt.
    const Outcome result = gather({"lake/lake.agt"});
    EXPECT_EQ(result.status, gather::kClean);
    EXPECT_TRUE(
        result.out.ends_with("wrote lake.AGX (1 room, 0 nouns, 0 creatures, 1 message, 0 commands)\n"))
        << result.out;
    const std::string more = kMore;
    // The expected bytes come from compiling the same two texts straight from memory. There is
    // only one include, so the lookup returns that text without looking at the name it is asked
    // for.
    const compiler::Compilation compiled = compiler::compile(
        {.files = {{.name = "Lake.agt", .bytes = kSource}}, .findInclude = [&](std::string_view) {
             return std::optional<compiler::SourceFile>({.name = "MORE.AGT", .bytes = more});
         }});
    ASSERT_TRUE(compiled.agx);
    EXPECT_EQ(readFile("lake/lake.AGX"), compiled.agx->bytes());
    // A single source gives only its compiled game: no GAME.DAT or other file of the set appears
    // beside it.
    EXPECT_EQ(namesIn("lake"), (std::vector<std::string>{"Lake.agt", "MORE.AGT", "lake.AGX"}));
}

TEST_F(GatherProgram, ASingleSourceOfThreeFilesIsReadAsTheCompilerReadsThem) {
    std::ofstream("GAME.DAT", std::ios::binary) << "ROOM 2\r\nHall\r\nEND_ROOM\r\n";
    std::ofstream("game.cmd", std::ios::binary)
        << "COMMAND look\r\nPrintMessage 1\r\nDoneWithTurn\r\nEND_COMMAND\r\n";
    std::ofstream("GAME.MSG", std::ios::binary)
        << "MESSAGE 1\r\nHi.\r\nEND_MESSAGE\r\nMESSAGE 1\r\nAgain.\r\nEND_MESSAGE\r\n";
    const Outcome result = gather({"GAME.DAT"});
    EXPECT_EQ(result.status, gather::kErrors);
    EXPECT_EQ(result.out,
              "GAME.DAT:1: warning: the room has no ROOM_DESCR: the game shows nothing when the player "
              "comes in\nGAME.MSG:4: error: Duplicate description.\n"
              "gather: 1 error, 1 warning, 0 notes: nothing written\n");
    EXPECT_FALSE(fs::exists("GAME.AGX"));

    // A comment line above a name is the author's own; a name line passed over that leaves a keyword line
    // for the short description was the name.
    std::ofstream("NAMES.AGT", std::ios::binary)
        << "NOUN 201\r\n! the lamp\r\nlamp\r\nbrass\r\nA brass lamp.\r\nLOCATION 2\r\nEND_NOUN\r\n"
           "NOUN 202\r\n!stone\r\nred\r\nA red stone.\r\nLOCATION 2\r\nEND_NOUN\r\n";
    const Outcome names = gather({"--check", "NAMES.AGT"});
    EXPECT_EQ(names.status, gather::kErrors);
    EXPECT_EQ(
        names.out,
        "NAMES.AGT:1: warning: the noun has no NOUN_DESCR: the game shows nothing when the player looks "
        "at it\nNAMES.AGT:6: warning: Value out of range for object.\n"
        "NAMES.AGT:8: warning: the noun has no NOUN_DESCR: the game shows nothing when the player looks "
        "at it\nNAMES.AGT:9: error: the name begins with a comment character (! ; * >): the compiler "
        "passes over the line and takes the next one, the adjective, for the noun's name, and a keyword "
        "line for its short description; give the noun a name that begins otherwise\n"
        "NAMES.AGT:11: warning: Multiple words treated as one word.\n"
        "NAMES.AGT:12: note: Suspicious short description.\n"
        "gather: 1 error, 4 warnings, 1 note: nothing written\n");

    // NONE.AGT stands in the message twice because the first mention is the name as given and the
    // others are that name with each ending that was tried.
    const Outcome missing = gather({"NONE.AGT"});
    EXPECT_EQ(missing.status, gather::kErrors);
    EXPECT_EQ(missing.out,
              "gather: error: cannot read the game NONE.AGT: there is no NONE.AGT, nor NONE.AGT nor "
              "NONE.DAT\n");
}

}  // namespace
