#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/compiler.hpp"
#include "gather/finding.hpp"
#include "language/objects.hpp"

namespace gather {

/// One of the twelve exits of a room.
using Direction = language::DirectionFacts;

/// The direction of an exit keyword, compared without regard to case; nothing for any other word.
const Direction* directionOf(std::string_view keyword);

/// An exit of a room: the line that makes it and the room it leads to.
struct MapExit {
    int line = 0;
    const Direction* direction = nullptr;
    long target = 0;
};

/// A room's special: the room it leads to and what opens it, "\"xyzzy\"" for a magic word or the verb and
/// the key noun's name, "climb rope".
struct MapSpecial {
    int line = 0;
    long target = 0;
    std::string opener = {};  ///< code page 437
};

/// A noun or creature whose location is a room.
struct MapThing {
    long number = 0;
    std::string name = {};  ///< the adjective and the name, code page 437
    bool light = false;
};

/// A room of the map: one that has a file, or one that an exit or a special leads to without a file.
struct MapRoom {
    long number = 0;
    std::string file = {};  ///< empty for a room without a file
    std::string name = {};  ///< the line after "ROOM n", code page 437
    std::vector<MapExit> exits = {};
    std::optional<MapSpecial> special = {};
    std::vector<MapThing> things = {};  ///< by number, nouns before creatures
    /// What lights the room when it needs a light: the noun's name, or "any light" for LIGHT 1.
    std::optional<std::string> needsLight = {};

    bool missing() const { return file.empty(); }
};

/// The rooms of a game with their exits, specials and contents, and where the player starts.
struct GameMap {
    std::map<long, MapRoom> rooms = {};
    std::optional<long> start = {};  ///< STARTING_ROOM of game.inf, when it names a room with a file
    std::string title = {};          ///< the first line of game.ttl that is not empty, code page 437
};

/// The map of the game as the compiler read it, whatever else is wrong with it: a second block for a room
/// adds nothing. `files` names the files of the model's places; `title` is the title's text.
GameMap buildGameMap(const compiler::GameModel& model, const std::vector<std::string>& files,
                     std::string_view title);

/// The notes that the map gives: each exit whose room has no exit back in the opposite direction, and each
/// room with a file that the starting room cannot reach through exits and specials (none without a
/// starting room). In the order of the rooms, then of their lines.
std::vector<Finding> mapNotes(const GameMap& map);

}  // namespace gather
