// The designer's command line: one table of its options, which --help lists and the manual page names.
#include "designer/designer_options.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The options as a section of the manual page names them ("\-\-edit").
std::set<std::string> optionsOfTheManualPage(const std::string& page, const std::string& section) {
    // The section runs up to the next heading. For the last section no heading is found and the
    // text goes on to the end of the page. If the section itself is missing, substr throws and the
    // test fails.
    const auto start = page.find(".SH " + section);
    const auto end = page.find("\n.SH ", start + 1);
    const std::string text = page.substr(start, end - start);
    std::set<std::string> options;
    // The page writes each hyphen as "\-", so the pattern looks for two of these and then small
    // letters. A name with a digit or a further hyphen would be cut short there.
    const std::regex option(R"(\\-\\-[a-z]+)");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), option); match != std::sregex_iterator();
         ++match) {
        options.insert(std::regex_replace(match->str(), std::regex(R"(\\-)"), "-"));
    }
    return options;
}

// The options are kept as a set, so neither their order nor how often the page names one matters.
// --help and --version are put in by hand beside those of the table.
std::set<std::string> theTable() {
    std::set<std::string> table{"--help", "--version"};
    for (const kit::ProgramOption& option : designer::kDesigner.options) table.emplace(option.name);
    return table;
}

TEST(DesignerOptions, TheManualPageNamesTheOptionsOfTheTableAndNoOther) {
    std::ifstream in(DESIGNER_MANUAL_PAGE);
    const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A page that could not be opened reads as empty, so the test ends here with its path.
    ASSERT_FALSE(page.empty()) << DESIGNER_MANUAL_PAGE;
    EXPECT_EQ(optionsOfTheManualPage(page, "OPTIONS"), theTable());
    EXPECT_EQ(optionsOfTheManualPage(page, "SYNOPSIS"), theTable());
}

TEST(DesignerOptions, HelpListsEveryOptionOfTheTableOnALineOfItsOwn) {
    const char* const arguments[] = {"agt-designer", "--help"};
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(kit::answerCommandLine(designer::kDesigner, arguments, out, err), 0);
    const std::string help = out.str();
    EXPECT_TRUE(help.starts_with("Usage: agt-designer [--edit]\n       agt-designer --help | --version\n"))
        << help;
    for (const std::string& option : theTable()) {
        // The line break and two blanks before the name tie it to the start of a line. The blank
        // after it keeps a longer option that begins alike from passing for it.
        EXPECT_NE(help.find("\n  " + option + " "), std::string::npos) << option << " in\n" << help;
    }
    for (std::size_t start = 0; start < help.size();) {
        const std::size_t end = help.find('\n', start);
        // The width is counted in bytes, without the line break.
        EXPECT_LE(end - start, 80u) << help.substr(start, end - start);
        start = end + 1;
    }
    EXPECT_EQ(err.str(), "");
}

TEST(DesignerOptions, EditIsTakenAloneAndBesideTheOthers) {
    struct Case {
        std::vector<const char*> arguments;
        // The exit status once the command line has been answered: 0 after --version, 2 for an
        // argument not taken. With no status the program is to go on.
        std::optional<int> status;
        bool edit;
    };
    const Case cases[] = {
        {{"designer"}, std::nullopt, false},
        {{"designer", "--edit"}, std::nullopt, true},
        {{"designer", "--edit", "--edit"}, std::nullopt, true},
        {{"designer", "--edit", "--version"}, 0, true},
        {{"designer", "--edit", "12"}, 2, true},
        {{"designer", "-e"}, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.size() > 1 ? c.arguments.back() : "no argument");
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(kit::answerCommandLine(designer::kDesigner, c.arguments, out, err), c.status);
        // Looked up apart from the status, so --edit is found even where "12" beside it makes the
        // command line fail.
        EXPECT_EQ(kit::hasOption(c.arguments, designer::kEditOption), c.edit);
    }
}

}  // namespace
