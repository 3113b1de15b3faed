#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace gather {

/// What the command line asks for.
struct Options {
    bool check = false;
    bool strict = false;
    bool map = false;
    bool noAgx = false;
    bool help = false;
    bool version = false;
    std::optional<std::string> directory = {};
    std::optional<std::string> dumpAgx = {};  ///< the AGX file to show
    std::optional<std::string> source = {};   ///< a game written as one source: NAME.AGT or NAME.DAT
};

/// One option of the command line, as the parser, the usage and the help all read it.
struct OptionRow {
    std::string_view shortName = {};  ///< "-C"; empty when it has none
    std::string_view longName = {};   ///< "--directory"
    std::string_view value = {};      ///< what it takes after it, "DIRECTORY"; empty for a switch
    std::string_view help = {};       ///< one paragraph, wrapped by the help
    bool alone = false;               ///< given on its own (--help): a usage line of its own
    bool Options::*flag = nullptr;    ///< what a switch sets
    std::optional<std::string> Options::*text = nullptr;  ///< what an option with a value sets
};

/// Every option, in the order of the help.
std::span<const OptionRow> optionRows();

/// The options, or the reason why they are bad ("unknown option '--chek'").
std::optional<Options> parseOptions(std::span<const std::string_view> arguments, std::string& problem);

/// The usage lines, with the name the program was started by.
std::string usage(std::string_view program);

/// The help's list of options, a heading and one entry an option, each wrapped to the terminal's 80
/// columns.
std::string optionsHelp();

}  // namespace gather
