#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gather/finding.hpp"
#include "gather/fragment.hpp"

namespace gather {

/// One file of the game's directory: its name as there, and its bytes.
struct SourceFile {
    std::string name = {};
    std::string bytes = {};
};

/// What a file's name makes of it: the kind of object file and the text where its number stands.
struct FileName {
    FragmentKind kind = FragmentKind::Room;
    std::string_view numberText = {};  ///< empty for game.inf and game.ttl
    bool lacksLetter = false;          ///< a creature's file whose name does not begin with c
};

/// The kind of object file that a name makes, its extension and the c of a creature compared without
/// regard to case; nothing for a file that is not an object file, among them the four game files that
/// gather itself writes.
std::optional<FileName> classifyFileName(std::string_view name);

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

/// How many object files of each kind were gathered.
struct GatheredCounts {
    int rooms = 0;
    int nouns = 0;
    int creatures = 0;
    int messages = 0;
    int commands = 0;
};

/// What gathering a directory's files gives: the findings in the order of the files and their lines,
/// and, when none of them is an error, the game files.
struct Gathering {
    std::vector<Finding> findings = {};
    std::optional<GameFiles> files = {};
    GatheredCounts counts = {};
    std::vector<std::string> ownVerbs = {};  ///< the verbs given DUMMY_VERB1 on, in that order
    std::vector<Fragment> fragments = {};    ///< every object file as read, in the order of the game files

    int count(Severity severity) const;
};

/// Reads and checks every object file among `files` (the others are left alone) and puts the game
/// files together. Works on bytes only: nothing is read from or written to the disk. `directoryNames`,
/// when known, are the names of every file in the game's directory, which decide whether a file that
/// an #include names is there.
Gathering gatherGame(std::span<const SourceFile> files,
                     const std::optional<std::vector<std::string>>& directoryNames = std::nullopt);

}  // namespace gather
