#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gather/finding.hpp"
#include "gather/judge/gathering.hpp"

namespace gather {

/// A file's identity on its disk, which every name of one file shares (where the disk keeps it so).
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

/// A file read whole, or why it was not.
struct FileBytes {
    std::string bytes = {};
    FileIdentity identity = {};
    std::optional<std::string> problem = {};  ///< in a finding's words: "a directory, not a file"
    bool busy = false;  ///< the problem is another program's lock: it is writing the file
};

/// Reads the regular file at `path`: opened without waiting (a FIFO is refused, not waited on), refused
/// once open when it is no regular file, and read no further than the size it had then, so that a file
/// swapped meanwhile for a device is read no more than the file was.
FileBytes readRegularFile(const std::filesystem::path& path);

/// The game's folder as gather reads it: the one on the disk, or one that a test makes in memory.
class Folder {
  public:
    virtual ~Folder() = default;
    /// Every name that the folder lists; nothing, with why, when it cannot be listed.
    virtual std::optional<std::vector<std::string>> names(std::string& failure) = 0;
    /// The file under the name, through a link, read whole; a name that is no regular file (a directory,
    /// a FIFO, a device, a link to nothing or round in a loop) is read by no one.
    virtual FileBytes read(std::string_view name) = 0;
    /// The identity of what stands under the name itself (a link's own); nothing when nothing does.
    virtual std::optional<FileIdentity> identity(std::string_view name) = 0;
};

/// A folder on the disk, held open: its names are opened in it, the folder's path not looked up again.
class DiskFolder final : public Folder {
  public:
    /// A file that another program holds locked for writing (the designer, while it writes an object)
    /// is waited on for `lockWait`, and then is busy.
    DiskFolder(const std::filesystem::path& directory, std::chrono::milliseconds lockWait);
    ~DiskFolder() override;
    DiskFolder(const DiskFolder&) = delete;
    DiskFolder& operator=(const DiskFolder&) = delete;

    std::optional<std::vector<std::string>> names(std::string& failure) override;
    FileBytes read(std::string_view name) override;
    std::optional<FileIdentity> identity(std::string_view name) override;

  private:
    int fd_;
    int openError_ = 0;  ///< why the folder could not be opened
    std::chrono::milliseconds lockWait_;
};

/// The object files of a game's directory as read from it.
struct GameDirectory {
    std::vector<std::string> names = {};        ///< every name in the directory, object file or not
    std::vector<SourceFile> files = {};         ///< every object file that could be read, with its bytes
    std::vector<FileIdentity> identities = {};  ///< of each of `files`, in their order
    std::vector<Finding> unread = {};           ///< an error for each object file that could not be
    std::vector<Finding> busy = {};             ///< an error for each that another program is writing
    std::optional<std::string> failure;         ///< why the directory itself could not be read

    /// The object files that the name stands on as well, by the file's identity, or by the name's case
    /// where the folder does not tell upper from lower case (the name, or the file's, not listed as it
    /// is spelt); none when it stands on none.
    std::vector<const SourceFile*> filesUnder(std::string_view name, Folder& folder) const;
};

/// Reads every file of the folder whose name makes it an object file (see classifyFileName). Where the
/// folder lists no title but a name game.ttl opens a file all the same (a disk that does not tell upper
/// from lower case, with the title as GAME.TTL), that file is the title.
GameDirectory readGameDirectory(Folder& folder);
/// The same, of the names that the folder listed.
GameDirectory readGameDirectory(Folder& folder, std::vector<std::string> names);

}  // namespace gather
