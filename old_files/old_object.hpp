#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"
#include "kit/old_answers.hpp"
#include "language/objects.hpp"

// An object's old file read back for the designer's --edit, as its editor takes it: the lines that its
// questions offer again, taken in the order of the file.
namespace old_files {

/// The old file of an object, read back.
struct OldObject {
    /// What follows the opening line's keyword: the number, or a command's header.
    std::string number;
    /// The lines after the opening line up to the END_ line (the header lines first), or to the end.
    kit::OldLines body;
    bool closed = false;  ///< the END_ line is there
    /// The lines after the END_ line.
    kit::OldLines after;
};

/// Reads the old file of the object numbered `number` of the kind (room, noun, creature, message or
/// command): nothing when there is none, or when it is no regular file (the editor's create refuses it);
/// nothing, after a notice that says why, when it cannot be read or read back. A room left without its
/// END_ROOM line is read. A notice lists the lines that no question asks for: those of the body past the
/// kind's header lines for which `asked` does not hold, and after the END_ line those outside the
/// description blocks; empty lines are not listed. After a notice it draws the editor's screen again
/// with `redraw`.
std::optional<OldObject> readOldObject(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme,
                                       language::ObjectKind kind, std::string_view number,
                                       const kit::LineTest& asked, const std::function<void()>& redraw);

/// The old title screen's lines, read from game.ttl before its screen is drawn: nothing when there is none,
/// or as above.
std::optional<std::vector<std::string>> readOldTitle(kit::Kit& ui, kit::ObjectFiles& files,
                                                     kit::DisplayScheme scheme);

/// Takes the next description block from the lines, with the lines before it, as language::findBlock
/// finds it from its opening line as the editor writes it ("NOUN_DESCR 201"); with `emptyLinesAround`
/// the empty lines around it are its own, as its editor writes them.
std::optional<kit::OldLines::Block> takeBlock(kit::OldLines& lines, std::string_view opening,
                                              bool emptyLinesAround);

}  // namespace old_files
