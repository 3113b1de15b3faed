// Every game of goldens/ compiles to the GAME.AGX that an AGT compiler made of it, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "compiler/compiler.hpp"
#include "tests/compiler/golden_files.hpp"

namespace {

using compiler_tests::fileBytes;
using compiler_tests::firstDifference;

TEST(Goldens, EachGameCompilesToTheCompilersFileByteForByte) {
    for (int game = 1; game <= 23; ++game) {
        const std::string folder =
            std::string(GOLDENS_DIR) + (game < 10 ? "/0" : "/") + std::to_string(game) + "/";
        SCOPED_TRACE(folder);
        // The strings live until the end of this pass of the loop, longer than the compilation,
        // whose texts may stand in their bytes.
        const auto data = fileBytes(folder + "GAME.DAT");
        const auto commands = fileBytes(folder + "GAME.CMD");
        const auto messages = fileBytes(folder + "GAME.MSG");
        const auto title = fileBytes(folder + "GAME.TTL");
        const auto expected = fileBytes(folder + "GAME.AGX");
        // The title is left out of this check: a game may have no GAME.TTL, and then the source
        // gets none.
        ASSERT_TRUE(data && commands && messages && expected);
        compiler::Source source{
            .files = {{"GAME.DAT", *data}, {"GAME.CMD", *commands}, {"GAME.MSG", *messages}}};
        if (title) source.title = compiler::SourceFile{"GAME.TTL", *title};
        const compiler::Compilation compilation = compiler::compile(source);
        for (const compiler::Diagnostic& diagnostic : compilation.diagnostics) {
            // A warning fails the game too, but the comparison below still runs.
            ADD_FAILURE() << diagnostic.file << ":" << diagnostic.line << ": " << diagnostic.message;
        }
        ASSERT_TRUE(compilation.agx.has_value());
        // Compared inside EXPECT_TRUE so that a failure prints the first difference and not two
        // whole binary files.
        EXPECT_TRUE(compilation.agx->bytes() == *expected)
            << firstDifference(*expected, compilation.agx->bytes());
    }
}

}  // namespace
