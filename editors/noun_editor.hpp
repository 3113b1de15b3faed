#pragma once

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"

namespace editors {

/// One noun, into its number and ".non" (main-menu key n): runs the dialogue to its end; its file is closed
/// when it returns.
void runNounEditor(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme);
/// The same, offering the old file of the number answered, when there is one (--edit): each question its
/// old answer, kept with Enter; the lines that no question asks for kept where they stand.
void reviseNoun(kit::Kit& ui, kit::ObjectFiles& files, kit::DisplayScheme scheme);

}  // namespace editors
