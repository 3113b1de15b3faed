#include "gather/write/file_set.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace gather {
namespace {

namespace fs = std::filesystem;

std::string systemError(int error) {
    return std::strerror(error);
}

// The permissions a file created anew gets: all that the process's umask leaves of read and write.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A new file named like `path` with a unique end, created exclusively: its descriptor, or -1.
int createUnique(const fs::path& path, fs::path& unique, std::string_view suffix) {
    std::string name = path.string() + std::string(suffix) + "XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    unique = name;
    return fd;
}

int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Syncs the directory, so that the renames in it reach the disk. A file system that cannot sync a
// directory keeps them all the same.
void syncDirectory(const fs::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    [[maybe_unused]] const int synced = ::fsync(fd);
    ::close(fd);
}

// The old file under a name in the set's place, kept as a hard link of a unique name to be put back
// should a later rename fail.
struct KeptFile {
    bool existed = false;
    fs::path link = {};  ///< empty when no link could be made
};

KeptFile keepOld(const fs::path& target) {
    struct stat old {};
    if (::lstat(target.c_str(), &old) != 0) return {};
    KeptFile kept{.existed = true};
    const int fd = createUnique(target, kept.link, ".old-");
    if (fd >= 0) {
        ::close(fd);
        ::unlink(kept.link.c_str());
        if (::link(target.c_str(), kept.link.c_str()) == 0) return kept;
    }
    kept.link.clear();
    return kept;
}

void removeKept(const std::vector<KeptFile>& kept) {
    for (const KeptFile& old : kept) {
        if (!old.link.empty()) ::unlink(old.link.c_str());
    }
}

}  // namespace

FileSet::~FileSet() {
    discard();
}

void FileSet::discard() {
    for (const Staged& file : staged_) ::unlink(file.path.c_str());
    staged_.clear();
}

int FileSet::create(const std::string& name, fs::path& path) {
    const int fd = createUnique(directory_ / name, path, ".new-");
    if (fd < 0) {
        fail(name, systemError(errno));
        return -1;
    }
    if (::fchmod(fd, newFileMode()) != 0) {
        fail(name, systemError(errno));
        ::close(fd);
        ::unlink(path.c_str());
        return -1;
    }
    return fd;
}

bool FileSet::fail(const std::string& name, std::string reason) {
    if (!failure_) failure_ = WriteFailure{.file = name, .reason = std::move(reason)};
    discard();
    return false;
}

bool FileSet::finish(const std::string& name, int fd, const fs::path& path) {
    int error = ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(path.c_str());
        return fail(name, systemError(error));
    }
    staged_.push_back({.name = name, .path = path});
    return true;
}

bool FileSet::stage(const std::string& name, std::string_view bytes) {
    if (failure_) return false;
    fs::path path;
    const int fd = create(name, path);
    if (fd < 0) return false;
    if (const int error = writeAll(fd, bytes)) {
        ::close(fd);
        ::unlink(path.c_str());
        return fail(name, systemError(error));
    }
    return finish(name, fd, path);
}

std::optional<std::string> FileSet::stageFilled(const std::string& name,
                                                const std::function<std::optional<std::string>(int fd)>& fill,
                                                bool& staged) {
    staged = false;
    if (failure_) return std::nullopt;
    fs::path path;
    const int fd = create(name, path);
    if (fd < 0) return std::nullopt;
    if (auto failed = fill(fd)) {
        ::close(fd);
        ::unlink(path.c_str());
        return failed;
    }
    staged = finish(name, fd, path);
    return std::nullopt;
}

const fs::path* FileSet::stagedPath(std::string_view name) const {
    const auto found = std::ranges::find(staged_, name, &Staged::name);
    return found == staged_.end() ? nullptr : &found->path;
}

bool FileSet::commit() {
    if (failure_) return false;
    // A directory in a file's place would take no rename: found before any old file is replaced.
    for (const Staged& file : staged_) {
        std::error_code error;
        if (fs::is_directory(fs::symlink_status(directory_ / file.name, error))) {
            return fail(file.name, systemError(EISDIR));
        }
    }
    std::vector<KeptFile> kept;
    for (const Staged& file : staged_) kept.push_back(keepOld(directory_ / file.name));
    for (std::size_t i = 0; i < staged_.size(); ++i) {
        const fs::path target = directory_ / staged_[i].name;
        if (::rename(staged_[i].path.c_str(), target.c_str()) == 0) continue;
        const int error = errno;
        // The files renamed so far go back to what they were: the old file, or none.
        for (std::size_t done = 0; done < i; ++done) {
            const fs::path renamed = directory_ / staged_[done].name;
            if (!kept[done].existed) {
                ::unlink(renamed.c_str());
            } else if (!kept[done].link.empty()) {
                ::rename(kept[done].link.c_str(), renamed.c_str());
            }
        }
        removeKept(kept);
        const std::string failed = staged_[i].name;
        staged_.erase(staged_.begin(), staged_.begin() + static_cast<std::ptrdiff_t>(i));
        return fail(failed, systemError(error));
    }
    removeKept(kept);
    staged_.clear();
    syncDirectory(directory_);
    return true;
}

}  // namespace gather
