#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gather/finding.hpp"
#include "gather/fragment.hpp"
#include "gather/game_files.hpp"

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

/// The first stages: reads every object file among `files` (the others are left alone) into its
/// fragment, each checked alone, in the order of the game files.
std::vector<Fragment> readFragments(std::span<const SourceFile> files);

/// The stage after: checks the fragments against each other (the objects they declare, references,
/// duplicates, number order, command headers) and gathers every finding, in the order of the files and
/// their lines; the game files are not yet put together. `directoryNames`, when known, are the names of
/// every file in the game's directory, which decide whether a file that an #include names is there.
Gathering checkGame(std::vector<Fragment> fragments,
                    const std::optional<std::vector<std::string>>& directoryNames = std::nullopt);

/// Reads and checks every object file among `files` and, when there is no error, puts the game files
/// together. Works on bytes only: nothing is read from or written to the disk.
Gathering gatherGame(std::span<const SourceFile> files,
                     const std::optional<std::vector<std::string>>& directoryNames = std::nullopt);

}  // namespace gather
