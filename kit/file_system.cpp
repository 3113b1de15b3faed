#include "kit/file_system.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "kit/cp437.hpp"
#include "kit/numbered_copies.hpp"
#include "kit/write_all.hpp"

namespace kit {
namespace {

// Names are typed in code page 437; the file system holds UTF-8, so a name shows as it was typed.
std::string systemName(std::string_view name) {
    return utf8FromTypedCp437(name);
}

// Every object file is one of the current directory: a folder or a NUL in its name would put it elsewhere.
bool leavesTheFolder(std::string_view name) {
    return name.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos;
}

// A descriptor closed when it goes.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    /// Closes it now: 0 or the error number.
    int close() {
        const int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

class PosixFileSink final : public FileSink {
  public:
    explicit PosixFileSink(int fd) : fd_(fd) {}

    int write(std::string_view bytes) override {
        const WriteResult result = writeAll(fd_.get(), bytes);
        if (result.error != 0) takeBack(result.written);
        return result.error;
    }

    int close() override { return fd_.close(); }

  private:
    // A full disk can take a line in part: the part is cut off again, so that a file stopped by a failed
    // write ends with the last whole line before it.
    void takeBack(std::size_t bytes) {
        if (bytes == 0) return;
        const off_t lineStart = ::lseek(fd_.get(), -static_cast<off_t>(bytes), SEEK_CUR);
        if (lineStart < 0) return;
        [[maybe_unused]] const int cut = ::ftruncate(fd_.get(), lineStart);
    }

    Descriptor fd_;
};

// Copies what is left to read of `from` to `to`: 0 or the error number of the read or write that failed.
int copyBytes(int from, int to) {
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got == 0) return 0;
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (const int error = writeAll(to, {buffer, static_cast<std::size_t>(got)}).error) return error;
    }
}

// What the current directory holds of the numbered copies of the file `name`: the highest number (empty
// when there is none), the temporaries of copies that were never finished, and the error of a directory
// that cannot be read.
struct Copies {
    std::string highest;
    std::vector<std::string> temporaries;
    int error = 0;
};

Copies copiesOf(const std::string& name) {
    Copies copies;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(".", error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string candidate = entry->path().filename().string();
        const std::string_view number = numberOfCopy(candidate, name);
        if (copyNumberBelow(copies.highest, number)) copies.highest = number;
        if (isCopyTemporary(candidate, name)) copies.temporaries.push_back(candidate);
    }
    copies.error = error.value();
    return copies;
}

// Renames `from` to `to` unless `to` is there: 0 or the error number, EEXIST when it is there. Where the
// file system cannot tell, it renames over it; the lock on the file keeps the other programs away.
int renameWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Renames `from` to the first numbered copy of the file `name` from `number` on that is not there: 0 or
// the error number.
int placeCopy(const std::string& from, const std::string& name, std::string number) {
    for (;; number = copyNumberAfter(number)) {
        const int error = renameWithoutReplacing(from, numberedCopyName(name, number));
        if (error != EEXIST) return error;
    }
}

// Copies the file `name` with the file's permissions to its numbered copy one above the highest: written
// whole and to the disk under a name of its own first (made exclusively, so never through a link), then
// renamed to a number that no file has, so that a numbered copy is never a part of a file and never takes
// another's place. 0 or the error number; on failure the copies stay as they were.
int keepNumberedCopy(const std::string& name, mode_t mode) {
    const Copies copies = copiesOf(name);
    if (copies.error != 0) return copies.error;
    // Copies are made only under the file's lock, which this create holds: a temporary found now was left
    // by a create stopped half way (a kill), and the file it was copying is still whole.
    for (const std::string& temporary : copies.temporaries) ::unlink(temporary.c_str());
    const std::string number = copyNumberAfter(copies.highest);
    // Read through a name of its own, never through a link, and without waiting should the name no
    // longer be a regular file.
    const Descriptor source(::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (source.get() < 0) return errno;
    std::string partPath = numberedCopyName(name, number) + "XXXXXX";
    Descriptor part(::mkostemp(partPath.data(), O_CLOEXEC));
    if (part.get() < 0) return errno;
    int error = copyBytes(source.get(), part.get());
    if (error == 0 && ::fchmod(part.get(), mode & 0777) != 0) error = errno;
    if (error == 0 && ::fsync(part.get()) != 0) error = errno;
    if (const int closed = part.close(); error == 0) error = closed;
    if (error == 0) error = placeCopy(partPath, name, number);
    if (error != 0) ::unlink(partPath.c_str());
    return error;
}

// Keeps the symbolic link at the name as the file's next numbered copy: the link itself, pointing where it
// did, so that nothing the author made is lost and whatever it points to is neither read nor written.
// 0 or the error number.
int keepLinkAsCopy(const std::string& name) {
    const Copies copies = copiesOf(name);
    if (copies.error != 0) return copies.error;
    struct stat link {};
    // Another program on the same name may have moved it meanwhile: then there is nothing left to do.
    if (::lstat(name.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return 0;
    return placeCopy(name, name, copyNumberAfter(copies.highest));
}

struct Opened {
    int fd = -1;
    int error = 0;
};

// Opens the file for writing, made when it is not there: without waiting, since a FIFO with no reader
// would wait for one (where even Ctrl-C is not read), and without emptying it, since a file that holds
// something is emptied only once its copy is kept. A symbolic link at the name is never followed: it is
// kept as a numbered copy, and the file is made in its place. A link in its place again at once (another
// program's doing) is given up after a few tries.
Opened openForWriting(const std::string& name) {
    for (int tries = 0; tries < 3; ++tries) {
        const int fd =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
        if (fd >= 0) return {.fd = fd};
        // ENXIO comes only from a FIFO with no reader, a socket or a device that is not there.
        if (errno == ENXIO) return {.error = kNotARegularFile};
        if (errno != ELOOP) return {.error = errno};
        if (const int error = keepLinkAsCopy(name)) return {.error = error};
    }
    return {.error = ELOOP};
}

// False when another program holds the file's lock. A file system that keeps no locks writes unlocked.
bool lock(int fd) {
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

// Gives the name a file of its own in place of one that other names share (a hard link), so that only
// this folder's file changes and the other names keep the old one whole: with the old one's permissions,
// and locked before anything is written to it.
FileSystem::Created fileOfItsOwn(const std::string& name, mode_t mode) {
    if (::unlink(name.c_str()) != 0) return {nullptr, errno};
    const int fd =
        ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    // A second program that took the name meanwhile has the file now.
    if (fd < 0) return {nullptr, errno == EEXIST ? EWOULDBLOCK : errno};
    auto sink = std::make_unique<PosixFileSink>(fd);
    if (!lock(fd)) return {nullptr, EWOULDBLOCK};
    if (::fchmod(fd, mode & 0777) != 0) return {nullptr, errno};
    return {std::move(sink), 0};
}

}  // namespace

FileSystem::Created PosixFileSystem::create(std::string_view name) {
    if (leavesTheFolder(name)) return {nullptr, EINVAL};
    const std::string path = systemName(name);
    if (path.empty()) return {nullptr, ENOENT};
    const Opened opened = openForWriting(path);
    if (opened.fd < 0) return {nullptr, opened.error};
    auto sink = std::make_unique<PosixFileSink>(opened.fd);
    // The lock comes first: a second program on the file stops before it reads or changes anything.
    if (!lock(opened.fd)) return {nullptr, EWOULDBLOCK};
    struct stat old {};
    if (::fstat(opened.fd, &old) != 0) return {nullptr, errno};
    if (!S_ISREG(old.st_mode)) return {nullptr, kNotARegularFile};
    const int flags = ::fcntl(opened.fd, F_GETFL);
    if (flags < 0 || ::fcntl(opened.fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return {nullptr, errno};
    if (old.st_size > 0) {
        if (const int error = keepNumberedCopy(path, old.st_mode)) return {nullptr, error};
    }
    if (old.st_nlink > 1) return fileOfItsOwn(path, old.st_mode);
    if (::ftruncate(opened.fd, 0) != 0) return {nullptr, errno};
    return {std::move(sink), 0};
}

FileSystem::Read PosixFileSystem::read(std::string_view name) {
    if (leavesTheFolder(name)) return {.bytes = std::nullopt, .error = EINVAL};
    const std::string path = systemName(name);
    if (path.empty()) return {.bytes = std::nullopt, .error = ENOENT};
    // Without waiting, since a FIFO with no writer would wait for one; a link at the name is not followed,
    // as a create does not follow it.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.get() < 0) return {.bytes = std::nullopt, .error = errno};
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return {.bytes = std::nullopt, .error = errno};
    if (S_ISDIR(status.st_mode)) return {.bytes = std::nullopt, .error = EISDIR};
    if (!S_ISREG(status.st_mode)) return {.bytes = std::nullopt, .error = kNotARegularFile};
    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got == 0) return {.bytes = std::move(bytes), .error = 0};
        if (got < 0 && errno != EINTR) return {.bytes = std::nullopt, .error = errno};
        if (got > 0) bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

std::int64_t PosixFileSystem::freeSpace() {
    struct statvfs fs {};
    if (::statvfs(".", &fs) != 0) return -1;
    return static_cast<std::int64_t>(fs.f_bavail) * static_cast<std::int64_t>(fs.f_frsize);
}

std::string PosixFileSystem::currentDirectory() {
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer) == nullptr) return {};
    return cp437FromUtf8(buffer);
}

bool PosixFileSystem::makeDirectory(std::string_view name) {
    return !name.empty() && ::mkdir(systemName(name).c_str(), 0777) == 0;
}

bool PosixFileSystem::removeDirectory(std::string_view name) {
    if (name.empty()) return false;
    const std::string path = systemName(name);
    // The current directory cannot be removed, whatever name it is given.
    struct stat target {};
    struct stat current {};
    if (::stat(path.c_str(), &target) == 0 && ::stat(".", &current) == 0 && target.st_dev == current.st_dev &&
        target.st_ino == current.st_ino) {
        return false;
    }
    return ::rmdir(path.c_str()) == 0;
}

bool PosixFileSystem::changeDirectory(std::string_view name) {
    return name.empty() || ::chdir(systemName(name).c_str()) == 0;
}

}  // namespace kit
