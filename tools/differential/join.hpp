#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tools/differential/game.hpp"

// The designer's object files joined into the four files that an AGT compiler reads, as gather joins them,
// written here again so that gather's join is checked too.
namespace differential {

inline constexpr std::array<std::string_view, 4> kGameFileNames = {"GAME.DAT", "GAME.CMD", "GAME.MSG",
                                                                   "GAME.TTL"};

/// A file of a folder: its name and bytes.
struct FolderFile {
    std::string name = {};
    std::string bytes = {};
};

struct JoinedGame {
    std::array<std::string, 4> files = {};  ///< in the order of kGameFileNames
    /// For each line of each file, the object file and line it came from; an empty file for a line the
    /// join wrote itself (the VERB section, the empty line after each object).
    std::array<std::vector<Place>, 4> origins = {};
    std::vector<std::string> ownVerbs = {};  ///< declared as DUMMY_VERB1 on

    /// Where line `line` of the game file `name` came from, compared without regard to case; the game
    /// file's own line when the join wrote it.
    Place origin(std::string_view name, int line) const;
};

/// Joins the object files among `files` (the others are left alone): GAME.DAT holds a VERB section that
/// declares the commands' verbs that AGT lacks, then game.inf, the rooms, nouns and creatures; GAME.CMD
/// the commands; GAME.MSG the messages, each kind in the order of the numbers of the files' names, each
/// file's lines with CR LF and an empty line after it; a noun with a TEXT block but no READABLE gets one
/// before its END_NOUN. GAME.TTL is game.ttl's lines.
JoinedGame joinObjectFiles(const std::vector<FolderFile>& files);

}  // namespace differential
