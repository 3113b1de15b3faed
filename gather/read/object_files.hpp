#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gather/finding.hpp"
#include "language/objects.hpp"

// The object files of a game's folder: the kind of object each name makes, and the order in which the
// game takes them.
namespace gather {

/// One file of the game's folder: its name as there, and its bytes.
struct SourceFile {
    std::string name = {};
    std::string bytes = {};
};

using FragmentKind = language::ObjectKind;

/// What a file's name makes of it: the kind of object file and the text where its number stands.
struct FileName {
    FragmentKind kind = FragmentKind::Room;
    std::string_view numberText = {};  ///< empty for game.inf and game.ttl
    bool lacksLetter = false;          ///< a creature's file whose name does not begin with c
};

/// The kind of object file that a name makes, its extension and the c of a creature compared without
/// regard to case; nothing for a file that is not an object file, among them the game files that gather
/// itself writes.
std::optional<FileName> classifyFileName(std::string_view name);

/// An object file of the game, in the order of the game files.
struct ObjectFile {
    FragmentKind kind = FragmentKind::Room;
    std::string file = {};               ///< its name in the folder
    std::optional<long> number = {};     ///< the object's number from the file's name, when made of digits
    std::string_view bytes = {};         ///< in the folder's file, or in `made`
    std::string made = {};               ///< the bytes that gather made of the file's: its line ends CR LF
    std::vector<Finding> findings = {};  ///< what is wrong with its name
};

/// The object files among `files` (the others are left alone), in the order that the game files take
/// them: game.inf, game.ttl, the rooms, nouns, creatures, messages and commands, each kind by number.
/// Their bytes stay in `files`.
std::vector<ObjectFile> objectFilesOf(std::span<const SourceFile> files);

/// How many object files of each kind a game has.
struct GatheredCounts {
    int rooms = 0;
    int nouns = 0;
    int creatures = 0;
    int messages = 0;
    int commands = 0;
};
GatheredCounts countsOf(std::span<const ObjectFile> files);

}  // namespace gather
