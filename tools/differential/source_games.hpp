#pragma once

#include <cstdint>

#include "tools/differential/game.hpp"

namespace differential {

/// A game as an author writes it by hand, as NAME.AGT or as NAME.DAT with NAME.CMD, NAME.MSG and
/// NAME.TTL: labels or numbers, #define, #include, #comment, every keyword of rooms, nouns and creatures,
/// INITIAL, the VERB section, commands with synonyms, adjectives and creatures spoken to, inline
/// messages, TITLE, INTRODUCTION, INSTRUCTIONS, QUESTION and ANSWER, STANDARD (in NAME.STD or AGT.STD),
/// FLAG, VARIABLE and COUNTER, the one-line options and VERSION; comments of every kind, tabs, and
/// CR LF, LF or CR line ends.
Game makeSourceGame(std::uint64_t seed);

}  // namespace differential
