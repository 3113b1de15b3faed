#pragma once

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"

namespace editors {

/// One numbered message, into its number and ".mes" (main-menu key m): runs the dialogue to its end; its file
/// is closed when it returns.
void runMessageEditor(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme);

}  // namespace editors
