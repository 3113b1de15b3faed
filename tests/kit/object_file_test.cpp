#include "kit/object_file.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>

#include "kit/stops.hpp"
#include "tests/support/desk.hpp"
#include "tests/support/temp_directory.hpp"
#include "tests/support/unprivileged.hpp"

namespace {

using testing_support::Desk;

/// A desk whose object files are written through the machine's file system, into a fresh temporary
/// directory that is the current directory while it lives: for the bytes on the disk and the system's own
/// errors.
struct DiskDesk {
    testing_support::TempDirectory directory;
    Desk desk;
    kit::PosixFileSystem files;
    kit::ObjectFiles objectFiles{files, desk.console};

    std::string file(const std::string& name) const {
        return testing_support::readFile(directory.path() / name);
    }
};

TEST(ObjectFile, LinesEndInCrLfAndHoldTheBytesAsTyped) {
    DiskDesk disk;
    auto file = disk.objectFiles.open("12.dta");
    file.writeKeywordLine("ROOM ", "12");
    file.writeLine("Caf\x82 \xDB");
    file.writeLine("");
    file.writeKeywordLine("HELP  ", "");
    EXPECT_EQ(file.lines(), 4);
    // Every line is on disk as soon as it is written.
    EXPECT_EQ(disk.file("12.dta"), "ROOM 12\r\nCaf\x82 \xDB\r\n\r\nHELP  \r\n");
    file.close();
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(disk.file("12.dta"), "ROOM 12\r\nCaf\x82 \xDB\r\n\r\nHELP  \r\n");
}

TEST(ObjectFile, AnExistingFileIsEmptied) {
    DiskDesk disk;
    {
        auto file = disk.objectFiles.open("a.non");
        file.writeLine("a long first version of the file");
        file.close();
    }
    auto file = disk.objectFiles.open("a.non");
    file.writeLine("new");
    file.close();
    EXPECT_EQ(disk.file("a.non"), "new\r\n");
}

TEST(ObjectFile, NamesTypedInCodePage437BecomeTheirCharacters) {
    DiskDesk disk;
    auto file = disk.objectFiles.open("caf\x82.mes");
    file.close();
    EXPECT_TRUE(std::filesystem::exists(disk.directory.path() / "café.mes"));
}

// Returns the code of the stop that the action raises. Without a stop the test is marked as failed
// and -1 comes back, which is no code a caller expects.
int runUntilStop(const std::function<void()>& action) {
    try {
        action();
    } catch (const kit::RuntimeErrorStop& stop) {
        return stop.code;
    }
    ADD_FAILURE() << "no runtime error stop";
    return -1;
}

TEST(RuntimeErrorStop, AFolderThatIsNoLongerThere) {
    DiskDesk disk;
    // The current directory is removed under the program, as by another one.
    const testing_support::TempDirectory removed;
    ASSERT_EQ(::rmdir(removed.path().c_str()), 0);
    disk.desk.console.write("Please enter the number.\r\n");
    const int code = runUntilStop([&] { disk.objectFiles.open("12.non"); });
    EXPECT_EQ(code, 3);
    EXPECT_EQ(disk.desk.screenLine(2), "Runtime error 3 at 0001:0000.");
    EXPECT_EQ(disk.desk.console.cursor(), (kit::Position{1, 3}));
}

TEST(RuntimeErrorStop, AReadOnlyDirectory) {
    DiskDesk disk;
    ::chmod(".", 0555);
    // Root may write anywhere, so the file is made by an unprivileged child.
    const int code = testing_support::runUnprivileged([&] {
        try {
            disk.objectFiles.open("1.mes");
        } catch (const kit::RuntimeErrorStop& stop) {
            return disk.desk.screenLine(1) == "Runtime error 5 at 0001:0000." ? stop.code : 99;
        }
        return 98;
    });
    EXPECT_EQ(code, 5);
}

TEST(RuntimeErrorStop, ANameThatIsTooLong) {
    DiskDesk disk;
    EXPECT_EQ(runUntilStop([&] { disk.objectFiles.open(std::string(300, '7') + ".non"); }), 3);
}

TEST(RuntimeErrorStop, AFailedWriteKeepsTheLinesBeforeIt) {
    const std::pair<int, int> cases[] = {{ENOSPC, 101}, {EROFS, 150}, {EIO, 101}, {EACCES, 5}};
    for (auto [error, code] : cases) {
        SCOPED_TRACE(code);
        Desk desk;
        desk.files.failWrite(3, error);
        auto file = desk.objectFiles.open("201.non");
        file.writeLine("NOUN 201");
        file.writeLine("lamp");
        try {
            file.writeLine("brass");
            FAIL() << "no stop";
        } catch (const kit::RuntimeErrorStop& stop) {
            EXPECT_EQ(stop.code, code);
        }
        EXPECT_EQ(desk.file("201.non"), "NOUN 201\r\nlamp\r\n");
        char expected[64];
        std::snprintf(expected, sizeof expected, "Runtime error %d at 0002:0003.", code);
        std::string screen = desk.console.lineText(1);
        EXPECT_EQ(screen.substr(0, std::strlen(expected)), expected);
    }
}

// While it lives, the files this process writes may grow to `bytes` only: a write past that fails with
// EFBIG after writing what fits, as a full disk does.
class FileSizeLimit {
  public:
    // SIGXFSZ would by default kill the process at the limit, so it is ignored and the write
    // returns an error instead. Only the soft limit is lowered; keeping the hard one lets the
    // destructor raise it again without privileges.
    explicit FileSizeLimit(rlim_t bytes) : previousAction_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        const rlimit limit{bytes, previous_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back before the signal's action, so the default action is never in force
    // while the low limit still holds.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousAction_);
    }
    // A copy would lift the limit as soon as it was destroyed, while the first object still lived.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit previous_{};
    void (*previousAction_)(int);
};

TEST(RuntimeErrorStop, ALineThatFitsOnlyInPartIsTakenBack) {
    DiskDesk disk;
    auto file = disk.objectFiles.open("201.non");
    {
        const FileSizeLimit limit(12);
        file.writeLine("NOUN 201");
        // Two bytes of this line fit.
        EXPECT_EQ(runUntilStop([&] { file.writeLine("lamp"); }), 101);
    }
    EXPECT_EQ(disk.file("201.non"), "NOUN 201\r\n");
    EXPECT_EQ(disk.desk.screenLine(1), "Runtime error 101 at 0002:0002.");
}

TEST(RuntimeErrorStop, ASecondProgramOnAnOpenFileStopsWithASharingViolation) {
    DiskDesk disk;
    Desk memory;
    kit::PosixFileSystem otherDisk;
    // The second program is a second writer on a file system of its own on the disk, and on the same one
    // in memory, which keeps its files apart by their sinks.
    struct {
        const char* what;
        Desk& desk;
        kit::ObjectFiles& first;
        kit::ObjectFiles second;
        std::function<std::string(const std::string&)> file;
    } kCases[] = {
        {"on the disk", disk.desk, disk.objectFiles, kit::ObjectFiles(otherDisk, disk.desk.console),
         [&](const std::string& name) { return disk.file(name); }},
        {"in memory", memory, memory.objectFiles, kit::ObjectFiles(memory.files, memory.console),
         [&](const std::string& name) { return memory.file(name); }},
    };
    for (auto& row : kCases) {
        SCOPED_TRACE(row.what);
        auto file = row.first.open("14.dta");
        file.writeKeywordLine("ROOM ", "14");
        row.desk.console.write("Please enter the room number (2-199).\r\n");
        EXPECT_EQ(runUntilStop([&] { row.second.open("14.dta"); }), 32);
        EXPECT_EQ(row.desk.screenLine(2), "Runtime error 32 at 0001:0000.");
        // The first one goes on, its file whole, and no copy was made of it.
        file.writeLine("Cellar");
        file.close();
        EXPECT_EQ(row.file("14.dta"), "ROOM 14\r\nCellar\r\n");
        EXPECT_EQ(row.file("14.dta.~1~"), "<missing>");
    }
}

// The flag tells a failed write (true) from a failed create, and it can change the code: ENOTSUP
// gives 101 when writing and 5 when creating. EWOULDBLOCK is what a create reports for a file that
// is locked.
TEST(RuntimeErrorStop, CodesOfTheSystemsErrors) {
    // clang-format off
    const std::tuple<int, bool, int> cases[] = {
        {ENOENT, false, 3},      {ENOTDIR, false, 3},    {ENAMETOOLONG, false, 3},
        {ELOOP, false, 3},       {EINVAL, false, 3},     {EILSEQ, false, 3},
        {EMFILE, false, 4},      {ENFILE, false, 4},
        {EACCES, false, 5},      {EPERM, false, 5},      {EISDIR, false, 5},
        {EEXIST, false, 5},      {ETXTBSY, false, 5},    {kit::kNotARegularFile, false, 5},
        {EWOULDBLOCK, false, 32},
        {ENOSPC, true, 101},     {EDQUOT, true, 101},    {EFBIG, true, 101},
        {EIO, true, 101},
        {EBADF, true, 103},
        {EROFS, false, 150},
        {ENXIO, false, 152},     {ENODEV, false, 152},   {ENOMEDIUM, false, 152},
        {ENOTSUP, true, 101},    {ENOTSUP, false, 5},
    };
    // clang-format on
    for (auto [error, writing, code] : cases) {
        EXPECT_EQ(kit::failureCode(error, writing), code) << error << (writing ? " writing" : " creating");
    }
}

}  // namespace
