#pragma once

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"

namespace designer {

/// The designer's home screen: the directory tools, the free space, the current directory and the menu
/// of object kinds, drawn anew on every pass; one key, at most one action. Returns after the key e.
void runMainMenu(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme);

}  // namespace designer
