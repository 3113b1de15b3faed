#pragma once

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"

namespace commands {

/// One command, into its number and ".cmd": the category menu and its tokens (main-menu key o). Runs
/// the dialogue to its end; its file is closed when it returns.
void runCommandEditor(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme);
/// The same, offering the old file of the number answered, when there is one (--edit): the command text
/// and the location kept with Enter, then each line of the old body offered below its token.
void reviseCommand(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme);

}  // namespace commands
