#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "gather/fragment.hpp"
#include "gather/source_text.hpp"
#include "language/dictionary.hpp"
#include "language/opcodes.hpp"

namespace gather {

/// The objects that the game's files declare, by number, and the words that name its nouns and
/// creatures.
struct Catalogue {
    std::set<long> rooms;
    std::set<long> nouns;
    std::set<long> creatures;
    std::set<long> messages;
    std::vector<language::NamedObject> things;  ///< the nouns and creatures, as a header names them
    std::vector<std::string> words;             ///< the other words of the game: its rooms' synonyms

    /// Adds the object of a fragment: the number its first line declares, when it declares one, and a
    /// noun's or creature's words in any case.
    void add(const Fragment& fragment);
    /// The numbers of a kind of object; nullptr for game.inf, the title and the commands.
    const std::set<long>* numbersOf(FragmentKind kind) const;
    std::set<long>* numbersOf(FragmentKind kind);
};

/// What the compiler stores for a token's argument that it reads as `number` and whose types are
/// `types`: the number kept in 16 bits, and then, when that names no object or place of the game that
/// the types take, the number it puts in its place: the first room (or noun, or creature) that the
/// types take, or 0 (a message or question that the game lacks).
struct StoredArgument {
    int value = 0;
    std::string replaced = {};  ///< what the game lacks, when the value was put in its place; else empty
};
StoredArgument storedArgument(const ReadNumber& number, language::OperandTypes types,
                              const Catalogue& catalogue);

/// What is wrong with a reference: a number that is not one, outside its kind's range or AGT's 16 bits,
/// with a sign (which the compiler does not read), or naming an object that the game lacks. Nothing when it
/// names an object of the game or a place (0 nowhere, 1 the player, 1000 worn, as the kind allows).
std::optional<std::string> checkReference(const Reference& reference, const Catalogue& catalogue);

}  // namespace gather
