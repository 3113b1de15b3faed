#pragma once

#include <cstddef>
#include <string_view>

namespace kit {

/// How a writeAll went: 0 or the error number of the write that failed, and the bytes written before it.
struct WriteResult {
    int error = 0;
    std::size_t written = 0;
};

/// Writes all of `bytes` to the descriptor, write after write, again when a signal cut one short. Calls
/// nothing but write(2), so that a signal handler may call it too.
WriteResult writeAll(int fd, std::string_view bytes);

}  // namespace kit
