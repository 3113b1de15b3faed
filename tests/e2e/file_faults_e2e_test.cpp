// The designer as built, in a pseudo-terminal, where its files cannot be written: a full disk, a
// read-only one, a directory it may not write in, a folder no longer there, a name too long, a name that
// is a FIFO. Each ends it with "Runtime error <code> at <operation>:<line>." and the code as its status,
// the lines before on disk.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/designer_session.hpp"
#include "tests/e2e/terminal_checks.hpp"
#include "tests/support/mount_namespace.hpp"
#include "tests/support/temp_directory.hpp"

namespace testing_support {
namespace {

constexpr const char* kTitleInstruction = " Press * to enter a new line of text.";

// The designer in a mount namespace of its own whose working directory is a tmpfs of 4 KiB mounted with
// `options`. The tmpfs goes with the namespace, so what the designer wrote on it is copied to `copies`
// when it ends; the status is the designer's.
PtyProgram designerOnTmpfs(const std::vector<std::string>& way, const std::filesystem::path& directory,
                           const std::string& options) {
    const std::filesystem::path disk = directory / "disk";
    const std::filesystem::path copies = directory / "copies";
    std::filesystem::create_directory(disk);
    std::filesystem::create_directory(copies);
    PtyProgram program = programIn(kUnshare, directory);
    program.arguments = way;
    const std::vector<std::string> shell = {
        "/bin/sh",
        "-c",
        R"(mount -t tmpfs -o "$4" designer-disk "$1" && cd "$1" || exit 99; "$2"; status=$?; cp -R . "$3"; exit $status)",
        "sh",
        disk.string(),
        DESIGNER_PATH,
        copies.string(),
        options};
    program.arguments.insert(program.arguments.end(), shell.begin(), shell.end());
    return program;
}

// Waits for the runtime error stop: its message on the screen, its code as the status.
void expectRuntimeError(PtySession& designer, const std::string& message, int code) {
    ASSERT_TRUE(shows(designer, message));
    ExitStatus status;
    ASSERT_TRUE(ends(designer, status));
    EXPECT_TRUE(status.exitedWith(code)) << status;
    EXPECT_EQ(designer.settingsNow(), designer.settingsAtStart());
}

// ---- full and read-only disks ----

class DesignerOnASmallDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        way_ = mountNamespace(directory.path());
        if (!way_) GTEST_SKIP() << "no mount namespace can be made here (unshare --user --mount failed)";
    }
    PtyProgram onTmpfs(const std::string& options) const {
        return designerOnTmpfs(*way_, directory.path(), options);
    }

    TempDirectory directory;

  private:
    std::optional<std::vector<std::string>> way_;
};

TEST_F(DesignerOnASmallDisk, AFullDiskStopsTheTitleWithRuntimeError101AndTheLinesBeforeOnDisk) {
    PtySession designer(onTmpfs("size=4k"));
    ASSERT_TRUE(reachMainMenu(designer));
    designer.send("t");
    ASSERT_TRUE(shows(designer, kTitleInstruction));
    // Lines of 102 bytes: forty fill 4080 of the 4096 bytes, the 41st fits only in part.
    std::string keys;
    std::string lines;
    for (int i = 1; i <= 41; ++i) {
        std::string text = "line " + std::to_string(i) + " ";
        text.resize(100, static_cast<char>('a' + i % 26));
        keys += "*" + text + "\r";
        if (i <= 40) lines += text + "\r\n";
    }
    designer.send(keys);
    // 0002 a line write, 0029 its line: the 41st.
    ASSERT_NO_FATAL_FAILURE(expectRuntimeError(designer, "Runtime error 101 at 0002:0029.", 101));
    EXPECT_EQ(readFile(directory.path() / "copies" / "game.ttl"), lines);
}

TEST_F(DesignerOnASmallDisk, AReadOnlyDiskStopsTheTitleWithRuntimeError150) {
    PtySession designer(onTmpfs("ro,size=4k"));
    ASSERT_TRUE(reachMainMenu(designer));
    designer.send("t");
    ASSERT_NO_FATAL_FAILURE(expectRuntimeError(designer, "Runtime error 150 at 0001:0000.", 150));
    EXPECT_FALSE(std::filesystem::exists(directory.path() / "copies" / "game.ttl"));
}

// ---- a directory it may not write in ----

TEST(DesignerInAReadOnlyDirectory, TheTitleStopsWithRuntimeError5) {
    TempDirectory directory;
    std::filesystem::permissions(
        directory.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                              std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                              std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    PtyProgram program = programIn(DESIGNER_PATH, directory.path());
    // Root writes in any directory: then the designer runs as the user nobody.
    if (::geteuid() == 0) {
        program.path = "/usr/bin/setpriv";
        program.arguments = {"--reuid=65534", "--regid=65534", "--clear-groups", DESIGNER_PATH};
    }
    PtySession designer(program);
    ASSERT_TRUE(reachMainMenu(designer));
    designer.send("t");
    ASSERT_NO_FATAL_FAILURE(expectRuntimeError(designer, "Runtime error 5 at 0001:0000.", 5));
    EXPECT_TRUE(std::filesystem::is_empty(directory.path()));
}

// ---- a name that is not a regular file ----

TEST(DesignerOnAFifo, TheRoomStopsWithRuntimeError5AtOnce) {
    TempDirectory directory;
    const std::filesystem::path fifo = directory.path() / "18.dta";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    PtySession designer(programIn(DESIGNER_PATH, directory.path()));
    ASSERT_TRUE(reachMainMenu(designer));
    designer.send("r");
    ASSERT_TRUE(shows(designer, "Please enter the room number (2-199)."));
    // A FIFO that no one reads: opened to write, it would wait for a reader for ever.
    designer.send("18\rHall\r");
    ASSERT_NO_FATAL_FAILURE(expectRuntimeError(designer, "Runtime error 5 at 0001:0000.", 5));
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}), 1);
}

// ---- names the file system does not take ----

struct NameCase {
    const char* name;
    std::string number;  // as typed: the file's name is it followed by ".non"
    bool folderRemoved;  // the designer's folder is removed (by another program) before the noun is made
};

void PrintTo(const NameCase& row, std::ostream* out) {
    *out << row.name;
}

class DesignerNamingANoun : public ::testing::TestWithParam<NameCase> {};

TEST_P(DesignerNamingANoun, StopsWithRuntimeError3WhenTheFileIsCreated) {
    TempDirectory directory;
    const std::filesystem::path folder = directory.path() / "game";
    std::filesystem::create_directory(folder);
    PtySession designer(programIn(DESIGNER_PATH, folder));
    ASSERT_TRUE(reachMainMenu(designer));
    if (GetParam().folderRemoved) std::filesystem::remove(folder);
    designer.send("n");
    ASSERT_TRUE(shows(designer, " Please enter the noun number (200-299)."));
    designer.send(GetParam().number + "\rlamp\r");
    ASSERT_NO_FATAL_FAILURE(expectRuntimeError(designer, "Runtime error 3 at 0001:0000.", 3));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()), {}),
              GetParam().folderRemoved ? 0 : 1);
    if (!GetParam().folderRemoved) {
        EXPECT_TRUE(std::filesystem::is_empty(folder));
    }
}

// A shade typed is a code page 437 character of three bytes in the file system's UTF-8: 126 of them, as
// many as a line takes, make a name of 378 bytes, over the 255 that a name may have.
std::string shades() {
    std::string typed;
    for (int i = 0; i < 126; ++i) typed += "░";
    return typed;
}

INSTANTIATE_TEST_SUITE_P(FolderGoneAndNameTooLong, DesignerNamingANoun,
                         ::testing::Values(NameCase{"InAFolderNoLongerThere", "201", true},
                                           NameCase{"TooLong", shades(), false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace testing_support
