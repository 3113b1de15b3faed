#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "tools/differential/game.hpp"
#include "tools/differential/random.hpp"

namespace differential {

/// Which games a damage can be made in.
enum class DamageBase : std::uint8_t { Designer, Source, Either };

/// One way to damage a game: its name, the games it applies to, whether the compiler misreads the
/// damaged game (compiles it, but not as written, so that gather is right to refuse it), and how it is
/// made: false when the game offers no place for it.
struct DamageKind {
    std::string_view name = {};
    DamageBase base = DamageBase::Either;
    bool misread = false;
    bool (*apply)(Game& game, Random& random) = nullptr;
};

std::span<const DamageKind> damageKinds();

/// A valid game of either kind with one damage, named in the game; `only` names the damage to make
/// (empty for any).
Game makeDamagedGame(std::uint64_t seed, std::string_view only = {});

}  // namespace differential
