// The games of fixtures/oracle, with what an AGT compiler made of them: where its messages, read as
// diagnostics, say an error it wrote no game file, and a game file it wrote is one.
#include "tools/differential/fixtures.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tools/differential/diagnostics.hpp"

namespace {

namespace fs = std::filesystem;
using namespace differential;

std::string bytesOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(OracleFixtures, TheCompilerWroteAGameFileExactlyWhereItSaidNoError) {
    int games = 0;
    int compiled = 0;
    for (const auto& entry : fs::directory_iterator(ORACLE_FIXTURES)) {
        if (!entry.is_directory()) continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++games;
        const auto diagnostics = compilerDiagnostics(bytesOf(entry.path() / "compiler.txt"));
        const bool refused = std::ranges::any_of(
            diagnostics, [](const Diagnostic& d) { return d.severity == Severity::Error; });
        bool wrote = false;
        for (const auto& file : fs::directory_iterator(entry.path())) {
            if (file.path().extension() != ".agx") continue;
            wrote = true;
            EXPECT_TRUE(bytesOf(file.path()).starts_with("\x58\xC7\xC1\x51")) << "no AGX signature";
        }
        // Where the compiler crashed it said no error and wrote nothing.
        EXPECT_FALSE(wrote && refused) << "a game file in spite of an error";
        compiled += wrote ? 1 : 0;
        // The folder reads back as the game it holds.
        const auto game = readSourceFolder(entry.path());
        ASSERT_TRUE(game.has_value());
        EXPECT_NE(game->file(game->sourceFile()), nullptr);
    }
    EXPECT_GT(games, 0);
    EXPECT_GT(compiled, 0);
    EXPECT_LT(compiled, games);
}

}  // namespace
