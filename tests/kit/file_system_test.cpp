// The machine's file system in a temporary directory: what a create keeps of the file it empties.
#include "kit/file_system.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_directory.hpp"
#include "tests/support/unprivileged.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;

void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

std::vector<std::string> namesIn(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

// Creates `name`, writes `bytes` through the sink and closes it; the create's error, or 0.
int createAndWrite(kit::FileSystem& files, const std::string& name, const std::string& bytes) {
    auto created = files.create(name);
    if (!created.sink) return created.error;
    EXPECT_EQ(created.sink->write(bytes), 0);
    EXPECT_EQ(created.sink->close(), 0);
    return 0;
}

class PosixFileSystemCreate : public ::testing::Test {
  protected:
    testing_support::TempDirectory directory;
    kit::PosixFileSystem files;
};

TEST_F(PosixFileSystemCreate, AFileThatHeldSomethingIsKeptAsItsNameWithATilde) {
    const char* kNames[] = {"12.dta", "c301.chr", "game.ttl", "game.inf"};
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        const std::string old = std::string("ROOM\r\nthe old ") + name + "\r\n\x82\xDB\r\n";
        writeFile(name, old);
        ::chmod(name, 0640);
        auto created = files.create(name);
        ASSERT_TRUE(created.sink) << created.error;
        // The copy is whole before the first line is written, and the file is empty.
        EXPECT_EQ(readFile(std::string(name) + "~"), old);
        EXPECT_EQ(readFile(name), "");
        ASSERT_EQ(created.sink->write("new\r\n"), 0);
        ASSERT_EQ(created.sink->close(), 0);
        EXPECT_EQ(readFile(name), "new\r\n");
        struct stat copy {};
        ASSERT_EQ(::stat((std::string(name) + "~").c_str(), &copy), 0);
        EXPECT_EQ(copy.st_mode & 0777, 0640u);
    }
    EXPECT_EQ(namesIn(directory.path()),
              (std::vector<std::string>{"12.dta", "12.dta~", "c301.chr", "c301.chr~", "game.inf", "game.inf~",
                                        "game.ttl", "game.ttl~"}));
}

TEST_F(PosixFileSystemCreate, AnEmptyOrAbsentFileLeavesNoCopy) {
    writeFile("empty.mes", "");
    for (const char* name : {"empty.mes", "absent.mes"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(createAndWrite(files, name, "MESSAGE 1\r\n"), 0);
        EXPECT_EQ(readFile(name), "MESSAGE 1\r\n");
    }
    EXPECT_EQ(namesIn(directory.path()), (std::vector<std::string>{"absent.mes", "empty.mes"}));
}

TEST_F(PosixFileSystemCreate, TheNewestOldContentReplacesAnOlderCopy) {
    writeFile("201.non~", "the oldest, and longer than the others\r\n");
    writeFile("201.non", "first\r\n");
    ASSERT_EQ(createAndWrite(files, "201.non", "second\r\n"), 0);
    EXPECT_EQ(readFile("201.non~"), "first\r\n");
    ASSERT_EQ(createAndWrite(files, "201.non", "third\r\n"), 0);
    EXPECT_EQ(readFile("201.non~"), "second\r\n");
    EXPECT_EQ(readFile("201.non"), "third\r\n");
    // Written under a name of its own and renamed: nothing of that is left.
    EXPECT_EQ(namesIn(directory.path()), (std::vector<std::string>{"201.non", "201.non~"}));
}

TEST_F(PosixFileSystemCreate, AReadOnlyFileIsRefusedAsBeforeAndLeavesNoCopy) {
    writeFile("game.inf", "old\r\n");
    ::chmod("game.inf", 0444);
    ::chmod(".", 0777);
    // Root may write anywhere, so the file is created by an unprivileged child.
    const int error = testing_support::runUnprivileged([this] { return files.create("game.inf").error; });
    EXPECT_EQ(error, EACCES);
    EXPECT_EQ(readFile("game.inf"), "old\r\n");
    EXPECT_EQ(namesIn(directory.path()), (std::vector<std::string>{"game.inf"}));
}

TEST_F(PosixFileSystemCreate, ACopyThatCannotBeMadeLeavesTheFileUntouched) {
    struct Case {
        const char* what;
        int error;
        void (*prepare)();
    };
    const Case cases[] = {
        {"a folder has the copy's name", EISDIR,
         [] {
             fs::create_directory("12.dta~");
             writeFile("12.dta~/inside", "x");
         }},
        {"the file may be written, but nothing made beside it", EACCES, [] { ::chmod(".", 0555); }},
        {"the file may be written, but not read", EACCES, [] { ::chmod("12.dta", 0222); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDirectory inner;
        writeFile("12.dta", "ROOM 12\r\nDark Cave\r\n");
        ::chmod("12.dta", 0666);
        ::chmod(".", 0777);
        c.prepare();
        const std::vector<std::string> before = namesIn(inner.path());
        // Root may read and write anywhere, so the file is created by an unprivileged child.
        const int error = testing_support::runUnprivileged([this] { return files.create("12.dta").error; });
        EXPECT_EQ(error, c.error);
        ::chmod("12.dta", 0644);
        EXPECT_EQ(readFile("12.dta"), "ROOM 12\r\nDark Cave\r\n");
        EXPECT_EQ(namesIn(inner.path()), before);
    }
}

}  // namespace
