#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "gather/program_runner.hpp"

namespace gather {

/// Exit statuses of the gather program.
inline constexpr int kClean = 0;     ///< no error found (warnings and notes may be, but not with --strict)
inline constexpr int kErrors = 1;    ///< errors (with --strict, warnings) found, or files not read or written
inline constexpr int kBadUsage = 2;  ///< an option it does not know, or one without its directory

/// The gather program: reads the object files of a directory (the current one unless an option names
/// another), reports its findings to `out`, and unless there is an error (with --strict, a warning) or
/// --check writes the four game files there; with --map the map too, drawn by Graphviz's dot when one is
/// in the folders of `searchPath` (read as PATH). Problems with the command line go to `err`. Returns the
/// exit status. `program` is the name it was started by, for the usage and version lines (agt-gather once
/// installed).
int runGather(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err,
              const std::string& searchPath = environmentSearchPath(), std::string_view program = "gather");

}  // namespace gather
