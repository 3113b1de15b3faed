#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace differential {

/// How a program that was run ended, and what it printed on its standard output and error, together.
struct ProgramRun {
    bool started = false;
    int status = -1;  ///< its exit status; -1 when a signal ended it or it did not start
    int signal = 0;   ///< the signal that ended it, 0 for none
    bool timedOut = false;
    std::string output = {};
};

/// Runs `program` with `arguments` in `folder`, `input` on its standard input; ends it (and all it
/// started) with SIGKILL once `limit` has passed. The caller ignores SIGPIPE (a program may leave its
/// input unread).
ProgramRun runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& folder, std::chrono::milliseconds limit,
                      const std::string& input = {});

}  // namespace differential
