#pragma once

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"

namespace editors {

/// The title screen's lines, into "game.ttl" (main-menu key t): runs the dialogue to its end; its file is
/// closed when it returns.
void runTitleEditor(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme);
/// The same on the old game.ttl, when there is one: its lines offered, Enter keeping them all (--edit).
void reviseTitle(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme);

}  // namespace editors
