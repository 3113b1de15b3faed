// gather as built, on a disk that fills up while it writes the game files: the files it staged are
// removed again and every old game file stays as it was.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/gather/clean_game.hpp"
#include "tests/support/mount_namespace.hpp"
#include "tests/support/temp_directory.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;

// The size of the disk is counted in pages of this many bytes: on tmpfs a file with content takes
// at least one whole page, however short it is.
constexpr int kPage = 4096;

std::string shellQuoted(const fs::path& path) {
    return testing_support::shellQuoted(path.string());
}

TEST(GatherOnAFullDisk, AFileThatDoesNotFitLeavesEveryOldGameFile) {
    testing_support::TempDirectory directory;
    fs::create_directories("probe");
    const auto way = testing_support::mountNamespace("probe");
    if (!way) GTEST_SKIP() << "no mount namespace can be made here (unshare --mount failed)";

    const auto sources = gather_testing::cleanGame();
    fs::create_directories("game");
    fs::create_directories("disk");
    fs::create_directories("after");
    for (const auto& file : sources) std::ofstream("game/" + file.name, std::ios::binary) << file.bytes;
    // Each old file holds its own name, as in "old GAME.DAT", so one that was lost, replaced or
    // swapped with another shows in the comparison at the end.
    for (const char* name : {"GAME.DAT", "GAME.CMD", "GAME.MSG", "GAME.TTL"})
        std::ofstream(std::string("game/") + name) << "old " << name;
    // A page for each file there and two more: two game files fit, the third does not.
    const int size = (static_cast<int>(sources.size()) + 4 + 2) * kPage;
    // $1 is the disk, $2 the game, $3 gather and $4 the directory for the results. Status 99 marks
    // a failed preparation, apart from gather's own status. The output, the listing and the copies
    // go to $4, outside the small disk, because that disk is full and its mount goes away with the
    // namespace.
    const std::string script =
        "mount -t tmpfs -o size=" + std::to_string(size) +
        " gather-disk \"$1\" && cp -R \"$2\"/. \"$1\" && cd \"$1\" || exit 99; \"$3\" > \"$4\"/out 2>&1; "
        "status=$?; ls -A > \"$4\"/listing; cp GAME.* \"$4\"/; exit $status";
    std::string command = testing_support::kUnshare;
    for (const std::string& option : *way) command += " " + option;
    // The second sh becomes $0, so that the paths start at $1. The directories are made absolute
    // because the script changes into the disk before it uses $4.
    command += " sh -c " + testing_support::shellQuoted(script) + " sh " + shellQuoted(fs::absolute("disk")) +
               " " + shellQuoted(fs::absolute("game")) + " " + shellQuoted(GATHER_PATH) + " " +
               shellQuoted(fs::absolute("after"));
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << command;
    EXPECT_EQ(WEXITSTATUS(status), 1) << readFile("after/out");

    const std::string out = readFile("after/out");
    EXPECT_NE(out.find(": error: cannot write it: No space left on device\n"), std::string::npos) << out;
    EXPECT_NE(out.find("gather: 1 error, 0 warnings, 1 note: nothing written: "), std::string::npos) << out;
    for (const char* name : {"GAME.DAT", "GAME.CMD", "GAME.MSG", "GAME.TTL"})
        EXPECT_EQ(readFile(std::string("after/") + name), std::string("old ") + name);
    // Staged files carry .new- in their names; ls -A lists even names that begin with a dot.
    EXPECT_EQ(readFile("after/listing").find(".new-"), std::string::npos) << readFile("after/listing");
}

}  // namespace
