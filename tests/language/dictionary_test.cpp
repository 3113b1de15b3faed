/*
 * Checks how the dictionary numbers words and verbs, and how it finds objects by name, synonym or
 * adjective. Words get numbers in the order they are entered, starting with the built-in ones, so
 * the order of calls within a test matters. Verbs have numbers of their own: built-in verbs, then
 * dummy verbs, then subroutines. Most lookups are made on a shared example game, while tests that
 * add words start from the built-in dictionary.
 */
#include "language/dictionary.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "language/verbs.hpp"
#include "tests/language/example_game.hpp"

namespace {

using language::Dictionary;
using language_tests::exampleGame;

TEST(Dictionary, NumbersAgtsOwnWordsAsTheCompilerDoes) {
    const Dictionary dictionary = Dictionary::builtIn();
    struct NumberCase {
        const char* word;
        int number;
    };
    // The parts of a verb's words of two or three, and its prepositions, follow its words.
    const NumberCase cases[] = {
        {"any", 0},      {"north", 1},   {"go in", 24}, {"go", 30},     {"into", 31},      {"to", 32},
        {"get", 33},     {"of", 40},     {"at", 45},    {"across", 46}, {"scream", 76},    {"near", 79},
        {"pick up", 96}, {"exits", 114}, {"step", 161}, {"fast", 165},  {"dir_addr", 173}, {"the", 174},
        {".", 179},      {",", 182},     {"door", 185}, {"them", 202},  {"beside", 205},   {"by", 214},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(dictionary.find(c.word), c.number);
    }
    // Numbers start at 0, so "by" with 214 is the last of 215 words. Words a game adds start at
    // 215.
    EXPECT_EQ(dictionary.words().size(), 215U);
    EXPECT_EQ(dictionary.verbCount(), language::kBuiltInVerbs);
}

TEST(Dictionary, FindsTheVerbOfAWord) {
    struct VerbCase {
        const char* word;
        std::optional<std::string_view> verb;
    };
    // A synonym leads to the first word of its verb, whatever the case it is typed in. Being in
    // the dictionary is not enough: "go" has a word number, yet it is no verb by itself.
    const VerbCase cases[] = {
        {"take", "get"},
        {"pick", "get"},
        {"pick up", "get"},
        {"x", "examine"},
        {"in", "enter"},
        {"TALK", "tell"},
        {"rub", "dummy_verb1"},
        {"xyzzy", "dummy_verb3"},
        {"dummy_verb2", "dummy_verb2"},
        {"dummy_verb4", std::nullopt},
        {"go", std::nullopt},
        {"lamp", std::nullopt},
        {"box", std::nullopt},
    };
    const Dictionary game = exampleGame();
    for (const VerbCase& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(game.verbWordOf(c.word), c.verb);
    }
}

TEST(Dictionary, ReadsTheLinesOfAVerbSection) {
    Dictionary dictionary = Dictionary::builtIn();
    using Line = std::vector<std::string_view>;
    // A built-in verb takes synonyms; DUMMY_VERB3 makes the dummy verbs up to it; any other first word
    // is a new dummy verb and its own first synonym.
    EXPECT_EQ(dictionary.declareVerbs(Line{"look", "peer", "gaze"}), 19);
    // Verb numbers start at 0, so dummy_verb1 has the number kBuiltInVerbs and dummy_verb3 the one
    // two above it. The next dummy verb, made for "polish", gets the number after that.
    EXPECT_EQ(dictionary.declareVerbs(Line{"dummy_verb3", "climb"}), language::kBuiltInVerbs + 2);
    EXPECT_EQ(dictionary.declareVerbs(Line{"polish", "shine"}), language::kBuiltInVerbs + 3);
    // The refused line enters none of its words, so "stare" is missing from the list below.
    EXPECT_EQ(dictionary.declareVerbs(Line{"look", "stare"}), std::nullopt) << "look has its synonyms";
    const auto words = dictionary.words();
    const std::vector<std::string> entered(words.begin() + 215, words.end());
    // The order shows when each word is entered: dummy_verb3 is entered as read, then the two
    // dummy verbs before it, then its synonym. For the last line "polish" comes first and the
    // dummy_verb4 made for it second.
    EXPECT_EQ(entered, (std::vector<std::string>{"peer", "gaze", "dummy_verb3", "dummy_verb1", "dummy_verb2",
                                                 "climb", "polish", "dummy_verb4", "shine"}));
    EXPECT_EQ(dictionary.verbWordOf("gaze"), "look");
    EXPECT_EQ(dictionary.verbWordOf("climb"), "dummy_verb3");
    EXPECT_EQ(dictionary.verbWordOf("polish"), "dummy_verb4");
    EXPECT_EQ(dictionary.verbWordOf("stare"), std::nullopt);
    // Synonyms are kept as word numbers, not as text, so they are compared with what find returns.
    const std::vector<int> polish(dictionary.synonymsOf(language::kBuiltInVerbs + 3).begin(),
                                  dictionary.synonymsOf(language::kBuiltInVerbs + 3).end());
    EXPECT_EQ(polish, (std::vector<int>{*dictionary.find("polish"), *dictionary.find("shine")}));
}

TEST(Dictionary, NamesObjectsByNameSynonymAndAdjective) {
    const Dictionary game = exampleGame();
    for (const char* word :
         {"lamp", "BRASS", "green", "rub", "door", "the", "into", "look", "exits", "scream"}) {
        EXPECT_TRUE(game.knows(word)) << word;
    }
    for (const char* word : {"box", "walls", "frobnicate", "anybody", "either", ""}) {
        EXPECT_FALSE(game.knows(word)) << word;
    }
    // The true restricts the search to creatures. That is why the troll is found and the lamp, a
    // noun, is not; the same holds for the adjective calls below.
    EXPECT_EQ(game.named("troll", true)->number, 301);
    EXPECT_FALSE(game.named("lamp", true));
    EXPECT_EQ(game.named("green")->name, "ogre");
    EXPECT_EQ(game.withAdjective("sharp", "sword")->number, 250);
    EXPECT_FALSE(game.withAdjective("sharp", "lamp"));
    EXPECT_FALSE(game.withAdjective("brass", "lamp", true));
    EXPECT_TRUE(game.isAdjective("ugly", true));
    EXPECT_FALSE(game.isAdjective("brass", true));
}

TEST(Dictionary, TellsALaterObjectOfTheNameWithAnotherAdjective) {
    // The second argument marks a creature, "none" stands for no adjective, and the last argument
    // lists synonyms. Object 300 therefore answers to both "tank" and "can", which lets the same
    // object be tested under two names.
    const Dictionary tanks = Dictionary::closed({language::namedObject(300, false, "tank", "gas", "can"),
                                                 language::namedObject(301, false, "tank", "water", ""),
                                                 language::namedObject(302, false, "can", "gas", ""),
                                                 language::namedObject(400, true, "tank", "none", "")},
                                                {});
    const auto gas = tanks.withAdjective("gas", "tank");
    ASSERT_TRUE(gas);
    EXPECT_TRUE(tanks.laterNamedOtherwise(*gas, "tank"));  // the water tank, and the creature
    EXPECT_FALSE(tanks.laterNamedOtherwise(*gas, "can"));  // a later can, of the same adjective
    const auto water = tanks.withAdjective("water", "tank");
    ASSERT_TRUE(water);
    EXPECT_TRUE(tanks.laterNamedOtherwise(*water, "tank"));  // the creature, of no adjective
    const auto creature = tanks.named("tank", true);
    ASSERT_TRUE(creature);
    EXPECT_FALSE(tanks.laterNamedOtherwise(*creature, "tank"));  // earlier ones do not count
    EXPECT_EQ(tanks.object(302)->adjective, "gas");
    EXPECT_FALSE(tanks.object(303));
}

TEST(Dictionary, KnowsTheWordsThatStandForObjectsWithoutNamingOne) {
    Dictionary game = exampleGame();
    EXPECT_FALSE(game.isNounWord("sky"));
    game.addNounWord("Sky");
    EXPECT_TRUE(game.isNounWord("SKY"));
    EXPECT_FALSE(game.isNounWord("lamp"));  // a noun's name is no such word
    // An open dictionary accepts any word as a noun word, without one having been added.
    EXPECT_TRUE(Dictionary::open().isNounWord("anything"));
}

// Measured: SUBROUTINES enters "subroutine1" ... as verbs after the dummy verbs; a "subroutineN" that is
// no word of the game is passed over in a header, and one that is stands for itself.
TEST(Dictionary, MakesSubroutinesVerbsAfterTheDummyVerbs) {
    Dictionary game = Dictionary::builtIn();
    // The word is passed over only while the game does not have it; adding the subroutine below
    // turns the same check around.
    EXPECT_TRUE(game.passesOver("subroutine1"));
    const int first = game.addSubroutine();
    const int second = game.addSubroutine();
    EXPECT_EQ(game.subroutineCount(), 2);
    EXPECT_EQ(game.verbOf("SUBROUTINE2"), second);
    EXPECT_EQ(game.verbWord(first), "subroutine1");
    EXPECT_FALSE(game.passesOver("subroutine1"));
    EXPECT_TRUE(game.passesOver("subroutine3"));
    EXPECT_TRUE(game.passesOver("subroutine01"));
    EXPECT_FALSE(game.passesOver("subroutinex"));
    game.enter("subroutine7");  // a word of the game, though no subroutine: a verb as it stands
    EXPECT_FALSE(game.passesOver("subroutine7"));
    // A word entered by hand stands for itself as a verb word but has no verb number, so
    // verbWordOf finds it and verbOf does not.
    EXPECT_EQ(game.verbWordOf("Subroutine7"), "subroutine7");
    EXPECT_FALSE(game.verbOf("subroutine7"));
    const std::string_view line[] = {"subroutine1", "foo"};
    EXPECT_EQ(game.declareVerbs(line), first);
    EXPECT_EQ(game.verbWordOf("foo"), "subroutine1");
    EXPECT_GT(first, game.addOwnVerb("later"));  // a dummy verb made later still comes before it
    // The argument is the total wanted, not how many to add: two subroutines exist already, so one
    // more is made.
    game.addSubroutines(3);
    EXPECT_EQ(game.subroutineCount(), 3);
    EXPECT_EQ(game.verbWord(game.verbOf("subroutine3").value()), "subroutine3");
    EXPECT_EQ(game.words()[static_cast<std::size_t>(game.subroutineWord(3))], "subroutine3");
}

TEST(Dictionary, EntersTheFirst48CharactersOfALongerWordAndFindsNone) {
    Dictionary game = Dictionary::builtIn();
    const std::string word(60, 'x');
    const int number = game.enter(word);
    EXPECT_EQ(game.words()[static_cast<std::size_t>(number)], std::string(48, 'x'));
    // Cut to 48 characters, this word equals the entry made from the 60, so it gets the same
    // number and no new entry.
    EXPECT_EQ(game.enter(std::string(50, 'x')), number);
    EXPECT_FALSE(game.find(word));
    // Even the shortened text that was stored cannot be looked up. A word of 47 characters is
    // entered whole and is found as usual.
    EXPECT_FALSE(game.find(std::string(48, 'x')));
    EXPECT_EQ(game.longWords().size(), 2U);
    EXPECT_TRUE(game.find(std::string(47, 'y')) == std::nullopt);
    game.enter(std::string(47, 'y'));
    EXPECT_TRUE(game.find(std::string(47, 'y')));
}

TEST(NamedObject, IsMadeOfTheLinesAsTheCompilerReadsThem) {
    // The name is trimmed and put in lower case. Since it has two words, each becomes a synonym
    // ahead of the listed ones.
    const auto lamp = language::namedObject(201, false, " Brass Lamp ", "NONE", "light  lantern");
    EXPECT_EQ(lamp.name, "brass lamp");
    EXPECT_EQ(lamp.adjective, "");
    EXPECT_EQ(lamp.synonyms, (std::vector<std::string>{"brass", "lamp", "light", "lantern"}));
    // A synonym equal to the name is left out, so "ogre" goes. One equal to the adjective stays,
    // as "big" does.
    const auto ogre = language::namedObject(302, true, "ogre", "big", "big green ogre");
    EXPECT_EQ(ogre.synonyms, (std::vector<std::string>{"big", "green"}));
}

}  // namespace
