// The machine's file system in a temporary directory: the numbered copies a create keeps of the file it
// empties, the lock that keeps a second program off an open file, names that are not regular files, and
// reading a file back.
#include "kit/file_system.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kit/object_file.hpp"
#include "tests/support/temp_directory.hpp"
#include "tests/support/unprivileged.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;
using Files = std::map<std::string, std::string>;

void writeFile(const fs::path& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

void writeFiles(const Files& files) {
    for (const auto& [name, bytes] : files) writeFile(name, bytes);
}

// Every file of the directory with its bytes.
Files filesIn(const fs::path& directory) {
    Files files;
    for (const auto& entry : fs::directory_iterator(directory)) {
        files[entry.path().filename().string()] = readFile(entry.path());
    }
    return files;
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

TEST_F(PosixFileSystemCreate, AFileThatHeldSomethingIsKeptAsItsFirstNumberedCopy) {
    const char* kNames[] = {"12.dta", "c301.chr", "game.ttl", "game.inf"};
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        const std::string old = std::string("ROOM\r\nthe old ") + name + "\r\n\x82\xDB\r\n";
        const std::string copy = std::string(name) + ".~1~";
        writeFile(name, old);
        ::chmod(name, 0640);
        auto created = files.create(name);
        ASSERT_TRUE(created.sink) << created.error;
        // The copy is whole before the first line is written, and the file is empty.
        EXPECT_EQ(readFile(copy), old);
        EXPECT_EQ(readFile(name), "");
        ASSERT_EQ(created.sink->write("new\r\n"), 0);
        ASSERT_EQ(created.sink->close(), 0);
        EXPECT_EQ(readFile(name), "new\r\n");
        struct stat kept {};
        ASSERT_EQ(::stat(copy.c_str(), &kept), 0);
        EXPECT_EQ(kept.st_mode & 0777, 0640u);
    }
    EXPECT_EQ(namesIn(directory.path()),
              (std::vector<std::string>{"12.dta", "12.dta.~1~", "c301.chr", "c301.chr.~1~", "game.inf",
                                        "game.inf.~1~", "game.ttl", "game.ttl.~1~"}));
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

// One session on room 2: what it writes, and whether it ends (closed) or is stopped half way (a closed
// terminal, a kill: the descriptor goes without a close, and the lock with it).
struct Session {
    std::string bytes;
    bool ended = true;
};

TEST_F(PosixFileSystemCreate, EveryOldVersionIsKeptUnderTheNextNumber) {
    const struct {
        const char* what;
        Files before;
        std::vector<Session> sessions;
        Files after;
    } kCases[] = {
        {"three replacements, two of them slips",
         {{"2.dta", "ROOM 2\r\nHall\r\n"}},
         {{"ROOM 2\r\nGreat Hall\r\n"}, {"ROOM 2\r\nOops\r\n"}, {"ROOM 2\r\nHall\r\nNORTH 3\r\n"}},
         {{"2.dta", "ROOM 2\r\nHall\r\nNORTH 3\r\n"},
          {"2.dta.~1~", "ROOM 2\r\nHall\r\n"},
          {"2.dta.~2~", "ROOM 2\r\nGreat Hall\r\n"},
          {"2.dta.~3~", "ROOM 2\r\nOops\r\n"}}},
        {"a session stopped half way, then the room opened again",
         {{"2.dta", "ROOM 2\r\nHall\r\nNORTH 3\r\n"}},
         {{.bytes = "ROOM 2\r\nHa", .ended = false}, {"ROOM 2\r\nHall\r\n"}},
         {{"2.dta", "ROOM 2\r\nHall\r\n"},
          {"2.dta.~1~", "ROOM 2\r\nHall\r\nNORTH 3\r\n"},
          {"2.dta.~2~", "ROOM 2\r\nHa"}}},
        {"a gap in the numbers: the next is above the highest",
         {{"2.dta", "now\r\n"}, {"2.dta.~1~", "first\r\n"}, {"2.dta.~4~", "fourth\r\n"}},
         {{"new\r\n"}},
         {{"2.dta", "new\r\n"},
          {"2.dta.~1~", "first\r\n"},
          {"2.dta.~4~", "fourth\r\n"},
          {"2.dta.~5~", "now\r\n"}}},
        {"the copy of an older version of the programs, and names that are no numbered copy, stay",
         {{"2.dta", "now\r\n"},
          {"2.dta~", "the tilde copy\r\n"},
          {"2.dta.~01~", "a leading zero\r\n"},
          {"2.dta.~7~x", "no copy\r\n"},
          {"12.dta.~9~", "another room's\r\n"}},
         {{"new\r\n"}},
         {{"2.dta", "new\r\n"},
          {"2.dta.~1~", "now\r\n"},
          {"2.dta~", "the tilde copy\r\n"},
          {"2.dta.~01~", "a leading zero\r\n"},
          {"2.dta.~7~x", "no copy\r\n"},
          {"12.dta.~9~", "another room's\r\n"}}},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.what);
        const testing_support::TempDirectory inner;
        writeFiles(row.before);
        for (const Session& session : row.sessions) {
            auto created = files.create("2.dta");
            ASSERT_TRUE(created.sink) << created.error;
            ASSERT_EQ(created.sink->write(session.bytes), 0);
            if (session.ended) {
                ASSERT_EQ(created.sink->close(), 0);
            }
        }
        // Written under a name of its own and renamed: nothing of that is left.
        EXPECT_EQ(filesIn(inner.path()), row.after);
    }
}

TEST_F(PosixFileSystemCreate, ACopyThatCannotBeMadeLeavesTheFileAndItsCopiesAsTheyWere) {
    const struct {
        const char* what;
        int error;
        void (*prepare)();
    } kCases[] = {
        {"the file may be written, but nothing made beside it", EACCES, [] { ::chmod(".", 0555); }},
        {"the file may be written, but not read", EACCES, [] { ::chmod("12.dta", 0222); }},
        {"the folder may be written, but not listed", EACCES, [] { ::chmod(".", 0333); }},
    };
    const Files kBefore = {{"12.dta", "ROOM 12\r\nDark Cave\r\n"},
                           {"12.dta.~1~", "ROOM 12\r\nCave\r\n"},
                           {"12.dta.~2~", "ROOM 12\r\nDark\r\n"}};
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.what);
        const testing_support::TempDirectory inner;
        writeFiles(kBefore);
        ::chmod("12.dta", 0666);
        ::chmod(".", 0777);
        row.prepare();
        // Root may read and write anywhere, so the file is created by an unprivileged child.
        const int error = testing_support::runUnprivileged([this] { return files.create("12.dta").error; });
        EXPECT_EQ(error, row.error);
        ::chmod("12.dta", 0644);
        ::chmod(".", 0755);
        EXPECT_EQ(filesIn(inner.path()), kBefore);
    }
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

TEST_F(PosixFileSystemCreate, AFileOpenForWritingIsRefusedToASecondCreateThatChangesNothing) {
    writeFile("14.dta", "ROOM 14\r\nCellar\r\n");
    auto first = files.create("14.dta");
    ASSERT_TRUE(first.sink) << first.error;
    ASSERT_EQ(first.sink->write("ROOM 14\r\nWine"), 0);
    const Files whileOpen = filesIn(directory.path());
    // Another program is another file system: its own descriptors, which the lock keeps apart.
    kit::PosixFileSystem second;
    const auto refused = second.create("14.dta");
    EXPECT_FALSE(refused.sink);
    EXPECT_EQ(refused.error, EWOULDBLOCK);
    EXPECT_EQ(kit::failureCode(refused.error, false), 32);
    EXPECT_EQ(filesIn(directory.path()), whileOpen);
    ASSERT_EQ(first.sink->write(" Cellar\r\n"), 0);
    ASSERT_EQ(first.sink->close(), 0);
    // Closed, the file is free again, and the first one's whole file is the next copy.
    ASSERT_EQ(createAndWrite(second, "14.dta", "ROOM 14\r\n"), 0);
    EXPECT_EQ(readFile("14.dta.~2~"), "ROOM 14\r\nWine Cellar\r\n");
}

// Runs the create of `name` in a child that is killed after two seconds, so that a create that waits
// cannot hang the test: its error number, or -1 when it did not end by itself.
int createInAChild(kit::FileSystem& files, const char* name) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        ::alarm(2);
        ::_exit(files.create(name).error);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST_F(PosixFileSystemCreate, ANameThatIsNotARegularFileIsRefusedAtOnce) {
    const struct {
        const char* what;
        void (*prepare)();
        bool read;  ///< a reader has it open
        int error;
    } kCases[] = {
        {"a FIFO with no reader", [] { ::mkfifo("18.dta", 0666); }, false, kit::kNotARegularFile},
        {"a FIFO with a reader", [] { ::mkfifo("18.dta", 0666); }, true, kit::kNotARegularFile},
        {"a directory", [] { fs::create_directory("18.dta"); }, false, EISDIR},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.what);
        const testing_support::TempDirectory inner;
        row.prepare();
        const int reader = row.read ? ::open("18.dta", O_RDONLY | O_NONBLOCK) : -1;
        const auto before = fs::symlink_status("18.dta").type();
        EXPECT_EQ(createInAChild(files, "18.dta"), row.error);
        EXPECT_EQ(kit::failureCode(row.error, false), 5);
        EXPECT_EQ(fs::symlink_status("18.dta").type(), before);
        EXPECT_EQ(namesIn(inner.path()), std::vector<std::string>{"18.dta"});
        if (reader >= 0) {
            char byte = 0;
            EXPECT_EQ(::read(reader, &byte, 1), 0) << "nothing was written to the reader";
            ::close(reader);
        }
    }
}

// A read takes the file whole, as its bytes are, without waiting on a name that is not a regular file and
// without the lock of a program that has it open for writing; as a create, it never follows a link at the
// name nor takes a name of another folder.
TEST_F(PosixFileSystemCreate, AReadGivesTheWholeFileOrWhyNot) {
    const std::string bytes = "ROOM 12\r\nCaf\x82\r\n" + std::string(40000, 'x') + "\nlast";
    writeFile("12.dta", bytes);
    writeFile("caf\xC3\xA9.mes", "MESSAGE 1\r\n");
    ::mkfifo("fifo.dta", 0666);
    fs::create_symlink("/dev/null", "null.dta");
    fs::create_symlink("12.dta", "link.dta");
    fs::create_directory("sub");
    writeFile("sub/5.mes", "MESSAGE 5\r\n");
    fs::create_directory("folder.dta");
    auto open = files.create("open.non");
    ASSERT_NE(open.sink, nullptr);
    ASSERT_EQ(open.sink->write("NOUN 201\r\n"), 0);
    const struct {
        const char* name;
        std::optional<std::string> bytes;
        int error;
    } kCases[] = {
        {"12.dta", bytes, 0},
        {"caf\x82.mes", "MESSAGE 1\r\n", 0},  // typed in code page 437
        {"open.non", "NOUN 201\r\n", 0},
        {"missing.dta", std::nullopt, ENOENT},
        {"", std::nullopt, ENOENT},
        {"fifo.dta", std::nullopt, kit::kNotARegularFile},
        {"null.dta", std::nullopt, ELOOP},
        {"link.dta", std::nullopt, ELOOP},
        {"sub/5.mes", std::nullopt, EINVAL},
        {"../5.mes", std::nullopt, EINVAL},
        {"folder.dta", std::nullopt, EISDIR},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.name);
        const kit::FileSystem::Read read = files.read(row.name);
        EXPECT_EQ(read.bytes, row.bytes);
        EXPECT_EQ(read.error, row.error);
    }
    EXPECT_EQ(open.sink->close(), 0);
}

TEST_F(PosixFileSystemCreate, ANameWithAFolderInItIsRefusedAndNothingIsMade) {
    fs::create_directory("sub");
    writeFile("sub/5.mes", "MESSAGE 5\r\n");
    const std::string kNames[] = {"sub/5.mes", "../5.mes", "/tmp/5.mes", std::string("5\0/../x.mes", 11)};
    for (const std::string& name : kNames) {
        SCOPED_TRACE(name);
        EXPECT_EQ(files.create(name).error, EINVAL);
        EXPECT_EQ(kit::failureCode(EINVAL, false), 3);
    }
    EXPECT_EQ(namesIn(directory.path()), std::vector<std::string>{"sub"});
    EXPECT_EQ(readFile("sub/5.mes"), "MESSAGE 5\r\n");
}

// What a link at the name points to: a file of another folder, nothing, or a device.
TEST_F(PosixFileSystemCreate, ALinkAtTheNameIsKeptAsACopyAndNeverFollowed) {
    const fs::path elsewhere = directory.path() / "other game";
    fs::create_directory(elsewhere);
    const fs::path target = elsewhere / "shared.mes";
    writeFile(target, "MESSAGE 7\r\nthe other game's\r\n");
    const struct {
        const char* what;
        fs::path pointsTo;
    } kCases[] = {
        {"a file elsewhere", target},
        {"nothing", elsewhere / "missing.mes"},
        {"a device", "/dev/null"},
        {"a folder", elsewhere},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.what);
        const testing_support::TempDirectory inner;
        writeFile("7.mes.~1~", "an old version\r\n");
        fs::create_symlink(row.pointsTo, "7.mes");
        ASSERT_EQ(createAndWrite(files, "7.mes", "MESSAGE 7\r\n"), 0);
        // The link itself is the next copy, pointing where it did; the name is a file of this folder.
        EXPECT_TRUE(fs::is_symlink("7.mes.~2~"));
        EXPECT_EQ(fs::read_symlink("7.mes.~2~"), row.pointsTo);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("7.mes")));
        EXPECT_EQ(readFile("7.mes"), "MESSAGE 7\r\n");
        EXPECT_EQ(readFile("7.mes.~1~"), "an old version\r\n");
        EXPECT_EQ(namesIn(inner.path()), (std::vector<std::string>{"7.mes", "7.mes.~1~", "7.mes.~2~"}));
    }
    EXPECT_EQ(readFile(target), "MESSAGE 7\r\nthe other game's\r\n");
    EXPECT_EQ(namesIn(elsewhere), std::vector<std::string>{"shared.mes"});
}

TEST_F(PosixFileSystemCreate, AFileThatAnotherNameSharesIsLeftToTheOtherName) {
    fs::create_directory("other game");
    writeFile("5.mes", "MESSAGE 5\r\nshared\r\n");
    ::chmod("5.mes", 0640);
    ASSERT_EQ(::link("5.mes", "other.mes"), 0);
    ASSERT_EQ(::link("5.mes", "other game/5.mes"), 0);
    ASSERT_EQ(createAndWrite(files, "5.mes", "MESSAGE 5\r\nnew\r\n"), 0);
    EXPECT_EQ(readFile("5.mes"), "MESSAGE 5\r\nnew\r\n");
    EXPECT_EQ(readFile("5.mes.~1~"), "MESSAGE 5\r\nshared\r\n");
    EXPECT_EQ(readFile("other.mes"), "MESSAGE 5\r\nshared\r\n");
    EXPECT_EQ(readFile("other game/5.mes"), "MESSAGE 5\r\nshared\r\n");
    struct stat made {};
    ASSERT_EQ(::stat("5.mes", &made), 0);
    EXPECT_EQ(made.st_nlink, 1u);
    EXPECT_EQ(made.st_mode & 0777, 0640u);
    // Written anew, the file is its own and is emptied in place as any other.
    ASSERT_EQ(createAndWrite(files, "5.mes", "MESSAGE 5\r\nnewer\r\n"), 0);
    EXPECT_EQ(readFile("5.mes.~2~"), "MESSAGE 5\r\nnew\r\n");
    EXPECT_EQ(readFile("other.mes"), "MESSAGE 5\r\nshared\r\n");
}

TEST_F(PosixFileSystemCreate, TheTemporaryOfACopyThatWasStoppedIsRemovedByTheNextCopy) {
    writeFile("5.mes", "MESSAGE 5\r\nwhole\r\n");
    // A create killed while it copied: its temporary holds a part of the file, which is whole.
    writeFile("5.mes.~1~Ab3xYz", "MESSAGE 5\r\nwh");
    writeFile("5.mes.~1~notmine", "an author's file\r\n");
    ASSERT_EQ(createAndWrite(files, "5.mes", "MESSAGE 5\r\n"), 0);
    EXPECT_EQ(filesIn(directory.path()), (Files{{"5.mes", "MESSAGE 5\r\n"},
                                                {"5.mes.~1~", "MESSAGE 5\r\nwhole\r\n"},
                                                {"5.mes.~1~notmine", "an author's file\r\n"}}));
}

TEST_F(PosixFileSystemCreate, ACopyNumberPastAMachineWordIsFollowedByTheNextNumber) {
    writeFile("5.mes", "now\r\n");
    writeFile("5.mes.~18446744073709551615~", "older\r\n");
    ASSERT_EQ(createAndWrite(files, "5.mes", "newer\r\n"), 0);
    ASSERT_EQ(createAndWrite(files, "5.mes", "newest\r\n"), 0);
    EXPECT_EQ(filesIn(directory.path()), (Files{{"5.mes", "newest\r\n"},
                                                {"5.mes.~18446744073709551615~", "older\r\n"},
                                                {"5.mes.~18446744073709551616~", "now\r\n"},
                                                {"5.mes.~18446744073709551617~", "newer\r\n"}}));
}

}  // namespace
