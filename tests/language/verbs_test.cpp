#include "language/verbs.hpp"

#include <gtest/gtest.h>

#include "language/words.hpp"

namespace {

TEST(BuiltInVerbLength, TakesTheLongestVerbOrSynonymAtTheStart) {
    struct Case {
        const char* header;
        std::size_t length;
    };
    const Case cases[] = {
        {"look", 1},
        {"LOOK lamp", 1},
        {"look at lamp", 2},
        {"l lamp", 1},
        {"pick up lamp", 2},
        {"pick lamp", 1},
        {"get out of boat", 3},
        {"get out", 2},
        {"get in to boat", 3},
        {"go in", 2},
        {"go north", 0},
        {"put on hat", 2},
        {"put out lamp", 2},
        {"put lamp", 1},
        {"list exits", 2},
        {"list lamp", 1},
        {"script off", 2},
        {"change_location x", 1},
        {"instructions", 1},
        {"ins", 1},
        {"rub lamp", 0},
        {"lookat lamp", 0},
        {"", 0},
        {"n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        const auto words = language::wordsOf(c.header);
        EXPECT_EQ(language::builtInVerbLength(words), c.length);
    }
}
TEST(BuiltInVerbWord, IsAWordOfAVerbOrOfASynonym) {
    for (const char* word : {"look", "at", "pick", "up", "GET", "of", "change_location", "ins", "exits"}) {
        EXPECT_TRUE(language::isBuiltInVerbWord(word)) << word;
    }
    for (const char* word : {"rub", "lamp", "lookat", "", "go in"}) {
        EXPECT_FALSE(language::isBuiltInVerbWord(word)) << word;
    }
}

}  // namespace
