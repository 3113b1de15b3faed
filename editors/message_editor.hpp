#pragma once

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"

namespace editors {

/// One numbered message, into its number and ".mes" (main-menu key m): runs the dialogue to its end; its file
/// is closed when it returns.
void runMessageEditor(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme);
/// The same, offering the old file of the number answered, when there is one (--edit): its text kept with
/// Enter, the lines after its END_MESSAGE kept where they stand.
void reviseMessage(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme);

}  // namespace editors
