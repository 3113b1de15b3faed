#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "gather/fragment.hpp"
#include "language/dictionary.hpp"

namespace gather {

/// The objects that the game's files make, by number, and the words that name its nouns and creatures.
struct Catalogue {
    std::set<long> rooms;
    std::set<long> nouns;
    std::set<long> creatures;
    std::set<long> messages;
    std::vector<language::NamedObject> things;  ///< the nouns and creatures, as a header names them
    std::vector<std::string> words;             ///< the other words of the game: its rooms' synonyms

    /// Adds the object of a fragment: its number when good, a noun's or creature's words in any case.
    void add(const Fragment& fragment);
};

/// What is wrong with a reference: a number that is not one, outside its kind's range or AGT's 16 bits,
/// or naming an object that the game lacks. Nothing when it names an object of the game or a place (0
/// nowhere, 1 the player, 1000 worn, as the kind allows).
std::optional<std::string> checkReference(const Reference& reference, const Catalogue& catalogue);

}  // namespace gather
