#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

namespace kit {

/// An option of a program's own beside --help and --version: a switch.
struct ProgramOption {
    std::string_view name;  ///< "--edit"
    std::string_view help;  ///< its line in --help after the name, a line of the options' list
};

/// What a full-screen program tells of itself on its command line.
struct ProgramDescription {
    std::string_view name;  ///< its name in the build tree, used when it is started without one: "designer"
    /// What it does, for --help: below the usage lines and above what the terminal must be and the options;
    /// each line ended by a newline.
    std::string_view help;
    /// Its own options, in the order of the help; none for a program that takes no arguments.
    std::span<const ProgramOption> options = {};
};

/// The name a program was started by (argv's first, without its folder: agt-gather once installed), or
/// `fallback`, its name in the build tree, when argv gives none.
std::string_view startedAs(std::span<const char* const> arguments, std::string_view fallback);

/// Answers the command line `arguments` (argv, its first the name the program was started by) before the
/// program touches the terminal or a file: --help writes the usage and the help, --version the version, on
/// `out`, and both give 0; an argument that is none of them nor one of the program's options, alone or
/// beside them, writes a short usage on `err` and gives 2. Nothing when there is no argument or only the
/// program's options: then the program runs.
std::optional<int> answerCommandLine(const ProgramDescription& program,
                                     std::span<const char* const> arguments, std::ostream& out,
                                     std::ostream& err);

/// True when the option is among the arguments (argv, its first the program's name).
bool hasOption(std::span<const char* const> arguments, const ProgramOption& option);

}  // namespace kit
