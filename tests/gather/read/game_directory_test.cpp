// Reading a game's folder: the object files and what stands under the names gather writes, on a disk that
// does not tell upper from lower case too; files that are no regular files, or that another program is
// writing, refused at once or after a moment.
#include "gather/read/game_directory.hpp"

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
#include <string>
#include <vector>

#include "gather/shown_text.hpp"
#include "language/words.hpp"
#include "tests/support/temp_directory.hpp"

namespace {

namespace fs = std::filesystem;

/// A folder in memory. One that folds case finds a name in any case and lists it as it was made, as FAT
/// and exFAT do; the kernel's drivers give a file one identity under every spelling, FUSE's one each.
class MemoryFolder final : public gather::Folder {
  public:
    enum class Disk { KeepsCase, FoldsCase, FoldsCaseIdentityPerName };
    explicit MemoryFolder(Disk disk) : disk_(disk) {}

    /// A file; a second name for the file before it when `linked`.
    void add(const std::string& name, const std::string& bytes, bool linked = false) {
        const std::uint64_t inode = linked ? files_.back().inode : files_.size() + 1;
        files_.push_back({.name = name, .bytes = bytes, .inode = inode});
    }

    std::optional<std::vector<std::string>> names(std::string&) override {
        std::vector<std::string> names;
        for (const File& file : files_) names.push_back(file.name);
        return names;
    }
    gather::FileBytes read(std::string_view name) override {
        const File* file = find(name);
        if (file == nullptr) return {.problem = "cannot read the file: No such file or directory"};
        return {.bytes = file->bytes, .identity = identityOf(*file, name)};
    }
    std::optional<gather::FileIdentity> identity(std::string_view name) override {
        const File* file = find(name);
        if (file == nullptr) return std::nullopt;
        return identityOf(*file, name);
    }

  private:
    struct File {
        std::string name;
        std::string bytes;
        std::uint64_t inode;
    };

    const File* find(std::string_view name) const {
        for (const File& file : files_) {
            if (disk_ == Disk::KeepsCase ? file.name == name : language::sameWord(file.name, name))
                return &file;
        }
        return nullptr;
    }
    gather::FileIdentity identityOf(const File& file, std::string_view spelt) const {
        if (disk_ != Disk::FoldsCaseIdentityPerName) return {.device = 1, .inode = file.inode};
        return {.device = 1, .inode = std::hash<std::string_view>{}(spelt)};
    }

    Disk disk_;
    std::vector<File> files_;
};

using Disk = MemoryFolder::Disk;

TEST(ReadGameDirectory, FindsTheTitleAndTheGamesFilesUnderTheNamesGatherWrites) {
    constexpr const char* kTitle = "THE DARK CAVE\r\n";
    const struct {
        const char* what;
        Disk disk;
        std::function<void(MemoryFolder&)> make;
        std::vector<std::string> read;                           // the object files read, in order
        std::vector<std::pair<std::string, std::string>> under;  // a name gather writes, and its file
    } cases[] = {
        {"game.ttl on a disk that folds case: GAME.TTL is it",
         Disk::FoldsCase,
         [&](MemoryFolder& folder) {
             folder.add("12.dta", "ROOM 12\r\n");
             folder.add("game.ttl", kTitle);
         },
         {"12.dta", "game.ttl"},
         {{"GAME.TTL", "game.ttl"}, {"GAME.DAT", ""}}},
        {"the same, where each spelling has its own identity",
         Disk::FoldsCaseIdentityPerName,
         [&](MemoryFolder& folder) { folder.add("game.ttl", kTitle); },
         {"game.ttl"},
         {{"GAME.TTL", "game.ttl"}}},
        // An earlier gather replaced game.ttl with GAME.TTL: the title is read all the same.
        {"only GAME.TTL listed, on a disk that folds case: it is the title",
         Disk::FoldsCase,
         [&](MemoryFolder& folder) { folder.add("GAME.TTL", kTitle); },
         {"game.ttl"},
         {{"GAME.TTL", "game.ttl"}}},
        {"the same, where each spelling has its own identity",
         Disk::FoldsCaseIdentityPerName,
         [&](MemoryFolder& folder) { folder.add("GAME.TTL", kTitle); },
         {"game.ttl"},
         {{"GAME.TTL", "game.ttl"}}},
        {"a disk that keeps case: GAME.TTL is a file of its own",
         Disk::KeepsCase,
         [&](MemoryFolder& folder) {
             folder.add("game.ttl", kTitle);
             folder.add("GAME.TTL", kTitle);
         },
         {"game.ttl"},
         {{"GAME.TTL", ""}}},
        {"a disk that keeps case, only GAME.TTL: no title",
         Disk::KeepsCase,
         [&](MemoryFolder& folder) { folder.add("GAME.TTL", kTitle); },
         {},
         {{"GAME.TTL", ""}}},
        {"GAME.DAT a second name of a room's file",
         Disk::KeepsCase,
         [&](MemoryFolder& folder) {
             folder.add("12.dta", "ROOM 12\r\n");
             folder.add("GAME.DAT", "ROOM 12\r\n", true);
         },
         {"12.dta"},
         {{"GAME.DAT", "12.dta"}, {"map.dot", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryFolder folder(c.disk);
        c.make(folder);
        const gather::GameDirectory read = gather::readGameDirectory(folder);
        std::vector<std::string> names;
        for (const gather::SourceFile& file : read.files) names.push_back(file.name);
        EXPECT_EQ(names, c.read);
        for (const gather::SourceFile& file : read.files) {
            if (file.name == "game.ttl") {
                EXPECT_EQ(file.bytes, kTitle);
            }
        }
        for (const auto& [name, file] : c.under) {
            SCOPED_TRACE(name);
            const auto under = read.filesUnder(name, folder);
            EXPECT_EQ(under.empty() ? "" : under.front()->name, file);
        }
    }
}

class DiskFolderTest : public ::testing::Test {
  protected:
    testing_support::TempDirectory directory;
};

TEST_F(DiskFolderTest, WhatIsNoRegularFileIsRefusedAtOnceAndAFileIsReadNoFurtherThanItsSize) {
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    fs::create_directory("folder");
    std::ofstream("file", std::ios::binary) << "bytes";
    const struct {
        const char* path;
        std::optional<std::string> problem;
        std::string bytes;
    } cases[] = {
        {"file", std::nullopt, "bytes"},
        {"folder", "a directory, not a file", ""},
        {"pipe", "a FIFO (a named pipe), not a file: gather does not wait on it", ""},
        {"/dev/zero", "a device, not a file", ""},
        {"nowhere", "cannot read the file: No such file or directory", ""},
        // A file that says it is empty, whatever reading it would give.
        {"/proc/self/status", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const gather::FileBytes read = gather::readRegularFile(c.path);
        EXPECT_EQ(read.problem, c.problem);
        EXPECT_EQ(read.bytes, c.bytes);
    }
}

TEST_F(DiskFolderTest, AFileThatAnotherProgramIsWritingIsBusyAfterAMoment) {
    std::ofstream("12.dta", std::ios::binary) << "ROOM 12\r\n";
    const int writer = ::open("12.dta", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);  // as the designer holds the file it writes
    gather::DiskFolder folder(".", std::chrono::milliseconds(50));
    const gather::FileBytes busy = folder.read("12.dta");
    EXPECT_TRUE(busy.busy);
    EXPECT_TRUE(busy.problem && busy.problem->starts_with("another program is writing it")) << *busy.problem;
    EXPECT_EQ(busy.bytes, "");
    const gather::GameDirectory read = gather::readGameDirectory(folder);
    ASSERT_EQ(read.busy.size(), 1U);
    EXPECT_EQ(read.busy.front().file, "12.dta");
    EXPECT_TRUE(read.files.empty());

    ::close(writer);
    const gather::FileBytes whole = folder.read("12.dta");
    EXPECT_FALSE(whole.busy);
    EXPECT_EQ(whole.bytes, "ROOM 12\r\n");
}

TEST_F(DiskFolderTest, ALinkIsFollowedToAFileAndAFilesTwoNamesShareItsIdentity) {
    std::ofstream("game.ttl", std::ios::binary) << "TITLE\r\n";
    fs::create_hard_link("game.ttl", "GAME.TTL");
    fs::create_symlink("game.ttl", "12.dta");
    fs::create_symlink("/dev/zero", "13.dta");
    gather::DiskFolder folder(".", std::chrono::milliseconds(0));
    const gather::GameDirectory read = gather::readGameDirectory(folder);
    ASSERT_EQ(read.unread.size(), 1U);
    EXPECT_EQ(read.unread.front(), (gather::Finding{.file = "13.dta", .message = "a device, not a file"}));
    // The title, and the room's file that is a link to it.
    std::vector<std::string> under;
    for (const gather::SourceFile* file : read.filesUnder("GAME.TTL", folder)) under.push_back(file->name);
    std::ranges::sort(under);
    EXPECT_EQ(under, (std::vector<std::string>{"12.dta", "game.ttl"}));
    // A link of its own under GAME.DAT would be replaced, not the file it leads to.
    fs::create_symlink("game.ttl", "GAME.DAT");
    EXPECT_TRUE(read.filesUnder("GAME.DAT", folder).empty());
}

}  // namespace
