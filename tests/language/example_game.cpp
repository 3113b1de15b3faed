/*
 * Builds a closed dictionary on each call from two nouns, two creatures and three verbs. The verbs
 * become dummy_verb1 to dummy_verb3 in the order given, and expected values in the tests rely on
 * that.
 */
#include "tests/language/example_game.hpp"

namespace language_tests {

language::Dictionary exampleGame() {
    return language::Dictionary::closed({language::namedObject(201, false, "lamp", "brass", ""),
                                         language::namedObject(250, false, "sword", "sharp", ""),
                                         language::namedObject(301, true, "troll", "ugly", ""),
                                         language::namedObject(302, true, "ogre", "big", "big green ogre")},
                                        {"rub", "climb", "xyzzy"});
}

}  // namespace language_tests
