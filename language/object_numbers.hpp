#pragma once

// The numbers of a classic AGT game's objects and places, as its compiler and the designer's questions
// know them.
namespace language {

/// The whole numbers from `low` to `high`, both included.
struct NumberRange {
    long low = 0;
    long high = 0;

    constexpr bool contains(long number) const { return number >= low && number <= high; }
};

inline constexpr NumberRange kRoomNumbers{.low = 2, .high = 199};
inline constexpr NumberRange kNounNumbers{.low = 200, .high = 299};
inline constexpr NumberRange kCreatureNumbers{.low = 300, .high = 399};
inline constexpr NumberRange kMessageNumbers{.low = 1, .high = 250};

/// The places that a location names beside the rooms, nouns and creatures.
inline constexpr long kNowhere = 0;
inline constexpr long kPlayer = 1;
inline constexpr long kWorn = 1000;

}  // namespace language
