/*
 * Turns the arguments a program was started with into either an exit code, with its text already
 * written, or nothing, which lets the program go on. The name shown in the messages comes from
 * startedAs, with its folder cut off, so help, version and errors speak of the command as it was
 * started. Neither function keeps any state.
 */
#include "kit/command_line.hpp"

#include <algorithm>
#include <string>

namespace kit {
namespace {

constexpr int kDone = 0;
constexpr int kBadUsage = 2;

// What every full-screen program's help ends with.
constexpr std::string_view kTerminalAndOptions = R"(
The terminal: at least 80 columns by 24 lines (at 24 lines it shows 24 of the
25, always the cursor's), of a type that TERM names and terminfo knows and
that can move its cursor; a UTF-8 locale shows every character as meant.
Ctrl-C is Ctrl-Break: it ends the program at once.

Options:
  --help     show this text
  --version  show the version
)";

}  // namespace

std::string_view startedAs(std::span<const char* const> arguments, std::string_view fallback) {
    if (arguments.empty() || arguments.front() == nullptr) return fallback;
    const std::string_view path = arguments.front();
    // With no slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is kept;
    // "/usr/bin/designer" gives "designer".
    const std::string_view name = path.substr(path.find_last_of('/') + 1);
    return name.empty() ? fallback : name;
}

std::optional<int> answerCommandLine(const ProgramDescription& program,
                                     std::span<const char* const> arguments, std::ostream& out,
                                     std::ostream& err) {
    // An empty argv counts as no arguments too, and this test keeps subspan(1) below within range.
    if (arguments.size() <= 1) return std::nullopt;
    const std::string_view name = startedAs(arguments, program.name);
    const auto options = arguments.subspan(1);
    // Unknown arguments are looked for first, so "--help x" writes the usage to err and gives 2,
    // with no help shown.
    const auto unknown = std::ranges::find_if(
        options, [](std::string_view argument) { return argument != "--help" && argument != "--version"; });
    if (unknown != options.end()) {
        const std::string_view argument = *unknown;
        err << name << ": " << (argument.starts_with('-') ? "unknown option '" : "unexpected argument '")
            << argument << "'\nUsage: " << name << " [--help | --version]\nTry '" << name
            << " --help' for more information.\n";
        return kBadUsage;
    }
    // --help wins over --version in either order.
    if (std::ranges::find(options, std::string_view("--help")) != options.end()) {
        out << "Usage: " << name << "\n       " << name << " --help | --version\n\n"
            << program.help << kTerminalAndOptions;
    } else {
        out << name << " (agt-designer) " << DESIGNER_VERSION << '\n';
    }
    return kDone;
}

}  // namespace kit
