#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "kit/file_system.hpp"

namespace testing_support {

/// The file system of the tests, held in memory: directories, files with their bytes and a current
/// directory, refusing what the machine's file system refuses. Names given through kit::FileSystem are
/// code page 437 as typed and become UTF-8 as on the machine; the read-back functions below take UTF-8
/// names. Every name of the directory tools may be relative to the current directory or absolute; a file
/// created is one of the current directory. It can be told to fail a create, a write or a close, and to
/// show another free space and another current directory.
class MemoryFileSystem final : public kit::FileSystem {
  public:
    static constexpr std::string_view kStartDirectory = "/home/author/game";

    /// Starts with the directory `start` (absolute) and those above it, `start` the current directory.
    explicit MemoryFileSystem(std::string_view start = kStartDirectory);

    /// One file as a create made it: the name as given, where it went, the bytes written through this
    /// creation and whether it was closed.
    struct CreatedFile {
        std::string name;  ///< code page 437, as given to create
        std::string path;  ///< absolute, UTF-8
        std::string bytes;
        bool closed = false;
    };

    /// As on the machine, a name with a '/' or a NUL is refused (EINVAL), an existing file that holds
    /// something is kept as the numbered copy NAME.~N~ one above the highest before it is emptied, and a
    /// file whose sink is open (neither closed nor gone) cannot be created again: EWOULDBLOCK.
    Created create(std::string_view name) override;
    /// Reads a file of the current directory as the machine does (a name with a '/' or a NUL refused:
    /// EINVAL); it counts as no create, write or close.
    Read read(std::string_view name) override;
    std::int64_t freeSpace() override { return freeSpace_; }
    std::string currentDirectory() override;
    bool makeDirectory(std::string_view name) override;
    bool removeDirectory(std::string_view name) override;
    bool changeDirectory(std::string_view name) override;

    /// The `nth` create (counted over all files, from 1) fails with `error` and makes nothing.
    void failCreate(int nth, int error) { createFault_ = {nth, error}; }
    /// The `nth` write (counted over all files, from 1) fails with `error`, and so does every write after
    /// it, as on a full disk; a failed write leaves none of its bytes in the file.
    void failWrite(int nth, int error) { writeFault_ = {nth, error}; }
    /// The `nth` close (counted from 1) reports `error`; the file is closed with all its bytes.
    void failClose(int nth, int error) { closeFault_ = {nth, error}; }
    void setFreeSpace(std::int64_t bytes) { freeSpace_ = bytes; }
    /// From now on currentDirectory() gives `text` (UTF-8), wherever the current directory is.
    void showDirectoryAs(std::string_view text) { shownDirectory_ = std::string(text); }

    /// Puts a file there with these bytes, as another program would: no create is counted. False when
    /// its directory is missing or the name is a directory.
    bool putFile(std::string_view name, std::string_view bytes);
    /// The bytes of a file, or "<missing>" when there is no file of that name.
    std::string file(std::string_view name) const;
    bool isDirectory(std::string_view name) const;
    bool exists(std::string_view name) const;
    /// The names in a directory (the current one when `directory` is empty), sorted; none when it is
    /// missing.
    std::vector<std::string> names(std::string_view directory = {}) const;
    /// The current directory's absolute path, UTF-8.
    const std::string& currentPath() const { return current_; }
    /// Every create that made a file, in order.
    const std::deque<CreatedFile>& created() const { return created_; }

  private:
    class Sink;

    struct Fault {
        int nth = 0;  ///< 0: never
        int error = 0;
    };
    struct Entry {
        bool directory = false;
        std::string bytes;
    };
    struct Resolved {
        std::string path;  ///< absolute; empty when the name cannot be reached
        int error = 0;     ///< why it cannot
    };

    /// The absolute path of a UTF-8 name; every directory on the way must exist.
    Resolved resolve(std::string_view name) const;
    Resolved resolveTyped(std::string_view name) const;
    using Entries = std::map<std::string, Entry>;

    /// The start of the names inside a directory's path: the path and a slash.
    static std::string insideOf(const std::string& path);
    const Entry* find(const std::string& path) const;
    /// The first entry that sorts after the directory's own: where the entries inside it start, if any.
    Entries::const_iterator firstInside(const std::string& path) const;
    bool hasChildren(const std::string& path) const;
    /// The highest number of the numbered copies of the file at `path`, empty when there is none.
    std::string highestCopy(const std::string& path) const;

    Entries entries_;                  // by absolute path, "/" the root; the sinks hold on to files
    std::deque<CreatedFile> created_;  // a deque: the sinks hold on to their records
    std::set<std::string> open_;       // the paths of the files whose sinks are open
    std::string current_;
    std::optional<std::string> shownDirectory_;
    std::int64_t freeSpace_ = 10'000'000;
    Fault createFault_, writeFault_, closeFault_;
    int creates_ = 0, writes_ = 0, closes_ = 0;
};

}  // namespace testing_support
