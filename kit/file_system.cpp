#include "kit/file_system.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "kit/cp437.hpp"
#include "kit/write_all.hpp"

namespace kit {
namespace {

// Names are typed in code page 437; the file system holds UTF-8, so a name shows as it was typed.
std::string systemName(std::string_view name) {
    return utf8FromTypedCp437(name);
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

// The highest number of the numbered copies of the file at `path`, found beside it: 0 when there is
// none; `error` when its directory cannot be read.
struct HighestCopy {
    unsigned long long number = 0;
    int error = 0;
};
HighestCopy highestCopy(const std::string& path) {
    const std::filesystem::path file(path);
    const std::string name = file.filename().string();
    const std::filesystem::path directory = file.has_parent_path() ? file.parent_path() : ".";
    HighestCopy highest;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        highest.number = std::max(highest.number, numberOfCopy(entry->path().filename().string(), name));
    }
    highest.error = error.value();
    return highest;
}

// Renames `from` to `to` unless `to` is there: 0 or the error number, EEXIST when it is there. Where the
// file system cannot tell, it renames over it; the lock on the file keeps the other programs away.
int renameWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Renames the copy written at `partPath` to the first numbered copy of `path` from `number` on that is not
// there: 0 or the error number.
int placeCopy(const std::string& partPath, const std::string& path, unsigned long long number) {
    for (;; ++number) {
        const int error = renameWithoutReplacing(partPath, numberedCopyName(path, number));
        if (error != EEXIST) return error;
    }
}

// Copies the file at `path` with the file's permissions to its numbered copy one above the highest:
// written whole and to the disk under a name of its own first (made exclusively, so never through a
// link), then renamed to a number that no file has, so that a numbered copy is never a part of a file
// and never takes another's place. 0 or the error number; on failure the copies stay as they were.
int keepNumberedCopy(const std::string& path, mode_t mode) {
    const HighestCopy highest = highestCopy(path);
    if (highest.error != 0) return highest.error;
    // Read through a name of its own: without waiting, should the name no longer be a regular file.
    const Descriptor source(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (source.get() < 0) return errno;
    std::string partPath = numberedCopyName(path, highest.number + 1) + "XXXXXX";
    Descriptor part(::mkostemp(partPath.data(), O_CLOEXEC));
    if (part.get() < 0) return errno;
    int error = copyBytes(source.get(), part.get());
    if (error == 0 && ::fchmod(part.get(), mode & 0777) != 0) error = errno;
    if (error == 0 && ::fsync(part.get()) != 0) error = errno;
    if (const int closed = part.close(); error == 0) error = closed;
    if (error == 0) error = placeCopy(partPath, path, highest.number + 1);
    if (error != 0) ::unlink(partPath.c_str());
    return error;
}

}  // namespace

std::string numberedCopyName(std::string_view name, unsigned long long number) {
    return std::string(name) + ".~" + std::to_string(number) + "~";
}

unsigned long long numberOfCopy(std::string_view candidate, std::string_view name) {
    if (!candidate.starts_with(name)) return 0;
    candidate.remove_prefix(name.size());
    if (candidate.size() < 4 || !candidate.starts_with(".~") || !candidate.ends_with('~')) return 0;
    const std::string_view digits = candidate.substr(2, candidate.size() - 3);
    if (digits.front() == '0') return 0;
    unsigned long long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size() ? number : 0;
}

FileSystem::Created PosixFileSystem::create(std::string_view name) {
    const std::string path = systemName(name);
    // Opened without waiting, since a FIFO with no reader would wait for one (where even Ctrl-C is not
    // read), and without O_TRUNC: a file that holds something is emptied only once its copy is kept.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    // ENXIO comes only from a FIFO with no reader, a socket or a device that is not there.
    if (fd < 0) return {nullptr, path.empty() ? ENOENT : errno == ENXIO ? kNotARegularFile : errno};
    auto sink = std::make_unique<PosixFileSink>(fd);
    // The lock comes first: a second program on the file stops before it reads or changes anything.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return {nullptr, EWOULDBLOCK};
    struct stat old {};
    if (::fstat(fd, &old) != 0) return {nullptr, errno};
    if (!S_ISREG(old.st_mode)) return {nullptr, kNotARegularFile};
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return {nullptr, errno};
    if (old.st_size > 0) {
        if (const int error = keepNumberedCopy(path, old.st_mode)) return {nullptr, error};
        if (::ftruncate(fd, 0) != 0) return {nullptr, errno};
    }
    return {std::move(sink), 0};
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
