#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gather {

/// A file of the set that could not be written, and why.
struct WriteFailure {
    std::string file;
    std::string reason;
};

/// Files written into a directory as one set. Each is staged first under a new name of its own in that
/// directory, created exclusively (so never through a link or file already standing there), written
/// whole and flushed to the disk; only when every one is staged does `commit` rename them all over the
/// old files and sync the directory. On any failure none of the old files is replaced. Staged files that
/// are not committed are removed when the set goes.
class FileSet {
  public:
    explicit FileSet(std::filesystem::path directory) : directory_(std::move(directory)) {}
    ~FileSet();
    FileSet(const FileSet&) = delete;
    FileSet& operator=(const FileSet&) = delete;

    /// Stages the file `name` with these bytes. False, with the failure kept and nothing staged any more,
    /// when it cannot be staged.
    bool stage(const std::string& name, std::string_view bytes);

    /// Stages the file `name` with what `fill` writes to its descriptor (another program's output, say).
    /// When `fill` fails, the file is left out of the set and its reason is returned; the set goes on.
    /// False in `staged` when the file cannot even be made (a failure of the set).
    std::optional<std::string> stageFilled(const std::string& name,
                                           const std::function<std::optional<std::string>(int fd)>& fill,
                                           bool& staged);

    /// Where the staged file of that name stands, for a program to read; nullptr when it is not staged.
    const std::filesystem::path* stagedPath(std::string_view name) const;

    /// Renames every staged file over its old one; false, with the failure kept and every old file put
    /// back, when one cannot be.
    bool commit();

    const std::optional<WriteFailure>& failure() const { return failure_; }

  private:
    struct Staged {
        std::string name;
        std::filesystem::path path;
    };

    /// A new file of a unique name beside `name`, open for writing: its descriptor, or -1 with the failure
    /// kept.
    int create(const std::string& name, std::filesystem::path& path);
    /// Keeps the first failure and removes every staged file: the set is not written.
    bool fail(const std::string& name, std::string reason);
    void discard();
    bool finish(const std::string& name, int fd, const std::filesystem::path& path);

    std::filesystem::path directory_;
    std::vector<Staged> staged_;
    std::optional<WriteFailure> failure_;
};

}  // namespace gather
