#include "kit/file_system.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "kit/cp437.hpp"

namespace kit {
namespace {

// Names are typed in code page 437; the file system holds UTF-8, so a name shows as it was typed.
std::string systemName(std::string_view name) { return utf8FromTypedCp437(name); }

class PosixFileSink final : public FileSink {
public:
    explicit PosixFileSink(int fd) : fd_(fd) {}
    ~PosixFileSink() override {
        if (fd_ >= 0) ::close(fd_);
    }

    int write(std::string_view bytes) override {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t written = ::write(fd_, bytes.data() + done, bytes.size() - done);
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

    int close() override {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    // A full disk can take a line in part: the part is cut off again, so that a file stopped by a failed
    // write ends with the last whole line before it.
    void takeBack(std::size_t bytes) {
        if (bytes == 0) return;
        const off_t lineStart = ::lseek(fd_, -static_cast<off_t>(bytes), SEEK_CUR);
        if (lineStart < 0) return;
        [[maybe_unused]] const int cut = ::ftruncate(fd_, lineStart);
    }

    int fd_;
};

}  // namespace

FileSystem::Created PosixFileSystem::create(std::string_view name) {
    const std::string path = systemName(name);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) return {nullptr, path.empty() ? ENOENT : errno};
    return {std::make_unique<PosixFileSink>(fd), 0};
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
    struct stat target {}, current {};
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
