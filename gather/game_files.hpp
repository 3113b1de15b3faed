#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "gather/fragment.hpp"

// The stage that joins the object files into the four files an AGT compiler reads.
namespace gather {

/// The game file that AGT's interpreters play, which gather compiles from the four source files.
inline constexpr std::string_view kAgxFileName = "GAME.AGX";

/// The game files' names, in the order of GameFiles.
inline constexpr std::array<std::string_view, 4> kGameFileNames = {"GAME.DAT", "GAME.CMD", "GAME.MSG",
                                                                   "GAME.TTL"};

/// The lines of a game file that one object file gave it.
struct Piece {
    int firstLine = 0;  ///< in the game file, from 1
    int lines = 0;      ///< in the game file: the object file's, and a READABLE that gather added
    std::string file = {};
    int readableBefore = 0;  ///< the object file's line before which READABLE stands; 0 for none
};

/// A line of an object file: where a line of a game file came from.
struct SourcePlace {
    std::string file = {};
    int line = 0;

    friend bool operator==(const SourcePlace&, const SourcePlace&) = default;
};

/// The four files that an AGT compiler reads.
struct GameFiles {
    std::string data;      ///< GAME.DAT: the VERB section, game.inf, rooms, nouns, creatures
    std::string commands;  ///< GAME.CMD
    std::string messages;  ///< GAME.MSG
    std::string title;     ///< GAME.TTL
    /// The pieces of each file, in the order of kGameFileNames and of the file's lines.
    std::array<std::vector<Piece>, 4> pieces = {};

    /// The line of the object file that gave line `line` of the game file `name`; the game file's own
    /// line for a line that gather wrote itself (the VERB section, the empty lines between objects). A
    /// READABLE line that gather added belongs to the END_NOUN line it stands before.
    SourcePlace origin(std::string_view name, int line) const;
};

/// Joins the fragments, in the order given, into the game files: GAME.DAT begins with a VERB section that
/// declares `ownVerbs` as DUMMY_VERB1 on; each object file's lines follow with CR LF, and an empty line
/// after each but the title; an empty object file gives nothing.
GameFiles joinGameFiles(const std::vector<Fragment>& fragments, const std::vector<std::string>& ownVerbs);

}  // namespace gather
