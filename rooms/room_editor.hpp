#pragma once

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"

namespace rooms {

/// One room, into its number and ".dta": the room menu, the grid and the descriptions (main-menu key r).
/// Runs the dialogue to its end; its file is closed when it returns.
void runRoomEditor(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme);

}  // namespace rooms
