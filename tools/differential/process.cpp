/*
 * Runs one program until it ends or its time is up, and collects what it printed. runProgram opens
 * a temporary file for the output and a pipe for the input, then forks; the child redirects its
 * streams, enters the folder and calls execv. The parent writes the input, waits on a process
 * handle with the limit as timeout, kills the child's group if need be, and reads the file once
 * waitpid has returned.
 */
#include "tools/differential/process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace differential {
namespace {

// The output goes to a file, not a pipe, so that a program that prints much never waits on us.
int outputFile() {
    char name[] = "/tmp/agt-differential-output-XXXXXX";
    const int file = ::mkostemp(name, O_CLOEXEC);
    // An unlinked file lives until its last descriptor is closed, so nothing stays behind in /tmp.
    if (file >= 0) ::unlink(name);
    return file;
}

// The child's descriptors share their offset with this one, which therefore stands at the end of
// the output and must be set back first.
std::string readAll(int file) {
    std::string text = {};
    ::lseek(file, 0, SEEK_SET);
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(file, buffer, sizeof buffer);
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

}  // namespace

ProgramRun runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& folder, std::chrono::milliseconds limit,
                      const std::string& input) {
    ProgramRun run;
    const int output = outputFile();
    int inputPipe[2];
    if (output < 0 || ::pipe2(inputPipe, O_CLOEXEC) != 0) {
        if (output >= 0) ::close(output);
        return run;
    }
    // Built before the fork: other threads may hold the allocator's lock, which nobody would
    // release in the child. `argv` points into `words`, which must not change afterwards.
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = {};
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child == 0) {
        ::setpgid(0, 0);
        ::dup2(inputPipe[0], STDIN_FILENO);
        ::dup2(output, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(inputPipe[0]);
    if (child < 0) {
        ::close(inputPipe[1]);
        ::close(output);
        return run;
    }
    ::setpgid(child, child);
    run.started = true;
    // A program that reads no input closes the pipe: the write then fails, since SIGPIPE is ignored.
    if (!input.empty()) {
        [[maybe_unused]] const ssize_t written = ::write(inputPipe[1], input.data(), input.size());
    }
    ::close(inputPipe[1]);

    const int handle = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
    pollfd watched{.fd = handle, .events = POLLIN, .revents = 0};
    // poll gives 0 when the limit passes. The negative id kills the whole group; parent and child
    // both set it, so it exists whichever ran first.
    if (handle < 0 || ::poll(&watched, 1, static_cast<int>(limit.count())) == 0) {
        run.timedOut = handle >= 0;
        ::kill(-child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (handle >= 0) ::close(handle);
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    // After a timeout the signal is this function's own SIGKILL, so it is not reported as a crash.
    if (WIFSIGNALED(status) && !run.timedOut) run.signal = WTERMSIG(status);
    run.output = readAll(output);
    ::close(output);
    return run;
}

}  // namespace differential
