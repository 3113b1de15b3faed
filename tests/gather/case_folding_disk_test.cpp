// gather as built, on a FAT disk (a USB stick's), where game.ttl and GAME.TTL are one file: the title is
// never written over, and is found under either name. The disk is an image mounted by the kernel or, where
// the kernel has no FAT, through FUSE (fusefat); the test is skipped where neither can be had.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/gather/clean_game.hpp"
#include "tests/support/mount_namespace.hpp"
#include "tests/support/temp_directory.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::shellQuoted;

constexpr int kNoDisk = 77;

// Mounts a new FAT image on disk/, copies the game there and runs gather on it three times, keeping what
// each run printed and left: as the designer left the game; again; and with the title renamed over by a
// file of the name GAME.TTL, as an earlier gather did. (No single quote: the script is quoted in them.)
constexpr const char* kScript = R"(
after=$1 game=$2 gather=$3
truncate -s 8M "$after/fat.img" && mkfs.vfat "$after/fat.img" >/dev/null 2>&1 || exit 77
mkdir "$after/disk"
if mount -o loop "$after/fat.img" "$after/disk" 2>/dev/null; then
  trap "cd /; umount $after/disk" EXIT
elif command -v fusefat >/dev/null && fusefat -o rw+ "$after/fat.img" "$after/disk" >/dev/null 2>&1; then
  trap "cd /; fusermount -u $after/disk" EXIT
else
  exit 77
fi
cd "$after/disk" && cp "$game"/* . || exit 99
for run in 1 2 3; do
  if [ $run = 3 ]; then cp game.ttl "$after/title.new" && cp "$after/title.new" GAME.new && mv GAME.new GAME.TTL; fi
  "$gather" > "$after/out$run" 2>&1
  echo $? > "$after/status$run"
  ls -A > "$after/listing$run"
  cat game.ttl > "$after/title$run"
done
)";

TEST(GatherOnACaseFoldingDisk, TheTitleIsNeverWrittenOverAndIsFoundUnderEitherName) {
    testing_support::TempDirectory directory;
    fs::create_directories("probe");
    const auto way = testing_support::mountNamespace("probe");
    if (!way) GTEST_SKIP() << "no mount namespace can be made here (unshare --mount failed)";
    fs::create_directories("game");
    fs::create_directories("after");
    for (const auto& file : gather_testing::cleanGame())
        std::ofstream("game/" + file.name, std::ios::binary) << file.bytes;
    const std::string title = readFile("game/game.ttl");

    std::string command = testing_support::kUnshare;
    for (const std::string& option : *way) command += " " + option;
    command += " sh -c " + shellQuoted(kScript) + " sh " + shellQuoted(fs::absolute("after").string()) + " " +
               shellQuoted(fs::absolute("game").string()) + " " + shellQuoted(GATHER_PATH);
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << command;
    if (WEXITSTATUS(status) == kNoDisk)
        GTEST_SKIP() << "no FAT disk can be mounted here (mkfs.vfat, fusefat)";

    for (const char* run : {"1", "2", "3"}) {
        SCOPED_TRACE(std::string("run ") + run);
        const std::string out = readFile(std::string("after/out") + run);
        EXPECT_EQ(readFile(std::string("after/status") + run), "0\n") << out;
        EXPECT_NE(out.find("GAME.TTL: note: left as it is: it is the same file as game.ttl"),
                  std::string::npos)
            << out;
        EXPECT_NE(out.find(": wrote GAME.DAT, GAME.CMD, GAME.MSG and GAME.AGX ("), std::string::npos) << out;
        EXPECT_EQ(out.find(": warning: "), std::string::npos) << out;
        // The title, whichever name the disk lists it by.
        EXPECT_EQ(readFile(std::string("after/title") + run), title);
        const std::string listing = readFile(std::string("after/listing") + run);
        EXPECT_EQ(listing.find(".gather-set-"), std::string::npos) << listing;
    }
}

}  // namespace
