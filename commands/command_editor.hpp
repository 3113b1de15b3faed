#pragma once

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"

namespace commands {

/// One command, into its number and ".cmd": the category menu and its tokens (main-menu key o). Runs
/// the dialogue to its end; its file is closed when it returns.
void runCommandEditor(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme);

}  // namespace commands
