#pragma once

#include <cstdint>
#include <string_view>

#include "tools/differential/game.hpp"

namespace differential {

/// The game of that kind and seed; `damage` names the only damage to make in damaged games (empty for
/// any).
Game makeGame(GameKind kind, std::uint64_t seed, std::string_view damage = {});

}  // namespace differential
