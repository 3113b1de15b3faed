#pragma once

#include <string>
#include <vector>

namespace testing_support {

/// One object file of a golden game, as the designer wrote it.
struct GoldenObject {
    std::string game = {};  ///< the game's folder: "05"
    std::string name =
        {};  ///< its file's name: "12.dta", "c301.chr", "3.cmd" (commands numbered in order), "game.ttl"
    std::string bytes = {};
};

/// The object files of every golden game of tests/compiler/goldens, taken back out of the four files that
/// gather joined them into: GAME.DAT (its rooms, nouns and creatures; not its verbs and game.inf), GAME.CMD,
/// GAME.MSG and GAME.TTL, each file without the empty line that gather put after it and a noun without
/// the READABLE that gather added.
std::vector<GoldenObject> goldenObjects();

}  // namespace testing_support
