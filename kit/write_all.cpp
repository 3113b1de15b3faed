/*
 * Repeats write(2) until the bytes are out or an error other than an interruption stops it; a
 * short write moves the start on.
 */
#include "kit/write_all.hpp"

#include <unistd.h>

#include <cerrno>

namespace kit {

WriteResult writeAll(int fd, std::string_view bytes) {
    WriteResult result;
    while (result.written < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + result.written, bytes.size() - result.written);
        if (written < 0) {
            // Nothing was written, so the same range is tried again.
            if (errno == EINTR) continue;
            result.error = errno;
            return result;
        }
        result.written += static_cast<std::size_t>(written);
    }
    return result;
}

}  // namespace kit
