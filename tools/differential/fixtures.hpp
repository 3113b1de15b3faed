#pragma once

#include <filesystem>
#include <vector>

#include "tools/differential/game.hpp"
#include "tools/differential/runner.hpp"

namespace differential {

/// Writes each game into `folder`, a folder a game (its source files as the compiler reads them: the
/// object files joined for a designer's game), with what the compiler made of it: its game file when it
/// wrote one and its messages (compiler.txt), and NOTES.md saying that an AGT compiler made them.
/// Returns how many games the compiler compiled.
int writeFixtures(const std::vector<Game>& games, const Programs& programs,
                  const std::filesystem::path& folder);

/// A real game's source read from `folder`: NAME.AGT, or NAME.DAT with the files beside it; nothing when
/// the folder holds neither.
std::optional<Game> readSourceFolder(const std::filesystem::path& folder);

}  // namespace differential
