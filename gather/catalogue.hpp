#pragma once

#include <optional>
#include <set>
#include <string>

#include "gather/fragment.hpp"

namespace gather {

/// The objects that the game's files make, by number, and the words that name its nouns and creatures.
struct Catalogue {
    std::set<long> rooms;
    std::set<long> nouns;
    std::set<long> creatures;
    std::set<long> messages;
    std::set<std::string> thingWords;  ///< lower case

    /// Adds the object of a fragment whose number is good.
    void add(const Fragment& fragment);
};

/// What is wrong with a reference: a number that is not one, outside its kind's range, or naming an
/// object that the game lacks. Nothing when it names an object of the game or a place (0 nowhere,
/// 1 the player, 1000 worn, as the kind allows).
std::optional<std::string> checkReference(const Reference& reference, const Catalogue& catalogue);

}  // namespace gather
