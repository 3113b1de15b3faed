#pragma once

#include "language/dictionary.hpp"

namespace language_tests {

/// The dictionary of the game of the examples: nouns 201 brass lamp and 250 sharp sword, creatures 301
/// ugly troll and 302 big ogre (synonyms big green ogre), and the verbs rub, climb and xyzzy of its own.
language::Dictionary exampleGame();

}  // namespace language_tests
