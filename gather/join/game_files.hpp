#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/compiler.hpp"
#include "gather/finding.hpp"
#include "gather/read/object_files.hpp"

// The stage that joins the object files into the four files an AGT compiler reads, each piece keeping
// the object file and the line it came from.
namespace gather {

/// The game file that AGT's interpreters play, which gather compiles from the four source files.
inline constexpr std::string_view kAgxFileName = "GAME.AGX";

/// The game files' names, in the order of GameFiles.
inline constexpr std::array<std::string_view, 4> kGameFileNames = {"GAME.DAT", "GAME.CMD", "GAME.MSG",
                                                                   "GAME.TTL"};

/// A run of a game file's lines from one object file: its bytes, with CR LF line ends, where its first
/// line stands there, and whether the empty line that follows an object in the game file comes after it.
struct Piece {
    std::string_view bytes = {};
    std::string file = {};
    int firstLine = 1;
    bool emptyLineAfter = false;
};

/// The four files that an AGT compiler reads, as the object files' pieces: GAME.DAT game.inf, the
/// rooms, nouns and creatures; GAME.CMD the commands; GAME.MSG the messages; GAME.TTL the title.
class GameFiles {
  public:
    /// The pieces of each file, in the order of kGameFileNames.
    std::array<std::vector<Piece>, 4> pieces = {};
    /// The verbs of the game's own: GAME.DAT begins with the VERB section that declares them.
    std::vector<compiler::Compilation::OwnVerb> ownVerbs = {};

    /// The game as the compiler reads it: GAME.DAT, GAME.CMD and GAME.MSG as files in parts, and the
    /// title.
    compiler::Source source() const;
    /// Gives the bytes of a game file, as gather writes it, to `sink`: its pieces, never joined.
    void write(std::size_t file, const compiler::ByteSink& sink) const;
    /// The bytes of a game file as gather writes it, all at once.
    std::string text(std::size_t file) const;
    /// Puts `line` (with its line end) before a line of an object file in the game file that holds it.
    void insertBefore(std::string_view file, int line, std::string_view inserted);

    /// Bytes that gather made: the lines it puts in.
    std::deque<std::string> made = {};
};

/// Joins the object files, in the order given, into the game files; an object file's lines follow with
/// CR LF line ends (a file's other line ends made so, with a note) and an empty line after each but the
/// title's; an empty object file gives nothing. The files' bytes stay in `files`, which must outlive the
/// game files. A line holding a control character is a warning: the game shows it as it stands.
GameFiles joinGameFiles(std::vector<ObjectFile>& files, std::vector<Finding>& findings);

}  // namespace gather
