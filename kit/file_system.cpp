#include "kit/file_system.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <utility>

#include "kit/cp437.hpp"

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
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t written = ::write(fd_.get(), bytes.data() + done, bytes.size() - done);
            if (written < 0) {
                if (errno == EINTR) continue;
                const int error = errno;
                takeBack(done);
                return error;
            }
            done += static_cast<std::size_t>(written);
        }
        return 0;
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
        for (ssize_t done = 0; done < got;) {
            const ssize_t written = ::write(to, buffer + done, static_cast<std::size_t>(got - done));
            if (written < 0 && errno != EINTR) return errno;
            if (written > 0) done += written;
        }
    }
}

// Copies the file at `path` to path~ with the file's permissions: written whole and to the disk under a
// name of its own first, then renamed over an older copy, so that path~ is never a part of a file.
// 0 or the error number; on failure an older path~ stays as it was.
int keepCopy(const std::string& path, mode_t mode) {
    const Descriptor source(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (source.get() < 0) return errno;
    const std::string copyPath = path + "~";
    std::string partPath = copyPath + "XXXXXX";
    Descriptor part(::mkostemp(partPath.data(), O_CLOEXEC));
    if (part.get() < 0) return errno;
    int error = copyBytes(source.get(), part.get());
    if (error == 0 && ::fchmod(part.get(), mode & 0777) != 0) error = errno;
    if (error == 0 && ::fsync(part.get()) != 0) error = errno;
    if (const int closed = part.close(); error == 0) error = closed;
    if (error == 0 && ::rename(partPath.c_str(), copyPath.c_str()) != 0) error = errno;
    if (error != 0) ::unlink(partPath.c_str());
    return error;
}

}  // namespace

FileSystem::Created PosixFileSystem::create(std::string_view name) {
    const std::string path = systemName(name);
    // Opened without O_TRUNC: a file that holds something is emptied only once its copy is kept.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) return {nullptr, path.empty() ? ENOENT : errno};
    auto sink = std::make_unique<PosixFileSink>(fd);
    struct stat old {};
    if (::fstat(fd, &old) != 0) return {nullptr, errno};
    if (S_ISREG(old.st_mode) && old.st_size > 0) {
        if (const int error = keepCopy(path, old.st_mode)) return {nullptr, error};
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
