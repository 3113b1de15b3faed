#include "gather/read/game_directory.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "gather/shown_text.hpp"

namespace gather {
namespace {

namespace fs = std::filesystem;

// What stands under a name that is no regular file, as a finding says it; nothing for a regular file.
std::optional<std::string> notAFile(const fs::path& path) {
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0) {
        const int error = errno;
        std::error_code ignored;
        if (error == ELOOP) return "a symbolic link that leads round in a loop, to no file";
        if (error == ENOENT && fs::is_symlink(path, ignored)) {
            return "a symbolic link to " + gather::quoted(fs::read_symlink(path, ignored).string()) +
                   ", which does not exist";
        }
        return std::string("cannot read the file: ") + std::strerror(error);
    }
    if (S_ISREG(target.st_mode)) return std::nullopt;
    if (S_ISDIR(target.st_mode)) return "a directory, not a file";
    if (S_ISFIFO(target.st_mode)) return "a FIFO (a named pipe), not a file: gather does not wait on it";
    if (S_ISCHR(target.st_mode) || S_ISBLK(target.st_mode)) return "a device, not a file";
    return "not a file that can be read";
}

// A descriptor closed when it goes.
struct OpenFile {
    int fd;
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
};

// The bytes of the regular file at `path`, or why they cannot be read. Opened without waiting, so that a
// FIFO put in the file's place since it was looked at does not hold gather up (it reads as empty).
std::optional<std::string> readBytes(const fs::path& path, std::string& bytes) {
    const OpenFile file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) return std::string("cannot read the file: ") + std::strerror(errno);
    // An object file fits in one read of the buffer; a read that does not fill it has reached the end.
    static char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::string("cannot read the file: ") + std::strerror(errno);
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (static_cast<std::size_t>(got) < sizeof buffer) return std::nullopt;
    }
}

}  // namespace

GameDirectory readGameDirectory(const fs::path& directory) {
    GameDirectory read;
    std::error_code error;
    fs::directory_iterator entries(directory, error);
    if (error) {
        read.failure = error.message();
        return read;
    }
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        read.names.push_back(name);
        if (!classifyFileName(name)) continue;
        // A name that the directory lists as a regular file is opened at once; any other is looked at
        // first, so that no device is opened.
        std::error_code type;
        auto problem =
            entry.is_regular_file(type) && !entry.is_symlink(type) ? std::nullopt : notAFile(entry.path());
        std::string bytes;
        if (!problem) problem = readBytes(entry.path(), bytes);
        if (problem) {
            read.unread.push_back({.file = name, .message = std::move(*problem)});
        } else {
            read.files.push_back({.name = name, .bytes = std::move(bytes)});
        }
    }
    return read;
}

}  // namespace gather
