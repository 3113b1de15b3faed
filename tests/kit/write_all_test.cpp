/*
 * Checks writeAll on a pipe: once with a reader that keeps emptying it, once with no reader until
 * it is full.
 */
#include "kit/write_all.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

namespace {

struct Pipe {
    // The -1 marks an end that was not opened, so the destructor skips it.
    int ends[2] = {-1, -1};
    Pipe() { EXPECT_EQ(::pipe(ends), 0); }
    ~Pipe() {
        for (const int end : ends) {
            if (end >= 0) ::close(end);
        }
    }
    int reader() const { return ends[0]; }
    int writer() const { return ends[1]; }
};

TEST(WriteAll, WritesWhatTakesMoreThanOneWrite) {
    Pipe pipe;
    // More than a pipe holds: the writes go on as the reader empties it.
    const std::string bytes(4 * ::fcntl(pipe.writer(), F_GETPIPE_SZ) + 7, 'x');
    std::string read;
    std::thread reader([&] {
        char buffer[4096];
        ssize_t got = 0;
        // The loop stops at the byte count because the write end stays open: no end of file would
        // come, and another read would wait for ever.
        while (read.size() < bytes.size() && (got = ::read(pipe.reader(), buffer, sizeof buffer)) > 0) {
            read.append(buffer, static_cast<std::size_t>(got));
        }
    });
    const kit::WriteResult result = kit::writeAll(pipe.writer(), bytes);
    reader.join();
    EXPECT_EQ(result.error, 0);
    EXPECT_EQ(result.written, bytes.size());
    EXPECT_EQ(read, bytes);
}

TEST(WriteAll, AFailedWriteTellsItsErrorAndWhatWentBefore) {
    Pipe pipe;
    ::fcntl(pipe.writer(), F_SETFL, O_NONBLOCK);
    const auto holds = static_cast<std::size_t>(::fcntl(pipe.writer(), F_GETPIPE_SZ));
    // Nobody reads, so the pipe takes what it holds and the remaining 100 bytes meet EAGAIN.
    const kit::WriteResult result = kit::writeAll(pipe.writer(), std::string(holds + 100, 'x'));
    EXPECT_EQ(result.error, EAGAIN);
    EXPECT_EQ(result.written, holds);
}

}  // namespace
