#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The AGT compiler: a game's source, as gather writes it, to the AGX game file that AGT's interpreters
// play, byte for byte as an AGT compiler writes it.
namespace compiler {

/// A game's source files, as their bytes.
struct GameSource {
    std::string_view data;                  ///< GAME.DAT
    std::string_view commands;              ///< GAME.CMD
    std::string_view messages;              ///< GAME.MSG
    std::optional<std::string_view> title;  ///< GAME.TTL; absent is not the same as empty
};

/// What the compiler cannot encode, or refuses, and where it stands.
struct Problem {
    std::string file = {};  ///< GAME.DAT ...
    int line = 0;           ///< from 1; 0 for the file as a whole
    std::string message = {};

    friend bool operator==(const Problem&, const Problem&) = default;
};

/// A compilation: the game file, or none when a problem stands.
struct Compilation {
    std::optional<std::string> agx = {};
    std::vector<Problem> problems = {};
};

/// Compiles a game's source into an AGX game file.
Compilation compileGame(const GameSource& source);

/// A text dump of every block and field of an AGX file: its header, its index, every record's fields by
/// name, the token lists decoded by name, the texts decoded; or why the bytes are no AGX file.
std::string dumpAgx(std::string_view bytes);

/// Why the bytes are no AGX file that an interpreter would load (its header, its index); nothing when they
/// are one.
std::optional<std::string> whyNoAgxFile(std::string_view bytes);

}  // namespace compiler
