// How gather reads a line's numbers as the compiler does, and shows a file's text in its
// findings without letting a control character reach the terminal.
#include "gather/shown_text.hpp"

#include <gtest/gtest.h>

#include <string>

#include "gather/finding.hpp"

namespace {

TEST(Shown, EscapesControlCharactersGivesCodePage437InUtf8AndCutsLongText) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"Hall", "Hall"},
        {"\x1b[2JHall", "\\x1b[2JHall"},
        {"tab\there\r", "tab\\there\\r"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"Caf\x82 \x9b", "Caf\u00e9 \u00a2"},  // code page 437: é and the cent sign, 0x9b no control
        {"\x7f", "\\x7f"},
        {std::string(60, 'x'), std::string(60, 'x')},
        {std::string(61, 'x'), std::string(60, 'x') + "\u2026"},
        {std::string(59, 'x') + "\x1b\x1b", std::string(59, 'x') + "\\x1b\u2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(gather::shown(c.text), c.shown);
        EXPECT_EQ(gather::quoted(c.text), "\"" + c.shown + "\"");
    }
}

TEST(FormatFinding, EscapesWhatATerminalCouldTakeForAControl) {
    struct Case {
        std::string file;
        std::string message;
        std::string printed;
    };
    const Case cases[] = {
        {"12.dta", "a room \"Caf\u00e9\"", "12.dta:3: warning: a room \"Caf\u00e9\""},
        {"\x1b]0;x\x07.dta", "m", "\\x1b]0;x\\x07.dta:3: warning: m"},
        {"12.dta",
         "raw \x9b"
         "2J and \xc2\x9b",
         "12.dta:3: warning: raw \\x9b2J and \\xc2\\x9b"},
        {"12.dta", "cut \xe2\x80", "12.dta:3: warning: cut \\xe2\\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        const gather::Finding finding{
            .file = c.file, .line = 3, .severity = gather::Severity::Warning, .message = c.message};
        EXPECT_EQ(gather::formatFinding(finding), c.printed);
    }
}

}  // namespace
