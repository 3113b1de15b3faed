#pragma once

#include <cerrno>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kit {

/// A file open for writing. Every call reports 0 or the system's error number.
class FileSink {
  public:
    virtual ~FileSink() = default;
    /// Writes all of `bytes` through to the file at once, so that no line waits in a buffer; when that
    /// fails, none of them stays in the file.
    virtual int write(std::string_view bytes) = 0;
    virtual int close() = 0;
};

/// What the programs need of the file system, relative to the current directory. Names are given in
/// code page 437 as typed and passed on unchanged but for their encoding.
class FileSystem {
  public:
    virtual ~FileSystem() = default;

    struct Created {
        std::unique_ptr<FileSink> sink;  ///< null on failure
        int error = 0;                   ///< the system's error number on failure
    };
    /// Creates the file of that name in the current directory, or empties an existing one, for writing
    /// from its start; a name that holds a '/' or a NUL, which would put the file elsewhere, fails with
    /// EINVAL. While the sink is open the file is locked: another create of it fails with EWOULDBLOCK and
    /// changes nothing. A name that is there but is not a regular file fails with EISDIR (a directory) or
    /// kNotARegularFile.
    virtual Created create(std::string_view name) = 0;

    struct Read {
        std::optional<std::string> bytes;  ///< nothing on failure
        int error = 0;  ///< the system's error number on failure: ENOENT when there is none
    };
    /// Reads the whole file in the current directory, without waiting and without taking its lock. As for
    /// a create, a name that holds a '/' or a NUL fails with EINVAL, and a symbolic link at the name is
    /// not followed: it fails with ELOOP. A name that is there but is not a regular file fails with EISDIR
    /// (a directory) or kNotARegularFile.
    virtual Read read(std::string_view name) = 0;

    /// Free bytes on the file system that holds the current directory; -1 when it cannot be found.
    virtual std::int64_t freeSpace() = 0;
    /// The full path of the current directory, in code page 437.
    virtual std::string currentDirectory() = 0;
    virtual bool makeDirectory(std::string_view name) = 0;
    virtual bool removeDirectory(std::string_view name) = 0;
    /// The empty name changes nothing and succeeds.
    virtual bool changeDirectory(std::string_view name) = 0;
};

/// The error of a create whose name is a FIFO, a device or a socket: such a file is refused before
/// anything could wait on it.
inline constexpr int kNotARegularFile = EPERM;

/// The file system of the machine, through the process's current directory.
class PosixFileSystem final : public FileSystem {
  public:
    /// Before an existing file that holds something is emptied, its content is copied whole to the
    /// numbered copy NAME.~N~ one above the highest beside it (kit/numbered_copies.hpp), so that no
    /// version is ever lost: not by a file answered anew by mistake, nor by one that a session stopped
    /// half way. The lock is the file's own (flock), taken before anything else is done to it and given
    /// up when the sink closes; on a file system that keeps no locks the file is written unlocked. When
    /// the copy cannot be made, the file and its copies are left as they were and the create fails with
    /// the copy's error; a file that may not be written fails as it always did, and leaves no copy.
    /// Nothing outside the current directory is written: a symbolic link at the name is not followed but
    /// kept, the link itself, as the next numbered copy, and a file is made in its place; a file that
    /// other names share (a hard link) is copied as any other, and the name then gets a new file of its
    /// own, the others keeping the old one.
    Created create(std::string_view name) override;
    Read read(std::string_view name) override;
    std::int64_t freeSpace() override;
    std::string currentDirectory() override;
    bool makeDirectory(std::string_view name) override;
    bool removeDirectory(std::string_view name) override;
    bool changeDirectory(std::string_view name) override;
};

}  // namespace kit
