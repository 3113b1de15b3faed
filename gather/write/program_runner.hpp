#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gather {

/// The folders that the environment's PATH lists, or the system's default search path when PATH is not
/// set.
std::string environmentSearchPath();

/// The program that a command of that name starts: the first executable file of that name in the folders
/// of `searchPath`, read as PATH is (folders between colons, an empty one the current folder). Nothing
/// when no folder holds one.
std::optional<std::filesystem::path> findProgram(std::string_view name, std::string_view searchPath);

/// Where a program run by `runProgram` reads and writes, and how long it may take.
struct ProgramStreams {
    int input = -1;   ///< its standard input; -1 for /dev/null
    int output = -1;  ///< its standard output; -1 for this process's own
    /// Past this it is ended, with every process it started; zero for no limit.
    std::chrono::milliseconds timeLimit{0};
};

/// Runs `program` with `arguments` (the first is the name it is given) without a shell, in a process
/// group of its own, its errors those of this process, and waits for it to end; when SIGINT, SIGTERM or
/// SIGHUP is caught meanwhile (see InterruptionCatcher), it is ended at once, with every process it
/// started. Nothing when it ended with
/// status 0; otherwise what went wrong: "it ended with status 1", "it was ended by signal 9", "it took
/// longer than 30 seconds, and was ended", "it could not be started: ...".
std::optional<std::string> runProgram(const std::filesystem::path& program,
                                      const std::vector<std::string>& arguments,
                                      const ProgramStreams& streams = {});

}  // namespace gather
