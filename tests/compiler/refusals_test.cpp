// What the compiler refuses where an AGT compiler fails or reads the source otherwise than this compiler
// can: a clear error of its own, and no game file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "compiler/compiler.hpp"

namespace {

// Each source is compiled by itself and must give its error word for word at its line. Other
// diagnostics may stand beside it, since only a match among them is looked for.
TEST(Refusals, AreErrorsAtTheirLines) {
    struct Case {
        const char* what;
        std::string source;  ///< after a room 2
        int line;
        std::string message;
    };
    const Case cases[] = {
        {"an answer to no question (an AGT compiler crashes)", "QUESTION 2 Why?\nANSWER 3 Because.\n", 5,
         "ANSWER 3 has no QUESTION 3."},
        {"answer 0", "ANSWER 0 None.\n", 4, "ANSWER 0 has no QUESTION 0."},
        {"user string 0 (an AGT compiler crashes)", "STRINGS\n0 zero\nEND_STRINGS\n", 5,
         "Negative user string number found."},
        {"picture 0", "PICTURES\n0 zero.gif\nEND_PICTURES\n", 5, "Negative picture number found."},
        {"question 0", "QUESTION 0 Why?\n", 4, "Negative question number found."},
        {"a word that names no kind of object after OBJFLAG (an AGT compiler crashes)",
         "OBJFLAG ROOMS\n[Dark]\nEND_OBJFLAG\n", 4, "ROOM, NOUN, or CREATURE expected."},
        {"label delimiters of the source's own", "#options labels <>\n", 4,
         "#OPTIONS labels <>: this compiler reads the source only with the usual delimiters and blanks"},
        {"a DICTSPACE character", "#options dictspace _\n", 4,
         "#OPTIONS dictspace _: this compiler reads the source only with the usual delimiters and blanks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The room gives every case the same start. A change to its number of lines moves the line
        // expected in each case.
        const std::string source = "ROOM 2\nHall\nEND_ROOM\n" + c.source;
        const compiler::Compilation compilation =
            compiler::compile({.files = {{.name = "GAME.AGT", .bytes = source}}});
        // An error must leave the compilation without a game file, even though the room before it
        // is sound.
        EXPECT_FALSE(compilation.agx.has_value());
        // The severity is part of the match: the same message as a warning or a fatal error would
        // not do.
        const auto found =
            std::ranges::find_if(compilation.diagnostics, [&](const compiler::Diagnostic& said) {
                return said.severity == compiler::Severity::Error && said.line == c.line &&
                       said.message == c.message;
            });
        EXPECT_NE(found, compilation.diagnostics.end());
    }
}

}  // namespace
