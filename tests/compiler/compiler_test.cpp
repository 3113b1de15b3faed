// What the compiler makes of games that an AGT compiler cannot compile (it stops abnormally, or refuses
// them for a limit of its own): a valid game file, or an error that names the limit.
#include "compiler/compiler.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

compiler::Compilation compiledAlone(const std::string& source) {
    return compiler::compile({.files = {{.name = "GAME.AGT", .bytes = source}}});
}

std::string said(const compiler::Compilation& compilation) {
    std::string text;
    for (const compiler::Diagnostic& diagnostic : compilation.diagnostics)
        text += diagnostic.file + ":" + std::to_string(diagnostic.line) + ": " + diagnostic.message + "\n";
    return text;
}

// An AGT compiler stops abnormally when it writes such a game: its first pass kept the text as written.
TEST(Compile, ADefineBelowANameReplacesItInTheGameFile) {
    const auto compilation = compiledAlone(
        "ROOM 2\nHall of [d]\nEND_ROOM\nNOUN 300\nlamp\nbrass\nA [d] lamp.\nPOSITION by [d]\nEND_NOUN\n"
        "#define [d] gold\n");
    ASSERT_TRUE(compilation.agx.has_value()) << said(compilation);
    const std::string dump = compiler::dumpAgx(*compilation.agx);
    for (const char* line :
         {"2 rooms #0 (2) name = 8 \"Hall of gold\"", "3 nouns #0 (300) short = 21 \"A gold lamp.\"",
          "3 nouns #0 (300) position = 34 \"by gold\""}) {
        EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;
    }
}

bool says(const compiler::Compilation& compilation, compiler::Severity severity, std::string_view message) {
    return std::ranges::any_of(compilation.diagnostics, [&](const compiler::Diagnostic& diagnostic) {
        return diagnostic.severity == severity && diagnostic.message.starts_with(message);
    });
}

// Where an AGT compiler stops abnormally: a noun numbered 32767 beside another noun is read as that one
// (the number names no object), a second block for it; synonyms in a DEFAULT block.
TEST(Compile, RefusesOrSaysWhereAnAgtCompilerStopsAbnormally) {
    const auto again = compiledAlone(
        "ROOM 2\nHall\nEND_ROOM\nNOUN 300\nlamp\nbrass\nA lamp.\nEND_NOUN\nNOUN 32767\nbox\nred\nA box.\n"
        "END_NOUN\n");
    EXPECT_FALSE(again.agx.has_value());
    EXPECT_TRUE(says(again, compiler::Severity::Error, "Duplicate NOUN definition.")) << said(again);
    const auto synonyms = compiledAlone(
        "ROOM 2\nHall\nEND_ROOM\nNOUN DEFAULT\nWEIGHT 3\nNOUN_SYNONYMS thingy\nEND_NOUN\nNOUN 300\nlamp\n"
        "brass\nA lamp.\nEND_NOUN\n");
    EXPECT_TRUE(synonyms.agx.has_value()) << said(synonyms);
    EXPECT_TRUE(says(synonyms, compiler::Severity::Warning, "synonyms in a DEFAULT block")) << said(synonyms);
}

}  // namespace
