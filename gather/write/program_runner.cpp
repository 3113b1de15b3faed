#include "gather/write/program_runner.hpp"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "gather/interruption.hpp"

extern char** environ;

namespace gather {
namespace {

namespace fs = std::filesystem;

bool isExecutableFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

// In the child, between fork and exec, where only system calls may be made: a process group of its own,
// so that it is ended with all it starts; ended when gather ends, however it does (a SIGKILL too); at most
// its time limit of processor time, it and each program it starts, should gather no longer be there to
// end them; its standard input and output; then the program. Its error goes back through `failed`.
[[noreturn]] void becomeProgram(const std::filesystem::path& program, char* const* argv, pid_t parent,
                                const ProgramStreams& streams, int input, int failed) {
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(127);
    if (streams.timeLimit.count() > 0) {
        const auto seconds = static_cast<rlim_t>((streams.timeLimit.count() + 999) / 1000);
        const rlimit processor{.rlim_cur = seconds, .rlim_max = seconds + 1};
        ::setrlimit(RLIMIT_CPU, &processor);
    }
    ::dup2(input, STDIN_FILENO);
    if (streams.output >= 0) ::dup2(streams.output, STDOUT_FILENO);
    ::execve(program.c_str(), argv, environ);
    const int error = errno;
    [[maybe_unused]] const ssize_t told = ::write(failed, &error, sizeof error);
    ::_exit(127);
}

std::string seconds(std::chrono::milliseconds time) {
    const auto tenths = (time.count() + 50) / 100;
    const std::string whole = std::to_string(tenths / 10);
    const std::string shown = tenths % 10 == 0 ? whole : whole + "." + std::to_string(tenths % 10);
    return shown + (tenths == 10 ? " second" : " seconds");
}

// Waits for the child to end, within the time limit when there is one: its wait status, or nothing once
// the limit is past or gather is interrupted (the child and its group are then ended) or the wait fails
// (`failure` says why).
std::optional<int> waitFor(pid_t child, std::chrono::milliseconds limit, std::string& failure) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + limit;
    int status = 0;
    for (;;) {
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child) return status;
        if (ended < 0 && errno != EINTR) {
            failure = std::string("it could not be waited for: ") + std::strerror(errno);
            return std::nullopt;
        }
        const bool late = limit.count() > 0 && Clock::now() >= deadline;
        if (ended == 0 && (late || interruption() != 0)) {
            ::kill(-child, SIGKILL);
            while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            failure = late ? "it took longer than " + seconds(limit) + ", and was ended"
                           : "it was ended, since gather was interrupted";
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

std::string environmentSearchPath() {
    if (const char* path = std::getenv("PATH")) return path;
    const std::size_t size = ::confstr(_CS_PATH, nullptr, 0);
    std::string path(size, '\0');
    ::confstr(_CS_PATH, path.data(), size);
    path.resize(size == 0 ? 0 : size - 1);
    return path;
}

std::optional<fs::path> findProgram(std::string_view name, std::string_view searchPath) {
    for (;;) {
        const std::size_t colon = searchPath.find(':');
        const std::string_view folder = searchPath.substr(0, colon);
        const fs::path candidate = fs::path(folder.empty() ? "." : std::string(folder)) / std::string(name);
        if (isExecutableFile(candidate)) return candidate;
        if (colon == std::string_view::npos) return std::nullopt;
        searchPath.remove_prefix(colon + 1);
    }
}

std::optional<std::string> runProgram(const fs::path& program, const std::vector<std::string>& arguments,
                                      const ProgramStreams& streams) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int input = streams.input < 0 ? ::open("/dev/null", O_RDONLY | O_CLOEXEC) : streams.input;
    int told[2];
    if (input < 0 || ::pipe2(told, O_CLOEXEC) != 0) {
        const int error = errno;
        if (streams.input < 0 && input >= 0) ::close(input);
        return std::string("it could not be started: ") + std::strerror(error);
    }
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child == 0) becomeProgram(program, argv.data(), parent, streams, input, told[1]);
    const int forkError = errno;
    if (streams.input < 0) ::close(input);
    ::close(told[1]);
    // The child's error of exec, if it could not become the program; nothing once it did, by which time it
    // is in its own group.
    int error = 0;
    ssize_t got = 0;
    while (child > 0 && (got = ::read(told[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(told[0]);
    if (child < 0) return std::string("it could not be started: ") + std::strerror(forkError);
    std::string waitFailure;
    const auto status = waitFor(child, streams.timeLimit, waitFailure);
    if (got == sizeof error) return std::string("it could not be started: ") + std::strerror(error);
    if (!status) return waitFailure;
    if (WIFEXITED(*status)) {
        if (WEXITSTATUS(*status) == 0) return std::nullopt;
        return "it ended with status " + std::to_string(WEXITSTATUS(*status));
    }
    return "it was ended by signal " + std::to_string(WTERMSIG(*status)) + " (" +
           ::strsignal(WTERMSIG(*status)) + ")";
}

}  // namespace gather
