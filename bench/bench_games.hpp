#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "gather/read/object_files.hpp"

// The games that gather's benchmark measures.
namespace bench {

/// About 1600 object files as the designer writes them: 198 rooms, 100 nouns, 100 creatures, 200
/// messages and 1000 commands, with game.inf and game.ttl.
std::vector<gather::SourceFile> designerGame();

/// A game of about 10,000 lines written by hand as one GAME.AGT, in the way of the Master's Edition:
/// labels for every object, message, flag and variable, #define, a TITLE block, INITIAL texts, synonyms,
/// exits to messages written in place, and commands with conditions.
std::string handWrittenGame();

/// A room and one noun whose description is about `bytes` long, with game.inf.
std::vector<gather::SourceFile> oneLargeObjectFile(std::size_t bytes);

/// A room, game.inf and `commands` command files of a few lines each.
std::vector<gather::SourceFile> manySmallObjectFiles(int commands);

/// Two rooms, each with half of `exits` exits, north to the other and south back.
std::vector<gather::SourceFile> roomsOfManyExits(int exits);

}  // namespace bench
