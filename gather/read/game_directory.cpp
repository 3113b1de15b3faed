#include "gather/read/game_directory.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <system_error>
#include <thread>

#include "gather/shown_text.hpp"
#include "language/words.hpp"

namespace gather {
namespace {

namespace fs = std::filesystem;

// Opened without waiting, so that a FIFO does not hold gather up, and never as a terminal of its own.
constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
constexpr auto kLockLook = std::chrono::milliseconds(20);

std::string systemProblem(int error) {
    return std::string("cannot read the file: ") + std::strerror(error);
}

// What stands under a name that is no regular file, as a finding says it.
std::string notAFile(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory, not a file";
    if (S_ISFIFO(mode)) return "a FIFO (a named pipe), not a file: gather does not wait on it";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a file";
    return "not a file that can be read";
}

// Where the symbolic link `name` in the folder leads; empty when it cannot be read.
std::string linkTarget(int folder, const std::string& name) {
    std::string target(PATH_MAX, '\0');
    const ssize_t size = ::readlinkat(folder, name.c_str(), target.data(), target.size());
    target.resize(size < 0 ? 0 : static_cast<std::size_t>(size));
    return target;
}

// Why the symbolic link `name` in the folder leads to no regular file; nothing when it leads to one.
std::optional<std::string> notALinkToAFile(int folder, const std::string& name) {
    struct stat target {};
    if (::fstatat(folder, name.c_str(), &target, 0) == 0) {
        if (S_ISREG(target.st_mode)) return std::nullopt;
        return notAFile(target.st_mode);
    }
    const int error = errno;
    if (error == ELOOP) return "a symbolic link that leads round in a loop, to no file";
    if (error == ENOENT)
        return "a symbolic link to " + gather::quoted(linkTarget(folder, name)) + ", which does not exist";
    return systemProblem(error);
}

// A descriptor closed when it goes.
struct OpenFile {
    int fd;
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
};

FileIdentity identityOf(const struct stat& status) {
    return {.device = static_cast<std::uint64_t>(status.st_dev),
            .inode = static_cast<std::uint64_t>(status.st_ino)};
}

// A shared lock on the file, so that no one begins to write it while it is read: false when another
// program holds it for writing past the wait. A file system that keeps no locks reads the file unlocked.
bool lockShared(int fd, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd, LOCK_SH | LOCK_NB) == 0) return true;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kLockLook);
    }
}

FileBytes readOpenFile(int fd, std::optional<std::chrono::milliseconds> lockWait) {
    FileBytes file;
    if (lockWait && !lockShared(fd, *lockWait)) {
        return {.problem =
                    "another program is writing it and holds it locked (the designer, while the "
                    "object is open in it): gather read none of it; close the object there and run "
                    "gather again",
                .busy = true};
    }
    // What it is, and its size, once no one writes it.
    struct stat status {};
    if (::fstat(fd, &status) != 0) return {.problem = systemProblem(errno)};
    if (!S_ISREG(status.st_mode)) return {.problem = notAFile(status.st_mode)};
    file.identity = identityOf(status);
    file.bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t got = 0;
    while (got < file.bytes.size()) {
        const ssize_t read = ::read(fd, file.bytes.data() + got, file.bytes.size() - got);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return {.problem = systemProblem(errno)};
        if (read == 0) break;
        got += static_cast<std::size_t>(read);
    }
    file.bytes.resize(got);
    return file;
}

bool listed(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

// The title's name that a listed name stands for on a disk that does not tell upper from lower case:
// game.ttl for GAME.TTL, when game.ttl is not listed itself. (GAME.CMD is no command game.cmd: it is
// gather's own.)
std::optional<std::string> foldedTitleName(const std::string& name, const std::vector<std::string>& names) {
    if (classifyFileName(name)) return std::nullopt;
    std::string lower = language::lowerCase(name);
    const auto kind = classifyFileName(lower);
    if (!kind || kind->kind != FragmentKind::Title || listed(names, lower)) return std::nullopt;
    return lower;
}

void readObjectFile(Folder& folder, const std::string& name, GameDirectory& read) {
    FileBytes file = folder.read(name);
    if (file.busy) {
        read.busy.push_back({.file = name, .message = std::move(*file.problem)});
    } else if (file.problem) {
        read.unread.push_back({.file = name, .message = std::move(*file.problem)});
    } else {
        read.files.push_back({.name = name, .bytes = std::move(file.bytes)});
        read.identities.push_back(file.identity);
    }
}

}  // namespace

FileBytes readRegularFile(const fs::path& path) {
    const OpenFile file{::open(path.c_str(), kReadFlags)};
    if (file.fd < 0) return {.problem = systemProblem(errno)};
    return readOpenFile(file.fd, std::nullopt);
}

DiskFolder::DiskFolder(const fs::path& directory, std::chrono::milliseconds lockWait)
    : fd_(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), lockWait_(lockWait) {
    if (fd_ < 0) openError_ = errno;
}

DiskFolder::~DiskFolder() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::vector<std::string>> DiskFolder::names(std::string& failure) {
    // A listing of its own, which begins at the folder's first name however often it is listed.
    const int listed = fd_ < 0 ? -1 : ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* const listing = listed < 0 ? nullptr : ::fdopendir(listed);
    if (listing == nullptr) {
        failure = std::strerror(fd_ < 0 ? openError_ : errno);
        if (listed >= 0) ::close(listed);
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(listing);
        if (entry == nullptr) break;
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    const int error = errno;
    ::closedir(listing);
    if (error != 0) {
        failure = std::strerror(error);
        return std::nullopt;
    }
    return names;
}

FileBytes DiskFolder::read(std::string_view name) {
    const std::string file(name);
    // A name is opened as the file it was listed as: a link is not followed there, and is looked at
    // first when it stands in the name's place.
    OpenFile opened{::openat(fd_, file.c_str(), kReadFlags | O_NOFOLLOW)};
    if (opened.fd < 0 && errno == ELOOP) {
        struct stat entry {};
        if (::fstatat(fd_, file.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0)
            return {.problem = systemProblem(errno)};
        if (!S_ISLNK(entry.st_mode)) return {.problem = notAFile(entry.st_mode)};
        if (auto problem = notALinkToAFile(fd_, file)) return {.problem = std::move(*problem)};
        opened.fd = ::openat(fd_, file.c_str(), kReadFlags);
    }
    if (opened.fd < 0) return {.problem = systemProblem(errno)};
    return readOpenFile(opened.fd, lockWait_);
}

std::optional<FileIdentity> DiskFolder::identity(std::string_view name) {
    struct stat entry {};
    if (::fstatat(fd_, std::string(name).c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    return identityOf(entry);
}

std::vector<const SourceFile*> GameDirectory::filesUnder(std::string_view name, Folder& folder) const {
    std::vector<const SourceFile*> under;
    const auto standing = folder.identity(name);
    if (!standing) return under;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const SourceFile& file = files[i];
        const bool folded =
            language::sameWord(file.name, name) && (!listed(names, name) || !listed(names, file.name));
        if (identities[i] == *standing || folded) under.push_back(&file);
    }
    return under;
}

GameDirectory readGameDirectory(Folder& folder) {
    std::string failure;
    auto names = folder.names(failure);
    if (!names) return {.failure = failure};
    return readGameDirectory(folder, std::move(*names));
}

GameDirectory readGameDirectory(Folder& folder, std::vector<std::string> names) {
    GameDirectory read;
    read.names = std::move(names);
    for (const std::string& name : read.names) {
        if (classifyFileName(name)) {
            readObjectFile(folder, name, read);
        } else if (const auto folded = foldedTitleName(name, read.names);
                   folded && folder.identity(*folded)) {
            readObjectFile(folder, *folded, read);
        }
    }
    return read;
}

}  // namespace gather
