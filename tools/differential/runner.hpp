#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/differential/diagnostics.hpp"
#include "tools/differential/game.hpp"

// Runs the AGT compiler and gather on one game, each in a fresh folder, and compares what they make.
namespace differential {

struct Programs {
    std::filesystem::path compiler;                         ///< AGT_COMPILER: magx
    std::filesystem::path gather;                           ///< GATHER: the build tree's gather
    std::optional<std::filesystem::path> interpreter = {};  ///< AGT_INTERPRETER: agil, to play what differs
    std::chrono::milliseconds limit{20000};                 ///< each run is ended after this
};

/// How one program judged a game.
struct Judgement {
    bool ran = false;          ///< it ran and ended by itself (no crash, no hang)
    int status = -1;           ///< its exit status
    bool wrote = false;        ///< it wrote the game file
    std::string failure = {};  ///< how it failed to run, when it did
    std::string output = {};
    std::vector<Diagnostic> diagnostics = {};
};

/// One way in which gather and the compiler differ on a game: a class for the summary ("compiler
/// compiles, gather refuses") and what shows it.
struct Difference {
    std::string kind = {};
    std::string detail = {};
};

struct GameCheck {
    Judgement compiler;
    Judgement gather;
    std::vector<Difference> differences = {};  ///< verdicts and bytes; empty when they agree
    std::vector<SeverityDifference> soft = {};
    std::filesystem::path folder;  ///< where the game was run; gone unless it was kept
};

/// Runs both programs on `game` in a new folder under `work` (gather twice: with --check, then to write
/// the game) and compares their verdicts, the game files they write and, for object files, the joined
/// source files with gather's; keeps the folder in `keep` when they differ, removes it otherwise.
GameCheck checkGame(const Game& game, const Programs& programs, const std::filesystem::path& work,
                    const std::optional<std::filesystem::path>& keep);

/// Writes the game's files into `folder`.
void writeGame(const Game& game, const std::filesystem::path& folder);

}  // namespace differential
