#pragma once

#include <array>
#include <iosfwd>
#include <string>
#include <vector>

#include "gather/judge/gathering.hpp"

namespace gather {

/// A finding in a test's failure message, as gather reports it.
void PrintTo(const Finding& finding, std::ostream* out);

}  // namespace gather

namespace gather_testing {

/// A small game as the designer and the finisher write it, with nothing wrong: rooms 2 and 10, noun 200,
/// creature 300, message 1, commands 2 and 10 (one with a verb of the game's own), game.inf and game.ttl,
/// with code page 437 bytes in the title and the message.
std::vector<gather::SourceFile> cleanGame();

/// The four game files expected from cleanGame(), byte for byte: GAME.DAT, GAME.CMD, GAME.MSG, GAME.TTL.
std::array<std::string, 4> cleanGameFiles();

/// The one finding of cleanGame(): the note on its own verb.
gather::Finding rubNote();

}  // namespace gather_testing
