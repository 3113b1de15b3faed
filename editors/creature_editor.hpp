#pragma once

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"

namespace editors {

/// One creature, into "c", its number and ".chr" (main-menu key c): runs the dialogue to its end; its file is
/// closed when it returns.
void runCreatureEditor(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme);

}  // namespace editors
