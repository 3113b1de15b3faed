#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// One run of another program, measured as the kernel counts it.
namespace bench {

/// What a run cost: processor time in the program and in the kernel, and the most memory it held.
struct RunCost {
    double userMs = 0;
    double kernelMs = 0;
    long peakKilobytes = 0;
    double cpuMs() const { return userMs + kernelMs; }
};

/// Runs `program` with `arguments` in `folder`, its output to /dev/null; its cost when it ended with 0,
/// else nothing.
std::optional<RunCost> runCost(const std::string& program, const std::vector<std::string>& arguments,
                               const std::filesystem::path& folder);

/// The run of the median processor time of `runs` runs, its peak that run's and its kernel time the
/// kernel's share of all the runs' time; nothing when one failed.
std::optional<RunCost> medianRunCost(const std::string& program, const std::vector<std::string>& arguments,
                                     const std::filesystem::path& folder, int runs);

}  // namespace bench
