/*
 * Holds the file system in memory to the behaviour of the real one by putting both through the
 * same session. A table of steps comes first, each checked for its result, and then a run of
 * writes, closes and repeated creates whose files are read back from outside. Both parts depend on
 * their order, as each step works on what the earlier ones left. The remaining tests look at what
 * the memory version alone offers: reading back by name, files put there directly, a chosen free
 * space and directory, and faults on demand.
 */
#include "tests/support/memory_file_system.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/temp_directory.hpp"

namespace {

using testing_support::MemoryFileSystem;

/// A file system under test and how to look into it from outside.
struct Subject {
    // Names the subject in failure messages, as both run through the same checks.
    const char* what;
    kit::FileSystem& files;
    std::function<std::vector<std::string>()> names;  ///< of the directory the subject started in
    // Takes a UTF-8 name relative to the starting directory and must give "<missing>" for a file
    // that is not there, since the session compares against that text.
    std::function<std::string(const std::string&)> file;
};

// The first three give a bool and the last an error number, which is why a Step's expected value
// is read in two ways.
enum class Operation { MakeDirectory, RemoveDirectory, ChangeDirectory, Create };

struct Step {
    const char* what;
    Operation operation;
    std::string name;
    int expected;  ///< create: the error number, 0 for success; the others: 1 for success, 0 for refusal
};

// One session, each step in the state the steps before it left.
const Step kSteps[] = {
    {"make with the empty name", Operation::MakeDirectory, "", 0},
    {"make a new directory", Operation::MakeDirectory, "games", 1},
    {"make an existing one", Operation::MakeDirectory, "games", 0},
    {"make one in a missing directory", Operation::MakeDirectory, "nowhere/inner", 0},
    {"make one inside another", Operation::MakeDirectory, "games/castle", 1},
    {"remove with the empty name", Operation::RemoveDirectory, "", 0},
    {"remove a missing one", Operation::RemoveDirectory, "nowhere", 0},
    {"remove one that is not empty", Operation::RemoveDirectory, "games", 0},
    {"change with the empty name", Operation::ChangeDirectory, "", 1},
    {"change to a missing one", Operation::ChangeDirectory, "nowhere", 0},
    {"change down two, which the empty name left reachable", Operation::ChangeDirectory, "games/castle", 1},
    {"remove the current directory", Operation::RemoveDirectory, ".", 0},
    {"remove the current directory by another name", Operation::RemoveDirectory, "../castle", 0},
    {"change up two", Operation::ChangeDirectory, "../..", 1},
    {"remove an empty one", Operation::RemoveDirectory, "games/castle", 1},
    {"remove one emptied", Operation::RemoveDirectory, "games", 1},
    {"create a file", Operation::Create, "lamp.non", 0},
    {"make a directory of a file's name", Operation::MakeDirectory, "lamp.non", 0},
    {"change to a file", Operation::ChangeDirectory, "lamp.non", 0},
    {"remove a file as a directory", Operation::RemoveDirectory, "lamp.non", 0},
    {"create below a file", Operation::Create, "lamp.non/x", EINVAL},
    {"create in a directory", Operation::Create, "games/x", EINVAL},
    {"create in the directory above", Operation::Create, "../x", EINVAL},
    {"create a name cut short by a NUL", Operation::Create, std::string("x\0/../y", 7), EINVAL},
    {"create with the empty name", Operation::Create, "", ENOENT},
    {"create a directory's name", Operation::Create, ".", EISDIR},
    {"create a name too long", Operation::Create, std::string(256, 'x'), ENAMETOOLONG},
    {"create a name typed in code page 437", Operation::Create, "caf\x82.mes", 0},
};

// Brings the operations down to one number to compare with the table. A bool becomes 1 or 0, so
// making "games" a second time gives 0, while 0 from a create means that it worked.
int outcome(kit::FileSystem& files, const Step& step) {
    switch (step.operation) {
        case Operation::MakeDirectory:
            return files.makeDirectory(step.name);
        case Operation::RemoveDirectory:
            return files.removeDirectory(step.name);
        case Operation::ChangeDirectory:
            return files.changeDirectory(step.name);
        case Operation::Create:
            // A create needs more than its return value checked, so it is handled after the
            // switch.
            break;
    }
    const auto created = files.create(step.name);
    // A sink must come exactly when there is no error: neither both nor none of them.
    EXPECT_EQ(created.sink == nullptr, created.error != 0);
    if (created.sink) {
        // The close frees the name for the later creates of the session. Nothing was written, so
        // the file stays behind empty.
        EXPECT_EQ(created.sink->close(), 0);
    }
    return created.error;
}

// The subject must start in an empty directory, since the names found after the table are compared
// with a full list. The table goes down two directories and up two again, so the part after it
// works in the starting directory.
void expectTheSession(const Subject& subject) {
    SCOPED_TRACE(subject.what);
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(outcome(subject.files, step), step.expected);
    }
    // The directories made were removed again and the refused creates left nothing. The name typed
    // with the byte 82 shows up in UTF-8.
    EXPECT_EQ(subject.names(), (std::vector<std::string>{"café.mes", "lamp.non"}));

    // Writing: every write at once, nothing after the close, and a file created again starts empty, what
    // it held kept as the next numbered copy.
    auto created = subject.files.create("lamp.non");
    // A fatal check, because the lines below use the sink; it leaves this function but not the
    // test that called it.
    ASSERT_TRUE(created.sink);
    // The table already created this file but wrote nothing to it, so the second create had
    // nothing to keep.
    EXPECT_EQ(subject.file("lamp.non.~1~"), "<missing>") << "an empty file is not kept";
    EXPECT_EQ(created.sink->write("NOUN 1\r\n"), 0);
    EXPECT_EQ(created.sink->write("lamp\r\n"), 0);
    // Read before the close, to show that the writes do not wait for it.
    EXPECT_EQ(subject.file("lamp.non"), "NOUN 1\r\nlamp\r\n");
    EXPECT_EQ(created.sink->close(), 0);
    EXPECT_EQ(created.sink->write("late\r\n"), EBADF);
    EXPECT_EQ(subject.file("lamp.non"), "NOUN 1\r\nlamp\r\n");
    created = subject.files.create("lamp.non");
    EXPECT_EQ(subject.file("lamp.non"), "");
    // The first create that finds bytes in the file starts the numbering at 1.
    EXPECT_EQ(subject.file("lamp.non.~1~"), "NOUN 1\r\nlamp\r\n");

    // While it is open, a second create of the file fails and changes nothing; once it is closed, or its
    // sink gone without a close, the file may be created again.
    ASSERT_EQ(created.sink->write("NOUN 1\r\n"), 0);
    EXPECT_EQ(subject.files.create("lamp.non").error, EWOULDBLOCK);
    // The refused create must neither empty the file nor make a copy of it, so both are looked at.
    EXPECT_EQ(subject.file("lamp.non"), "NOUN 1\r\n");
    EXPECT_EQ(subject.file("lamp.non.~2~"), "<missing>");
    // The close has to come before the next create, which runs while the old sink is still held in
    // the variable.
    ASSERT_EQ(created.sink->close(), 0);
    created = subject.files.create("lamp.non");
    ASSERT_TRUE(created.sink);
    ASSERT_EQ(created.sink->write("NOUN 1\r\nbrass lamp\r\n"), 0);
    // Destroys the sink without closing it, which must free the name just as a close does.
    created = {};
    // A directory takes number 4 while 3 stays free. The next copy must therefore get 5, which
    // shows that the highest number counts, whatever kind of entry bears it, and that gaps are not
    // filled.
    ASSERT_TRUE(subject.files.makeDirectory("lamp.non.~4~"));
    // The result is not kept, so its sink is gone at the end of the statement and the file is free
    // again.
    ASSERT_EQ(subject.files.create("lamp.non").error, 0);
    EXPECT_EQ(subject.file("lamp.non.~2~"), "NOUN 1\r\n");
    EXPECT_EQ(subject.file("lamp.non.~5~"), "NOUN 1\r\nbrass lamp\r\n") << "above the highest name";

    // Absolute names of the directory tools; a file is created in the current directory.
    const std::string here = subject.files.currentDirectory();
    ASSERT_EQ(subject.files.makeDirectory(here + "/rooms"), true);
    ASSERT_EQ(subject.files.changeDirectory(here + "/rooms"), true);
    EXPECT_EQ(subject.files.currentDirectory(), here + "/rooms");
    // The path lies in the current directory, and still the slash alone is enough for a refusal.
    EXPECT_EQ(subject.files.create(here + "/rooms/12.dta").error, EINVAL);
    EXPECT_EQ(subject.files.create("12.dta").error, 0);
    EXPECT_EQ(subject.files.changeDirectory(".."), true);
    EXPECT_EQ(subject.files.currentDirectory(), here);
    // An empty text rather than "<missing>" shows that the file was made in "rooms", though
    // nothing was written to it.
    EXPECT_EQ(subject.file("rooms/12.dta"), "");
}

// The real file system goes first: if an expectation is wrong about the machine, it fails there,
// and not just for the copy in memory.
TEST(MemoryFileSystem, RefusesAndKeepsWhatTheMachinesFileSystemDoes) {
    {
        const testing_support::TempDirectory directory;
        kit::PosixFileSystem disk;
        expectTheSession({.what = "the machine's file system",
                          .files = disk,
                          .names =
                              [&] {
                                  std::vector<std::string> names;
                                  for (const auto& entry :
                                       std::filesystem::directory_iterator(directory.path())) {
                                      names.push_back(entry.path().filename().string());
                                  }
                                  // A directory iterator promises no order, while the session
                                  // compares with a sorted list.
                                  std::sort(names.begin(), names.end());
                                  return names;
                              },
                          .file =
                              [&](const std::string& name) {
                                  return testing_support::readFile(directory.path() / name);
                              }});
    }
    MemoryFileSystem memory;
    expectTheSession({.what = "the memory file system",
                      .files = memory,
                      .names = [&] { return memory.names(MemoryFileSystem::kStartDirectory); },
                      .file =
                          [&](const std::string& name) {
                              // The absolute path keeps the look from outside independent of the
                              // session's current directory.
                              return memory.file(std::string(MemoryFileSystem::kStartDirectory) + "/" + name);
                          }});
}

TEST(MemoryFileSystem, ReadsBackFilesAndDirectoriesByTheirNames) {
    MemoryFileSystem files("/home/author");
    EXPECT_EQ(files.currentPath(), "/home/author");
    // Neither the root itself nor "author" one level further down is listed.
    EXPECT_EQ(files.names("/"), std::vector<std::string>{"home"});
    EXPECT_TRUE(files.putFile("game.inf", "old\r\n"));
    EXPECT_FALSE(files.putFile("missing/game.inf", "old\r\n"));
    ASSERT_TRUE(files.makeDirectory("a b"));
    ASSERT_TRUE(files.makeDirectory("a"));
    ASSERT_TRUE(files.makeDirectory("a/inner"));
    EXPECT_FALSE(files.putFile("a", "old\r\n"));
    // "a b" sorts between "a" and "a/inner": the names inside "a" are still found.
    EXPECT_EQ(files.names(), (std::vector<std::string>{"a", "a b", "game.inf"}));
    // The entry of "a b" must not end the search before "a/inner" is reached.
    EXPECT_EQ(files.names("a"), std::vector<std::string>{"inner"});
    EXPECT_TRUE(files.names("game.inf").empty());
    EXPECT_TRUE(files.names("missing").empty());
    // The removal depends on the same search: were "a/inner" missed, the directory would count as
    // empty.
    EXPECT_FALSE(files.removeDirectory("a"));
    EXPECT_TRUE(files.isDirectory("/home/author/a/inner"));
    EXPECT_FALSE(files.isDirectory("game.inf"));
    EXPECT_TRUE(files.exists("game.inf"));
    EXPECT_FALSE(files.exists("missing"));
    EXPECT_EQ(files.file("game.inf"), "old\r\n");
    EXPECT_EQ(files.file("a"), "<missing>");
    EXPECT_EQ(files.file("missing"), "<missing>");
    EXPECT_TRUE(files.created().empty()) << "a file put there is not a create";
}

// Files are put there by their UTF-8 names but read by names in code page 437, so the same é is
// two bytes in the one and the single byte 82 in the other.
TEST(MemoryFileSystem, ReadsAFileAsTheMachineDoes) {
    MemoryFileSystem files;
    ASSERT_TRUE(files.putFile("caf\xC3\xA9.mes", "MESSAGE 1\r\n"));
    ASSERT_TRUE(files.makeDirectory("12.dta"));
    ASSERT_TRUE(files.makeDirectory("sub"));
    ASSERT_TRUE(files.putFile("sub/5.mes", "MESSAGE 5\r\n"));
    // The sink stays open to the end of the test, so the read below shows that an open file can be
    // read with what has been written so far.
    auto open = files.create("201.non");
    ASSERT_EQ(open.sink->write("NOUN 201\r\n"), 0);
    EXPECT_EQ(files.read("caf\x82.mes").bytes, "MESSAGE 1\r\n");  // typed in code page 437
    EXPECT_EQ(files.read("201.non").bytes, "NOUN 201\r\n");
    EXPECT_EQ(files.read("missing").error, ENOENT);
    EXPECT_EQ(files.read("").error, ENOENT);
    EXPECT_EQ(files.read("sub/5.mes").error, EINVAL) << "a file of another folder is not read";
    EXPECT_EQ(files.read("12.dta").error, EISDIR);
    EXPECT_FALSE(files.read("12.dta").bytes.has_value());
    // The one record is that of 201.non; the files put there directly leave none.
    EXPECT_EQ(files.created().size(), 1u) << "a read is no create";
}

TEST(MemoryFileSystem, ShowsTheFreeSpaceAndDirectoryItIsGiven) {
    MemoryFileSystem files("/home/caf\xC3\xA9");
    EXPECT_EQ(files.currentDirectory(), "/home/caf\x82");
    // The number does not fit in 32 bits, so a narrower type on the way would show.
    files.setFreeSpace(123456789012);
    EXPECT_EQ(files.freeSpace(), 123456789012);
    files.showDirectoryAs("/home/author/games/castle");
    // The move really happens, as the last line confirms, while the directory shown stays as it
    // was set.
    ASSERT_TRUE(files.changeDirectory(".."));
    EXPECT_EQ(files.currentDirectory(), "/home/author/games/castle");
    EXPECT_EQ(files.currentPath(), "/home");
}

// The faults are set before anything is created, and the counts run over all the files together.
// The second create, the third write and the second close are to fail, wherever they fall.
TEST(MemoryFileSystem, FailsTheCreateWriteAndCloseItIsToldTo) {
    MemoryFileSystem files;
    files.failCreate(2, EACCES);
    files.failWrite(3, ENOSPC);
    files.failClose(2, EIO);
    auto first = files.create("1.mes");
    ASSERT_TRUE(first.sink);
    EXPECT_EQ(files.create("2.mes").error, EACCES);
    EXPECT_FALSE(files.exists("2.mes"));
    auto third = files.create("3.mes");
    ASSERT_TRUE(third.sink);
    // The sink of this create is dropped at once without a close, so it does not use up one of the
    // counted closes.
    EXPECT_EQ(files.create("4.mes").error, 0) << "only the second create fails";

    // The writes are counted over all files; from the third on they fail and leave nothing.
    EXPECT_EQ(first.sink->write("MESSAGE 1\r\n"), 0);
    EXPECT_EQ(third.sink->write("MESSAGE 3\r\n"), 0);
    // This is the second write to its own file but the third of all, which is what counts.
    EXPECT_EQ(first.sink->write("lamp\r\n"), ENOSPC);
    EXPECT_EQ(third.sink->write("lamp\r\n"), ENOSPC);
    EXPECT_EQ(files.file("1.mes"), "MESSAGE 1\r\n");
    EXPECT_EQ(files.file("3.mes"), "MESSAGE 3\r\n");

    EXPECT_EQ(first.sink->close(), 0);
    // The error is reported after the close has taken effect, so the bytes stay and the record
    // below says closed.
    EXPECT_EQ(third.sink->close(), EIO);
    EXPECT_EQ(files.file("3.mes"), "MESSAGE 3\r\n");

    ASSERT_EQ(files.created().size(), 3u);
    // The failed create left no record, so index 1 is 3.mes and index 2 is 4.mes.
    const auto& record = files.created()[1];
    EXPECT_EQ(record.name, "3.mes");
    EXPECT_EQ(record.path, std::string(MemoryFileSystem::kStartDirectory) + "/3.mes");
    EXPECT_EQ(record.bytes, "MESSAGE 3\r\n");
    EXPECT_TRUE(record.closed);
    EXPECT_FALSE(files.created()[2].closed);
}

}  // namespace
