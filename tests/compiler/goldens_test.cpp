// Every game of goldens/ compiles to the GAME.AGX that an AGT compiler made of it, byte for byte.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "compiler/compiler.hpp"
#include "tests/compiler/golden_files.hpp"

namespace {

using compiler_tests::fileBytes;

// Where two files first differ: the byte, and the lines of their dumps there.
std::string firstDifference(const std::string& expected, const std::string& actual) {
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
    std::istringstream expectedDump(compiler::dumpAgx(expected));
    std::istringstream actualDump(compiler::dumpAgx(actual));
    std::string expectedLine;
    std::string actualLine;
    while (std::getline(expectedDump, expectedLine)) {
        if (!std::getline(actualDump, actualLine)) actualLine = "(the dump ends)";
        if (expectedLine != actualLine) break;
    }
    return "first differing byte " + std::to_string(at) + " (sizes " + std::to_string(expected.size()) +
           " and " + std::to_string(actual.size()) + ")\n  expected: " + expectedLine +
           "\n  compiled: " + actualLine;
}

TEST(Goldens, EachGameCompilesToTheCompilersFileByteForByte) {
    for (int game = 1; game <= 23; ++game) {
        const std::string folder =
            std::string(GOLDENS_DIR) + (game < 10 ? "/0" : "/") + std::to_string(game) + "/";
        SCOPED_TRACE(folder);
        const auto data = fileBytes(folder + "GAME.DAT");
        const auto commands = fileBytes(folder + "GAME.CMD");
        const auto messages = fileBytes(folder + "GAME.MSG");
        const auto title = fileBytes(folder + "GAME.TTL");
        const auto expected = fileBytes(folder + "GAME.AGX");
        ASSERT_TRUE(data && commands && messages && expected);
        compiler::Source source{
            .files = {{"GAME.DAT", *data}, {"GAME.CMD", *commands}, {"GAME.MSG", *messages}}};
        if (title) source.title = compiler::SourceFile{"GAME.TTL", *title};
        const compiler::Compilation compilation = compiler::compile(source);
        for (const compiler::Diagnostic& diagnostic : compilation.diagnostics) {
            ADD_FAILURE() << diagnostic.file << ":" << diagnostic.line << ": " << diagnostic.message;
        }
        ASSERT_TRUE(compilation.agx.has_value());
        EXPECT_TRUE(*compilation.agx == *expected) << firstDifference(*expected, *compilation.agx);
    }
}

}  // namespace
