#include "gather/program_runner.hpp"

#include <fcntl.h>
#include <spawn.h>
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
    // The error_code overload makes a missing path false instead of an exception. The test for a
    // regular file is needed because X_OK also succeeds on a folder that may be searched.
    return fs::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

/// The file actions of a child whose standard input and output are those given; freed with the object.
class FileActions {
  public:
    explicit FileActions(const ProgramStreams& streams) {
        ::posix_spawn_file_actions_init(&actions_);
        if (streams.input < 0) {
            ::posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        } else {
            ::posix_spawn_file_actions_adddup2(&actions_, streams.input, STDIN_FILENO);
        }
        if (streams.output >= 0) ::posix_spawn_file_actions_adddup2(&actions_, streams.output, STDOUT_FILENO);
    }
    ~FileActions() { ::posix_spawn_file_actions_destroy(&actions_); }
    // A copy would destroy the same actions twice.
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;

    const posix_spawn_file_actions_t* get() const { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_{};
};

/// Attributes that start the child in a process group of its own, so that it can be ended with all it
/// started; freed with the object.
class NewProcessGroup {
  public:
    NewProcessGroup() {
        ::posix_spawnattr_init(&attributes_);
        ::posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETPGROUP);
        ::posix_spawnattr_setpgroup(&attributes_, 0);
    }
    ~NewProcessGroup() { ::posix_spawnattr_destroy(&attributes_); }
    NewProcessGroup(const NewProcessGroup&) = delete;
    NewProcessGroup& operator=(const NewProcessGroup&) = delete;

    const posix_spawnattr_t* get() const { return &attributes_; }

  private:
    posix_spawnattr_t attributes_{};
};

std::string seconds(std::chrono::milliseconds time) {
    // Rounds to the nearest tenth: 1500 ms gives 15 tenths, "1.5 seconds"; 30000 ms gives 300, "30
    // seconds". Exactly 10 tenths takes the singular.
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
    // confstr counts the terminating zero, which must not stay in the string. A size of 0 means no
    // value, and size - 1 would then wrap around.
    path.resize(size == 0 ? 0 : size - 1);
    return path;
}

std::optional<fs::path> findProgram(std::string_view name, std::string_view searchPath) {
    for (;;) {
        const std::size_t colon = searchPath.find(':');
        const std::string_view folder = searchPath.substr(0, colon);
        const fs::path candidate = fs::path(folder.empty() ? "." : std::string(folder)) / std::string(name);
        if (isExecutableFile(candidate)) return candidate;
        // Checked after the candidate, so that the last folder is tried too: ":/bin" tries the
        // current folder, then /bin, then gives up.
        if (colon == std::string_view::npos) return std::nullopt;
        searchPath.remove_prefix(colon + 1);
    }
}

std::optional<std::string> runProgram(const fs::path& program, const std::vector<std::string>& arguments,
                                      const ProgramStreams& streams) {
    std::vector<char*> argv;
    // The pointers borrow the strings of `arguments`, which must stay unchanged until the child is
    // started. The array ends with a null pointer, as posix_spawn requires.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const FileActions actions(streams);
    const NewProcessGroup group;
    pid_t child = 0;
    const int failure =
        ::posix_spawn(&child, program.c_str(), actions.get(), group.get(), argv.data(), environ);
    // posix_spawn returns the error number itself, so errno is not read here.
    if (failure != 0) return std::string("it could not be started: ") + std::strerror(failure);
    std::string waitFailure;
    const auto status = waitFor(child, streams.timeLimit, waitFailure);
    if (!status) return waitFailure;
    if (WIFEXITED(*status)) {
        if (WEXITSTATUS(*status) == 0) return std::nullopt;
        return "it ended with status " + std::to_string(WEXITSTATUS(*status));
    }
    // The wait does not ask for stopped children, so a child that did not exit was ended by a
    // signal.
    return "it was ended by signal " + std::to_string(WTERMSIG(*status)) + " (" +
           ::strsignal(WTERMSIG(*status)) + ")";
}

}  // namespace gather
