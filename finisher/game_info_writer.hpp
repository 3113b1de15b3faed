#pragma once

#include "kit/kit.hpp"

namespace finisher {

/// The finisher's dialogue: four game-wide answers into "game.inf", then the instructions for running
/// the compiler on the game. Runs to its end; "game.inf" is complete and closed when it returns, and the
/// screen shows the closing instructions.
void runGameInfoWriter(kit::Kit& ui, kit::ObjectFiles& files);

}  // namespace finisher
