#pragma once

#include <vector>

#include "gather/judge/gathering.hpp"
#include "gather/map/game_map.hpp"

namespace gather_testing {

/// The clean game with more rooms, for the map: room 2 has an exit east to room 3 and room 3 one west back;
/// room 3 (a name with quotes, a backslash, <, > and &) an exit up into itself, an exit down to room 12,
/// which has no file, and a special to room 4 that "unlock" and the key noun 201 open; room 4 (Café, in
/// code page 437) a one-way exit north to room 3 and the key; room 5 nothing leads to.
std::vector<gather::SourceFile> mapGame();

/// The map of the game that the files make, as gather draws it.
gather::GameMap mapOf(const std::vector<gather::SourceFile>& files);

}  // namespace gather_testing
