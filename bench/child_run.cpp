#include "bench/child_run.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace bench {

namespace {

double milliseconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

// The most memory the stopped process has held, from its status: VmHWM, in kilobytes.
long highWaterKilobytes(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string field;
    while (status >> field) {
        if (field == "VmHWM:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
    }
    return 0;
}

[[noreturn]] void becomeProgram(const std::string& program, const std::vector<std::string>& arguments,
                                const std::filesystem::path& folder) {
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const int null = ::open("/dev/null", O_RDWR);
    if (null < 0 || ::chdir(folder.c_str()) != 0) ::_exit(127);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) ::dup2(null, stream);
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
}

}  // namespace

// The child is traced only to be stopped as it exits, while its memory is still there to be read: the
// kernel's own count for a reaped child (ru_maxrss) includes the memory of the process it was forked from.
std::optional<RunCost> runCost(const std::string& program, const std::vector<std::string>& arguments,
                               const std::filesystem::path& folder) {
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) becomeProgram(program, arguments, folder);
    long peak = 0;
    int status = 0;
    rusage usage{};
    for (;;) {
        if (::wait4(child, &status, 0, &usage) != child) return std::nullopt;
        if (!WIFSTOPPED(status)) break;
        int signal = 0;
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
            peak = highWaterKilobytes(child);
        } else if (WSTOPSIG(status) == SIGTRAP) {
            ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACEEXIT);  // stopped at its exec
        } else {
            signal = WSTOPSIG(status);
        }
        ::ptrace(PTRACE_CONT, child, nullptr, signal);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return RunCost{.userMs = milliseconds(usage.ru_utime),
                   .kernelMs = milliseconds(usage.ru_stime),
                   .peakKilobytes = peak};
}

std::optional<RunCost> medianRunCost(const std::string& program, const std::vector<std::string>& arguments,
                                     const std::filesystem::path& folder, int runs) {
    std::vector<RunCost> costs;
    for (int run = 0; run < runs; ++run) {
        const auto cost = runCost(program, arguments, folder);
        if (!cost) return std::nullopt;
        costs.push_back(*cost);
    }
    double kernel = 0, total = 0;
    for (const RunCost& cost : costs) {
        kernel += cost.kernelMs;
        total += cost.cpuMs();
    }
    std::ranges::sort(costs, {}, &RunCost::cpuMs);
    RunCost median = costs[costs.size() / 2];
    // A run of a few milliseconds is split between user and kernel by the scheduler's ticks: the share
    // over all the runs is the kernel's share of the median one.
    const double cpu = median.cpuMs();
    median.kernelMs = total > 0 ? cpu * kernel / total : 0;
    median.userMs = cpu - median.kernelMs;
    return median;
}

}  // namespace bench
