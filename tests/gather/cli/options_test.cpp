// gather's command line: one table of options read by the parser, the usage, the help and the manual page.
#include "gather/cli/options.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// A row with an empty problem must parse, and its Expected is then compared member by member; a
// row with a problem must give that text and no options at all. "--check=yes" is refused as a
// whole, whereas --directory takes its value after "=" or as the next argument.
TEST(ParseOptions, SetsWhatEachOptionSaysOrTellsWhyNot) {
    // The defaults mean "not given", so a row writes down just what its arguments change. A null
    // directory means that none was named, which differs from an empty name: that one is a
    // problem.
    struct Expected {
        bool check = false;
        bool strict = false;
        bool map = false;
        bool help = false;
        bool version = false;
        const char* directory = nullptr;
        const char* source = nullptr;
    };
    const struct {
        std::vector<std::string_view> arguments;
        Expected expected;
        const char* problem;
    } cases[] = {
        {{}, {}, ""},
        {{"--check", "--strict", "--map"}, {.check = true, .strict = true, .map = true}, ""},
        {{"-C", "my game"}, {.directory = "my game"}, ""},
        {{"--directory", "my game"}, {.directory = "my game"}, ""},
        {{"--directory=my game", "--help"}, {.help = true, .directory = "my game"}, ""},
        {{"--version"}, {.version = true}, ""},
        {{"--chek"}, {}, "unknown option '--chek'"},
        {{"--check=yes"}, {}, "unknown option '--check=yes'"},
        {{"games"}, {.source = "games"}, ""},
        {{"games", "more"}, {}, "unexpected argument 'more'"},
        {{"-C"}, {}, "option -C needs a directory"},
        {{"--check", "--directory"}, {}, "option --directory needs a directory"},
        {{"--directory="}, {}, "the directory's name is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        std::string problem;
        const auto options = gather::parseOptions(c.arguments, problem);
        EXPECT_EQ(problem, c.problem);
        ASSERT_EQ(options.has_value(), problem.empty());
        if (!options) continue;
        EXPECT_EQ(options->check, c.expected.check);
        EXPECT_EQ(options->strict, c.expected.strict);
        EXPECT_EQ(options->map, c.expected.map);
        EXPECT_EQ(options->help, c.expected.help);
        EXPECT_EQ(options->version, c.expected.version);
        // Both sides turn "absent" into "(none)", so a null pointer is never compared as text.
        EXPECT_EQ(options->directory.value_or("(none)"),
                  c.expected.directory ? c.expected.directory : "(none)");
        EXPECT_EQ(options->source.value_or("(none)"), c.expected.source ? c.expected.source : "(none)");
    }
}

TEST(OptionsHelp, ListsEveryOptionWrappedToTheTerminal) {
    const std::string help = gather::optionsHelp();
    // Wrapped at 73 characters: "writes" would bring the line to 80, past the 78 that the loop
    // below allows.
    EXPECT_TRUE(
        help.starts_with("Options:\n  --check                    check only: write no game files (--map "
                         "still\n                             writes the map)\n"))
        << help;
    // The names alone take 37 columns, beyond the text's column at 29, so the description goes to
    // a line of its own.
    EXPECT_NE(help.find("\n  -C DIRECTORY, --directory=DIRECTORY\n                             the game's "
                        "directory\n"),
              std::string::npos)
        << help;
    for (const auto& row : gather::optionRows()) EXPECT_NE(help.find(row.longName), std::string::npos);
    for (std::size_t start = 0; start < help.size();) {
        const std::size_t end = help.find('\n', start);
        EXPECT_LE(end - start, 78u) << help.substr(start, end - start);
        start = end + 1;
    }
}

// The manual page's options, as its OPTIONS section and its synopsis name them ("\-\-check").
std::set<std::string> optionsOfTheManualPage(const std::string& page, const std::string& section) {
    // For the page's last section end is npos, and substr then cuts the oversized length at the
    // end of the page.
    const auto start = page.find(".SH " + section);
    const auto end = page.find("\n.SH ", start + 1);
    const std::string text = page.substr(start, end - start);
    std::set<std::string> options;
    // Matches long names in lower case with hyphens between words, or one capital letter as a
    // short name; a short name in lower case would need a wider pattern.
    const std::regex option(R"((\\-\\-[a-z]+(\\-[a-z]+)*|\\-[A-Z]\b))");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), option); match != std::sregex_iterator();
         ++match) {
        options.insert(std::regex_replace(match->str(), std::regex(R"(\\-)"), "-"));
    }
    return options;
}

TEST(OptionsHelp, TheManualPageNamesTheOptionsOfTheTableAndNoOther) {
    std::ifstream in(GATHER_MANUAL_PAGE);
    const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(page.empty()) << GATHER_MANUAL_PAGE;
    std::set<std::string> table;
    for (const auto& row : gather::optionRows()) {
        table.emplace(row.longName);
        // A row may have no short name, and an empty one could never be found on the page.
        if (!row.shortName.empty()) table.emplace(row.shortName);
    }
    // Comparing whole sets catches both an option missing from the page and one that the table
    // lacks.
    EXPECT_EQ(optionsOfTheManualPage(page, "OPTIONS"), table);
    EXPECT_EQ(optionsOfTheManualPage(page, "SYNOPSIS"), table);
}

}  // namespace
