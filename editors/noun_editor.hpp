#pragma once

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"

namespace editors {

/// One noun, into its number and ".non" (main-menu key n): runs the dialogue to its end; its file is closed
/// when it returns.
void runNounEditor(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme);

}  // namespace editors
