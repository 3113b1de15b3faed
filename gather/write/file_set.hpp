#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/texts.hpp"

namespace gather {

/// A file of the set that could not be written, and why.
struct WriteFailure {
    std::string file;
    std::string reason;
    bool halfReplaced = false;  ///< the set could be neither finished nor undone: the next run does it
};

/// How the set renames a file: ::rename, or a test's, which can fail or end the process at any of them.
using Rename = std::function<int(const char* from, const char* to)>;

/// Files written into a directory as one set, so that the directory holds the whole old set or the
/// whole new one, whatever stops gather on the way. Each is staged first in a staging folder of the
/// set's own in the directory (.gather-set-XXXXXX), created exclusively (so never through a link or file
/// already standing there), written whole and flushed to the disk. `commit` then writes the journal, the
/// names and which of them replace a file, flushed to the disk, and only then renames the staged files
/// over the old ones, each old file kept in the folder until all are in place; on a failure the old
/// files are put back. A run that a kill stops half way leaves the staging folder, which the next one
/// finishes or undoes (recoverInterruptedSets). A set that is not committed is removed when it goes.
class FileSet {
  public:
    explicit FileSet(std::filesystem::path directory, Rename rename = ::rename);
    ~FileSet();
    FileSet(const FileSet&) = delete;
    FileSet& operator=(const FileSet&) = delete;

    /// Stages the file `name` with these bytes. False, with the failure kept and nothing staged any more,
    /// when it cannot be staged.
    bool stage(const std::string& name, std::string_view bytes);
    /// Stages the file `name` with the bytes that `write` gives the sink it is handed, piece after piece,
    /// so that the file is never held whole; false as `stage` says.
    bool stage(const std::string& name, const std::function<void(const compiler::ByteSink&)>& write);

    /// Stages the file `name` with what `fill` writes to its descriptor (another program's output, say).
    /// When `fill` fails, the file is left out of the set and its reason is returned; the set goes on.
    /// False in `staged` when the file cannot even be made (a failure of the set).
    std::optional<std::string> stageFilled(const std::string& name,
                                           const std::function<std::optional<std::string>(int fd)>& fill,
                                           bool& staged);

    /// Where the staged file of that name stands, for a program to read; nullptr when it is not staged.
    const std::filesystem::path* stagedPath(std::string_view name) const;

    /// Renames every staged file over its old one, with SIGINT, SIGTERM and SIGHUP held back until it is
    /// done; false, with the failure kept and every old file put back, when one cannot be.
    bool commit();

    const std::optional<WriteFailure>& failure() const { return failure_; }

  private:
    /// A new file in the staging folder, open for writing: its descriptor, or -1 with the failure kept.
    int create(const std::string& name, std::filesystem::path& path);
    /// Keeps the first failure and removes the staging folder: the set is not written.
    bool fail(const std::string& name, std::string reason);
    bool finish(const std::string& name, int fd, const std::filesystem::path& path);

    std::filesystem::path directory_;
    Rename rename_;
    std::filesystem::path staging_;  ///< empty until the first file is staged
    std::vector<std::string> staged_;
    std::vector<std::filesystem::path> stagedPaths_;
    std::optional<WriteFailure> failure_;
};

/// A set that a run stopped half way left, and what became of it.
struct InterruptedSet {
    enum class Fate {
        Removed,   ///< it was stopped before it replaced any file: its staged files are gone
        Finished,  ///< it was stopped while it replaced them: the rest are in place now
        Undone,    ///< it was stopped while it put the old files back: they are all back
    };
    Fate fate = Fate::Removed;
    std::vector<std::string> names = {};      ///< the files of the set that the journal names
    std::optional<std::string> failure = {};  ///< why it could not be brought to an end; it stays then
};

/// Brings every set that a stopped run left in the directory to an end, before anything else reads or
/// writes there: one stopped while it renamed its files into place is finished (all the new files, as
/// its journal names them), one stopped while it put old files back is undone, and one stopped before
/// has its staged files removed; nothing is left of it. `names` are the directory's, as listed, its
/// staging folders among them. What each was, in no order.
std::vector<InterruptedSet> recoverInterruptedSets(const std::filesystem::path& directory,
                                                   std::span<const std::string> names,
                                                   const Rename& rename = ::rename);

/// The directory held for one run of gather at a time (its flock), from recovery to commit, so that no
/// run takes the set of one that is still running for one that was stopped. A directory that takes no
/// lock is written unlocked.
class FolderLock {
  public:
    /// Waits for the lock; `waiting` is called once first when another run holds it. The wait ends
    /// early when SIGINT, SIGTERM or SIGHUP is caught (see InterruptionCatcher).
    FolderLock(const std::filesystem::path& directory, const std::function<void()>& waiting);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    int fd_ = -1;
};

}  // namespace gather
