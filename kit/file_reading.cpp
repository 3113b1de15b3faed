#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "kit/cp437.hpp"
#include "kit/file_system.hpp"

namespace kit {
namespace {

// The file's bytes from its descriptor: 0 or the error number of the read that failed.
int readAll(int fd, std::string& bytes) {
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) return 0;
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace

FileSystem::Read PosixFileSystem::read(std::string_view name) {
    const std::string path = utf8FromTypedCp437(name);
    if (path.empty()) return {.bytes = std::nullopt, .error = ENOENT};
    // Without waiting: a FIFO with no writer would wait for one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return {.bytes = std::nullopt, .error = errno};
    struct stat file {};
    int error = ::fstat(fd, &file) != 0 ? errno : S_ISDIR(file.st_mode) ? EISDIR : 0;
    if (error == 0 && !S_ISREG(file.st_mode)) error = kNotARegularFile;
    std::string bytes;
    if (error == 0) error = readAll(fd, bytes);
    ::close(fd);
    if (error != 0) return {.bytes = std::nullopt, .error = error};
    return {.bytes = std::move(bytes), .error = 0};
}

}  // namespace kit
