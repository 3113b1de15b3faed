#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gather/catalogue.hpp"
#include "gather/fragment.hpp"

// What the compiler finds wrong across the object files once it has read them all. Each check puts its
// findings into the fragment that holds the line they are about; `fragments` are in the order of the game
// files.
namespace gather {

/// The numbers that the first lines declare: a number declared twice for one kind (Duplicate ROOM
/// definition, Duplicate description for a message), rooms not all below the nouns and nouns not all
/// below the creatures, a kind whose numbers span 1000, a number below the first of its kind (rooms 2,
/// nouns and creatures 3, messages 1) or above 32767, and the nouns and creatures numbered 0 or from
/// 32767 on, on which the compiler stops: all errors.
void checkObjectNumbers(std::span<Fragment> fragments);

/// Description blocks given twice for one object (Duplicate description): an error. The number after the
/// opening says whose text it is, one that names no object of its kind standing for the kind's first
/// (then only a warning); a SPECIAL block carries the room that the special leads to.
void checkDescriptions(std::span<Fragment> fragments, const Catalogue& catalogue);

/// ROOM_SYNONYMS lines that begin with no verb of the game, built in or its own (Invalid initial verb in
/// ROOM_SYNONYM): an error; one that begins with a word of a built-in verb of two words: a warning.
void checkRoomSynonyms(std::span<Fragment> fragments, const std::vector<std::string>& ownVerbs);

/// Labels in keyword lines: an error (Undefined label) unless a #define of the game gives the name, then
/// a warning.
void checkLabels(std::span<Fragment> fragments);

/// #include lines: the compiler stops when the file is not there. An error without a name, or, when
/// `directoryNames` (every file of the game's directory) are known, for a name that is none of them;
/// otherwise a warning that the compiler reads the file there.
void checkIncludes(std::span<Fragment> fragments,
                   const std::optional<std::vector<std::string>>& directoryNames);

/// The ranges of tokens compared as the compiler stores their ends: an error when the first is the larger
/// (First argument of range should be smaller than second).
void checkRanges(std::span<Fragment> fragments, const Catalogue& catalogue);

}  // namespace gather
