#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

namespace kit {

/// What a full-screen program that takes no arguments tells of itself on its command line.
struct ProgramDescription {
    std::string_view name;  ///< its name in the build tree, used when it is started without one: "designer"
    /// What it does, for --help: below the usage lines and above what the terminal must be and the options;
    /// each line ended by a newline.
    std::string_view help;
};

/// The name a program was started by (argv's first, without its folder: agt-gather once installed), or
/// `fallback`, its name in the build tree, when argv gives none.
std::string_view startedAs(std::span<const char* const> arguments, std::string_view fallback);

/// Answers the command line `arguments` (argv, its first the name the program was started by) before the
/// program touches the terminal or a file: --help writes the usage and the help, --version the version, on
/// `out`, and both give 0; any other argument, alone or beside them, writes a short usage on `err` and
/// gives 2. Nothing when there is no argument: then the program runs.
std::optional<int> answerCommandLine(const ProgramDescription& program,
                                     std::span<const char* const> arguments, std::ostream& out,
                                     std::ostream& err);

}  // namespace kit
