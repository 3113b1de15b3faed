// The check itself, on a few games of each kind: gather against the AGT compiler that AGT_COMPILER
// names, and most of the undamaged games compiled. Skipped where it names none. Differences of the
// classes that baseline.txt lists are known.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tools/differential/generators.hpp"
#include "tools/differential/report.hpp"
#include "tools/differential/runner.hpp"

namespace {

namespace fs = std::filesystem;
using namespace differential;

TEST(DifferentialCheck, GatherAgreesWithTheCompilerOnAFewGamesOfEachKind) {
    const char* compiler = std::getenv("AGT_COMPILER");
    if (compiler == nullptr || *compiler == '\0')
        GTEST_SKIP() << "AGT_COMPILER is not set: no compiler to hold gather against";
    std::ifstream baselineFile(BASELINE);
    const auto baseline = readBaseline({std::istreambuf_iterator<char>(baselineFile), {}});
    const Programs programs{.compiler = compiler, .gather = GATHER_PATH};
    const fs::path work = fs::temp_directory_path() / ("differential-check-" + std::to_string(::getpid()));
    for (const GameKind kind : {GameKind::Designer, GameKind::Source, GameKind::Damaged}) {
        int compiled = 0;
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            const Game game = makeGame(kind, seed);
            const GameCheck check = checkGame(game, programs, work, std::nullopt);
            compiled += check.compiler.wrote ? 1 : 0;
            for (const Difference& difference : check.differences) {
                EXPECT_TRUE(baseline.contains(differenceClass(game, difference)))
                    << "seed " << seed << " " << kindName(kind) << " " << game.damage << ": "
                    << difference.kind << ": " << difference.detail;
            }
        }
        // Games that the compiler refuses check little: most undamaged games must compile.
        if (kind != GameKind::Damaged) {
            EXPECT_GE(compiled, 6) << kindName(kind) << " games compiled";
        }
    }
    fs::remove_all(work);
}

}  // namespace
