#pragma once

#include <cstdint>
#include <memory>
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
    /// Creates the file, or empties an existing one, for writing from its start.
    virtual Created create(std::string_view name) = 0;

    /// Free bytes on the file system that holds the current directory; -1 when it cannot be found.
    virtual std::int64_t freeSpace() = 0;
    /// The full path of the current directory, in code page 437.
    virtual std::string currentDirectory() = 0;
    virtual bool makeDirectory(std::string_view name) = 0;
    virtual bool removeDirectory(std::string_view name) = 0;
    /// The empty name changes nothing and succeeds.
    virtual bool changeDirectory(std::string_view name) = 0;
};

/// The file system of the machine, through the process's current directory.
class PosixFileSystem final : public FileSystem {
  public:
    /// Before an existing file that holds something is emptied, its content is copied whole to NAME~,
    /// replacing an older copy, so that a file answered anew by mistake can be had back. When the copy
    /// cannot be made, the file is left as it was and the create fails with the copy's error; a file that
    /// may not be written fails as it always did, and leaves no copy.
    Created create(std::string_view name) override;
    std::int64_t freeSpace() override;
    std::string currentDirectory() override;
    bool makeDirectory(std::string_view name) override;
    bool removeDirectory(std::string_view name) override;
    bool changeDirectory(std::string_view name) override;
};

}  // namespace kit
