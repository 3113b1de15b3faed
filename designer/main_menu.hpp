#pragma once

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"

namespace designer {

/// Whether the editors read the old file of the object answered and offer its answers (--edit).
enum class OldFiles : bool { Ignored, Offered };

/// The designer's home screen: the directory tools, the free space, the current directory and the menu
/// of object kinds, drawn anew on every pass; one key, at most one action. Returns after the key e.
void runMainMenu(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme,
                 OldFiles oldFiles = OldFiles::Ignored);

}  // namespace designer
