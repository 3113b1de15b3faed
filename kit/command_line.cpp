/*
 * Answers a program's --help, --version and wrong arguments on the streams passed in, and
 * otherwise tells the caller to go on. answerCommandLine first looks for an argument outside the
 * joined list of options and only then for --help and --version, so a wrong argument wins over
 * both. The program's own switches are merely accepted here; the caller asks for them afterwards
 * with hasOption.
 */
#include "kit/command_line.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace kit {
namespace {

constexpr int kDone = 0;
constexpr int kBadUsage = 2;

// What every full-screen program's help ends with, before its options.
constexpr std::string_view kTerminal = R"(
The terminal: at least 80 columns by 24 lines (at 24 lines it shows 24 of the
25, always the cursor's), of a type that TERM names and terminfo knows and
that can move its cursor; a UTF-8 locale shows every character as meant.
Ctrl-C is Ctrl-Break: it ends the program at once.

Options:
)";
constexpr ProgramOption kHelp{.name = "--help", .help = "show this text"};
constexpr ProgramOption kVersion{.name = "--version", .help = "show the version"};
// The width of an option's name in the help's list, the space after it included.
constexpr std::size_t kOptionWidth = 11;

// The program's options and then --help and --version, in the order of the help.
std::vector<ProgramOption> everyOption(const ProgramDescription& program) {
    std::vector<ProgramOption> options(program.options.begin(), program.options.end());
    options.push_back(kHelp);
    options.push_back(kVersion);
    return options;
}

// The usage's options of the program's own: " [--edit]".
std::string ownOptions(const ProgramDescription& program) {
    std::string text;
    // Each option brings its own leading space, so a program without options adds nothing after
    // its name.
    for (const ProgramOption& option : program.options) text += " [" + std::string(option.name) + "]";
    return text;
}

}  // namespace

std::string_view startedAs(std::span<const char* const> arguments, std::string_view fallback) {
    if (arguments.empty() || arguments.front() == nullptr) return fallback;
    const std::string_view path = arguments.front();
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole text is the
    // name. "/usr/bin/designer" gives "designer"; a path that ends in a slash leaves an empty name
    // and so the fallback.
    const std::string_view name = path.substr(path.find_last_of('/') + 1);
    return name.empty() ? fallback : name;
}

std::optional<int> answerCommandLine(const ProgramDescription& program,
                                     std::span<const char* const> arguments, std::ostream& out,
                                     std::ostream& err) {
    // The first argument is the program's own name. Leaving here also keeps subspan(1) below
    // within the span, as it needs at least one element.
    if (arguments.size() <= 1) return std::nullopt;
    const std::string_view name = startedAs(arguments, program.name);
    const std::vector<ProgramOption> known = everyOption(program);
    const auto options = arguments.subspan(1);
    // Taking the argument as a string_view makes the comparison one of text, not of pointers.
    const auto unknown = std::ranges::find_if(options, [&](std::string_view argument) {
        return std::ranges::none_of(known,
                                    [&](const ProgramOption& option) { return option.name == argument; });
    });
    if (unknown != options.end()) {
        const std::string_view argument = *unknown;
        std::string choices;
        for (const ProgramOption& option : known)
            choices += (choices.empty() ? "" : " | ") + std::string(option.name);
        err << name << ": " << (argument.starts_with('-') ? "unknown option '" : "unexpected argument '")
            << argument << "'\nUsage: " << name << " [" << choices << "]\nTry '" << name
            << " --help' for more information.\n";
        return kBadUsage;
    }
    // With both --help and --version given, the help is shown.
    if (hasOption(arguments, kHelp)) {
        out << "Usage: " << name << ownOptions(program) << "\n       " << name << " --help | --version\n\n"
            << program.help << kTerminal;
        for (const ProgramOption& option : known) {
            std::string label(option.name);
            // Pads the name to 11 characters: "--help" gets five spaces and "--version" two. A
            // longer name would be cut, so kOptionWidth must exceed the longest one.
            label.resize(kOptionWidth, ' ');
            out << "  " << label << option.help << '\n';
        }
    } else if (hasOption(arguments, kVersion)) {
        out << name << " (agt-designer) " << DESIGNER_VERSION << '\n';
    } else {
        return std::nullopt;
    }
    return kDone;
}

bool hasOption(std::span<const char* const> arguments, const ProgramOption& option) {
    // The minimum keeps the subspan valid when there are no arguments at all, not even a name.
    return std::ranges::any_of(arguments.subspan(std::min<std::size_t>(1, arguments.size())),
                               [&](std::string_view argument) { return argument == option.name; });
}

}  // namespace kit
