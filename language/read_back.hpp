#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "language/objects.hpp"

// An object file read back as the designer writes it, by the model of the objects: the lines that its
// editor offers again as old answers (the designer's --edit).
namespace language {

/// The lines of a file without their line ends: CR LF, or LF alone; a last line without one is a line too.
std::vector<std::string> fileLines(std::string_view bytes);

/// An object file read back: its opening line's number, the lines of its block, what follows its END_ line.
struct ReadBack {
    /// What follows the kind's keyword and a space on the opening line: the number, or a command's header.
    std::string number = {};
    /// The lines after the opening line up to the END_ line, or to the end when it has none: the header
    /// lines first.
    std::vector<std::string> body = {};
    bool closed = false;  ///< the END_ line is there
    std::vector<std::string> after = {};
    /// Why it cannot be read back, said as a notice goes on after "cannot be read back: " ("it does not
    /// begin with NOUN"); empty when it can.
    std::string problem = {};
};

/// Reads an object file of a kind with a block of its own: room, noun, creature, message or command. The
/// empty lines before its opening line are passed over; the END_ line, as the designer writes it when there
/// is one, else as the compiler reads it, is looked for after the kind's header lines; each description
/// block that opens after it must be closed, as findBlock reads it. A file without its END_ line
/// is a problem only when `closingNeeded` (a room left unfinished is one the room editor goes on with).
ReadBack readBack(ObjectKind kind, std::string_view bytes, bool closingNeeded = true);

/// Where a description block stands among lines: the places of its opening and its closing line.
struct BlockPlace {
    std::size_t opening = 0;
    std::size_t closing = 0;
};

/// The first description block among the lines as the designer writes it: opened by the line `opening`
/// itself ("NOUN_DESCR 201") when there is one, else by a line whose first word is its keyword; closed by
/// its END_ line, the first as the designer writes it that an empty line follows (or the end) when
/// `emptyLineAfter`, else the first as the designer writes it, else the first that the compiler takes; so
/// that a text line that reads like one of them stays text. Nothing when none opens or closes it.
std::optional<BlockPlace> findBlock(std::span<const std::string> lines, std::string_view opening,
                                    bool emptyLineAfter);

/// True when the line's first word is the keyword of a description block, in any case.
bool opensBlock(std::string_view line, std::string_view keyword);
/// True when the line's first word is END_ and the keyword of a description block, in any case.
bool closesBlock(std::string_view line, std::string_view keyword);

}  // namespace language
