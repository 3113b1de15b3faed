/*
 * Parses the command line, and writes the usage and the help, from one table of rows, so that a
 * new option needs a row and a member of Options. A row points at the member it sets: `flag` when
 * its `value` is empty, `text` otherwise. The parser follows that pointer without testing it, so a
 * row must fill the one that fits its `value`. Usage and help build their labels from the same
 * rows, in table order.
 */
#include "gather/cli/options.hpp"

#include <algorithm>

#include "language/words.hpp"

namespace gather {
namespace {

// clang-format off
constexpr OptionRow kOptionRows[] = {
    {.longName = "--check",
     .help = "check only: write no game files (--map still writes the map)",
     .flag = &Options::check},
    {.longName = "--strict",
     .help = "warnings count as errors: with one, nothing is written and the exit status is 1",
     .flag = &Options::strict},
    {.longName = "--map",
     .help = "also write the map: map.dot, and map.svg when Graphviz's dot is installed",
     .flag = &Options::map},
    {.longName = "--no-agx",
     .help = "write no GAME.AGX, only the four source files, for an AGT compiler of your own",
     .flag = &Options::noAgx},
    {.shortName = "-C", .longName = "--directory", .value = "DIRECTORY",
     .help = "the game's directory",
     .text = &Options::directory},
    {.longName = "--dump-agx", .value = "FILE",
     .help = "show every block and field of the AGX game file FILE, its texts and tokens decoded, and "
             "write nothing",
     .alone = true, .text = &Options::dumpAgx},
    {.longName = "--help", .help = "show this text", .alone = true, .flag = &Options::help},
    {.longName = "--version", .help = "show the version", .alone = true, .flag = &Options::version},
};
// clang-format on

constexpr std::size_t kHelpColumn = 29;
// Counts the indent too: with the text starting at column 29, 49 characters are left for words.
constexpr std::size_t kHelpWidth = 78;

// Takes the short or the long name, without any "=value", which the parser cuts off first.
const OptionRow* rowNamed(std::string_view name) {
    const auto found = std::ranges::find_if(
        kOptionRows, [&](const OptionRow& row) { return name == row.longName || name == row.shortName; });
    // The pointer is into the constant table, so it stays good for the whole run.
    return found == std::end(kOptionRows) ? nullptr : &*found;
}

// "-C DIRECTORY | --directory=DIRECTORY" in the usage, "-C DIRECTORY, --directory=DIRECTORY" in the help.
std::string label(const OptionRow& row, std::string_view separator) {
    const std::string value(row.value);
    std::string text;
    // A row without a short name leaves the text empty here, and so gets no separator before its
    // long name.
    if (!row.shortName.empty()) text = std::string(row.shortName) + (value.empty() ? "" : " " + value);
    if (!text.empty()) text += separator;
    return text + std::string(row.longName) + (value.empty() ? "" : "=" + value);
}

// The words of the text in lines that start at `column` and end by `width`, the first line after `first`.
std::string wrapped(std::string_view text, std::string first, std::size_t column, std::size_t width) {
    std::string result;
    std::string line = std::move(first);
    // A label that reaches the column gets a line to itself: "  -C DIRECTORY,
    // --directory=DIRECTORY" has 37 characters, past 29, so its help starts on the next line. "
    // --dump-agx=FILE" has 17 and is padded instead.
    if (line.size() >= column) {
        result = line + "\n";
        line.clear();
    }
    line.resize(column, ' ');
    std::string_view separator;
    for (const std::string_view word : language::wordsOf(text)) {
        // The separator is empty before a line's first word, so a word too long for the width is
        // still placed, and no line of mere blanks is put out. The 1 is the blank between the
        // words.
        if (!separator.empty() && line.size() + 1 + word.size() > width) {
            result += line + "\n";
            line = std::string(column, ' ');
            separator = {};
        }
        line += std::string(separator) + std::string(word);
        separator = " ";
    }
    return result + line + "\n";
}

}  // namespace

std::span<const OptionRow> optionRows() {
    return kOptionRows;
}

// `problem` is written just before nothing is returned, and is left alone on success. An option
// given twice keeps its last value.
std::optional<Options> parseOptions(std::span<const std::string_view> arguments, std::string& problem) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        std::optional<std::string_view> attached;  // the value of --directory=DIRECTORY
        // The first '=' splits, so "--directory=a=b" gives the value "a=b". A short option is not
        // split: "-C=games" is looked up whole and is unknown.
        if (const auto equals = argument.find('='); argument.starts_with("--") && equals != argument.npos) {
            attached = argument.substr(equals + 1);
            argument = argument.substr(0, equals);
        }
        const OptionRow* row = rowNamed(argument);
        // The first bare word is the source; a second one falls through to the "unexpected
        // argument" below.
        if (row == nullptr && !argument.starts_with('-') && !options.source) {
            options.source = std::string(argument);
            continue;
        }
        // A switch given a value, as in "--check=yes", is refused here too, and quoted whole from
        // `arguments[i]` because `argument` has lost its end by now.
        if (row == nullptr || (attached && row->value.empty())) {
            problem = (arguments[i].starts_with('-') ? "unknown option '" : "unexpected argument '") +
                      std::string(arguments[i]) + "'";
            return std::nullopt;
        }
        if (row->value.empty()) {
            options.*(row->flag) = true;
            continue;
        }
        if (!attached && i + 1 == arguments.size()) {
            problem = "option " + std::string(argument) + " needs a " + language::lowerCase(row->value);
            return std::nullopt;
        }
        // The increment passes over the value, so that the loop does not read it as an option. It
        // is taken even when it begins with a dash: "-C --check" names the directory "--check".
        const std::string value(attached ? *attached : arguments[++i]);
        if (value.empty()) {
            problem = "the " + language::lowerCase(row->value) + "'s name is empty";
            return std::nullopt;
        }
        options.*(row->text) = value;
    }
    return options;
}

std::string usage(std::string_view program) {
    const std::string name(program);
    // Puts the second line's brackets under the first's: "Usage: " is seven characters wide, as
    // are the blanks here, and the name and one blank follow.
    const std::string indent = "       " + std::string(name.size() + 1, ' ');
    std::string switches;
    std::string values;
    std::string alone;
    for (const OptionRow& row : kOptionRows) {
        // `alone` is asked first, so that --dump-agx, which takes a value, goes to the line of its
        // own and not among the values.
        std::string& part = row.alone ? alone : row.value.empty() ? switches : values;
        if (row.alone) {
            part += (part.empty() ? "" : " | ") + label(row, "");
        } else {
            part += (part.empty() ? "[" : " [") + label(row, " | ") + "]";
        }
    }
    return "Usage: " + name + " " + switches + "\n" + indent + values + " [SOURCE]\n       " + name + " " +
           alone + "\n";
}

std::string optionsHelp() {
    std::string help = "Options:\n";
    for (const OptionRow& row : kOptionRows)
        help += wrapped(row.help, "  " + label(row, ", "), kHelpColumn, kHelpWidth);
    return help;
}

}  // namespace gather
