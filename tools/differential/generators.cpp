/*
 * Picks the generator that fits the kind of game and hands it the seed; the damage's name is
 * passed on for damaged games only, and otherwise ignored.
 */
#include "tools/differential/generators.hpp"

#include "tools/differential/damages.hpp"
#include "tools/differential/designer_games.hpp"
#include "tools/differential/source_games.hpp"

namespace differential {

Game makeGame(GameKind kind, std::uint64_t seed, std::string_view damage) {
    switch (kind) {
        case GameKind::Designer:
            return makeDesignerGame(seed);
        case GameKind::Source:
            return makeSourceGame(seed);
        case GameKind::Damaged:
            break;
    }
    return makeDamagedGame(seed, damage);
}

}  // namespace differential
