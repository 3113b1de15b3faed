#pragma once

#include <chrono>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "gather/decide/outcome.hpp"
#include "gather/write/program_runner.hpp"

namespace gather {

/// What a run of gather takes from where it runs.
struct RunSettings {
    std::string searchPath = environmentSearchPath();  ///< read as PATH, to find Graphviz's dot
    /// The name it was started by, for every line it prints (agt-gather once installed).
    std::string_view program = "gather";
    std::chrono::milliseconds dotTimeLimit = std::chrono::seconds(30);  ///< dot is ended past it
    /// How long an object file that another program holds locked for writing is waited on.
    std::chrono::milliseconds lockWait = std::chrono::seconds(1);
};

/// The gather program: reads the object files of a directory (the current one unless an option names
/// another), reports its findings to `out`, and unless there is an error (with --strict, a warning) or
/// --check writes the four game files there as one set; with --map the map too, drawn by Graphviz's dot
/// when one is on the search path. Problems with the command line go to `err`. Returns the exit status.
int runGather(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
              const RunSettings& settings = {});

}  // namespace gather
