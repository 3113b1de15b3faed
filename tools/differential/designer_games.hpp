#pragma once

#include <cstdint>

#include "tools/differential/game.hpp"

namespace differential {

/// A game as the designer and the finisher write it: one object file a room, noun, creature, message and
/// command, game.inf and game.ttl, each in its editor's format with CR LF, the answers typed in every way
/// that the designer takes (some of which the compiler reads in its own way: "big" for a size, "-5",
/// "1.5", a noun numbered "abc").
Game makeDesignerGame(std::uint64_t seed);

}  // namespace differential
