#pragma once

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"

namespace rooms {

/// One room, into its number and ".dta": the room menu, the grid and the descriptions (main-menu key r).
/// Runs the dialogue to its end; its file is closed when it returns.
void runRoomEditor(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme);
/// The same, offering the old file of the number answered, when there is one (--edit): the name kept
/// with Enter, the grid and the description menu offering the old body and texts, and q keeping what
/// is left of them, END_ROOM too.
void reviseRoom(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme);

}  // namespace rooms
