#include "language/header_grammar.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace {

using language::Dictionary;
using language::Severity;

// The game of the examples: nouns 201 brass lamp and 250 sharp sword, creatures 301 ugly troll and
// 302 big ogre (synonyms big green ogre), and the verbs rub, climb and xyzzy of its own.
Dictionary exampleGame() {
    return Dictionary::closed(
        {{.names = {"lamp"}, .adjectives = {"brass"}},
         {.names = {"sword"}, .adjectives = {"sharp"}},
         {.names = {"troll"}, .adjectives = {"ugly"}, .creature = true},
         {.names = {"ogre", "big", "green", "ogre"}, .adjectives = {"big"}, .creature = true}},
        {"rub", "climb", "xyzzy"});
}

/// A verdict as a test expects it: its severity and its words before the colon.
struct Expected {
    Severity severity;
    std::string words;

    friend bool operator==(const Expected&, const Expected&) = default;
};

void PrintTo(const Expected& expected, std::ostream* out) {
    *out << (expected.severity == Severity::Error ? "error: " : "warning: ") << expected.words;
}

std::vector<Expected> verdictsOf(std::string_view header, const Dictionary& dictionary) {
    std::vector<Expected> verdicts;
    for (const auto& verdict : language::checkHeader(header, dictionary)) {
        EXPECT_NE(verdict.severity, Severity::None);
        const auto colon = verdict.message.find(": ");
        EXPECT_NE(colon, std::string::npos) << verdict.message;
        verdicts.push_back({verdict.severity, verdict.message.substr(0, colon)});
    }
    return verdicts;
}

struct Case {
    const char* header;
    std::vector<Expected> expected;
};

void expectVerdicts(std::span<const Case> cases, const Dictionary& dictionary) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        EXPECT_EQ(verdictsOf(c.header, dictionary), c.expected);
    }
}

constexpr auto kError = Severity::Error;
constexpr auto kWarning = Severity::Warning;

TEST(CheckHeader, ReadsTheSampleHeadersAsTheCompilerDoes) {
    const Case cases[] = {
        {"open door", {}},
        {"open box", {{kError, "Unrecognized preposition 'box'"}}},
        {"put lamp in sword", {}},
        {"put lamp in to sword", {}},
        {"rub the lamp", {}},
        {"climb walls", {{kError, "Unrecognized preposition 'walls'"}}},
        {"look at the ugly troll", {}},
        {"rub ANY", {}},
        {"put lamp sword", {{kError, "Unrecognized preposition 'sword'"}}},
        {"rub lamp with", {}},
        {"frobnicate lamp", {{kError, "Unrecognized verb 'frobnicate'"}}},
        {"", {{kWarning, "Command without verb; assuming ANY"}}},
    };
    expectVerdicts(cases, exampleGame());
}

TEST(CheckHeader, ReadsVerbsNounPhrasesPrepositionsAndTheCreatureSpokenTo) {
    const Case cases[] = {
        // Verbs: built in, a synonym of one word or more, declared, ANY; case ignored.
        {"north", {}},
        {"x lamp", {}},
        {"pick up the sword", {}},
        {"get out of my lamp", {}},
        {"XYZZY", {}},
        {"ANY", {}},
        {"RUB Brass LAMP", {}},
        // Noun phrases: a number, a name with its own adjective or none, a word that names no object.
        {"rub 42", {}},
        {"rub -3", {}},
        {"rub big ogre", {}},
        {"rub green", {}},
        {"rub it", {}},
        {"rub sharp lamp", {{kError, "Do not recognize object 'sharp lamp'"}}},
        {"rub sharp", {{kError, "Do not recognize object 'sharp'"}}},
        {"put sharp in lamp", {{kError, "Do not recognize object 'sharp'"}}},
        {"put lamp in sharp", {{kError, "Do not recognize object 'sharp'"}}},
        // Prepositions: with a first noun or without, "out of" as from, a second noun that is unknown.
        {"put lamp out of sword", {}},
        {"tell troll about the lamp", {}},
        {"put in sword", {}},
        {"put lamp in box", {{kError, "'box' is no word of the game"}}},
        {"put lamp in sword troll", {{kWarning, "words after the second noun ('troll')"}}},
        // The creature spoken to.
        {"troll, rub lamp", {}},
        {"ugly troll , rub lamp", {}},
        {"the troll,rub lamp", {}},
        {"ANYBODY, rub lamp", {}},
        {"big green, rub lamp", {}},
        {"troll, frobnicate", {{kError, "Unrecognized verb 'frobnicate'"}}},
        {"lamp, rub sword", {{kError, "'lamp' before the comma is no creature"}}},
        {"sharp troll, rub sword", {{kError, "'sharp troll' before the comma is no creature"}}},
        {"troll, rub, lamp", {{kWarning, "a second comma"}}},
        {"rub lamp,", {{kError, "'rub lamp' before the comma is no creature"}}},
        {",", {{kError, "nothing before the comma is no creature"}}},
        {"troll,", {{kWarning, "Command without verb; assuming ANY"}}},
    };
    expectVerdicts(cases, exampleGame());
}

TEST(CheckHeader, AnOpenDictionaryRefusesOnlyWhatNoGameTakes) {
    const Case cases[] = {
        {"", {{kWarning, "Command without verb; assuming ANY"}}},
        {"open box", {}},
        {"put lamp sword", {}},
        {"frobnicate lamp", {}},
        {"rub sharp lamp", {}},
        {"open wooden door", {}},
        {"look at the ugly troll", {}},
        {"troll, rub lamp", {}},
        {"put x y z", {{kError, "Unrecognized preposition 'z'"}}},
        {"put lamp in sword troll ogre", {{kWarning, "words after the second noun ('ogre')"}}},
        {"troll, rub, lamp", {{kWarning, "a second comma"}}},
        {"rub lamp,", {{kError, "nothing after the comma"}}},
        {"troll,", {{kError, "nothing after the comma"}}},
        {",", {{kError, "nothing before the comma is no creature"}}},
    };
    expectVerdicts(cases, Dictionary::open());
}

TEST(HeaderWords, MakesEachCommaAWordOfItsOwn) {
    using Words = std::vector<std::string_view>;
    EXPECT_EQ(language::headerWords("  rub\tlamp "), (Words{"rub", "lamp"}));
    EXPECT_EQ(language::headerWords("troll,rub lamp"), (Words{"troll", ",", "rub", "lamp"}));
    EXPECT_EQ(language::headerWords("troll ,, rub,"), (Words{"troll", ",", ",", "rub", ","}));
    EXPECT_EQ(language::headerWords(""), Words{});
}

TEST(VerbToDeclare, IsTheFirstWordOfTheCommandUnlessItIsBuiltIn) {
    struct DeclareCase {
        const char* header;
        std::optional<std::string> verb;
    };
    const DeclareCase cases[] = {
        {"rub lamp", "rub"},      {"Polish the brass lamp", "polish"}, {"troll, RUB lamp", "rub"},
        {"troll,", std::nullopt}, {"look at lamp", std::nullopt},      {"pick up ANY", std::nullopt},
        {"ANY", std::nullopt},    {"any lamp", std::nullopt},          {"", std::nullopt},
    };
    for (const DeclareCase& c : cases) {
        SCOPED_TRACE(c.header);
        EXPECT_EQ(language::verbToDeclare(c.header), c.verb);
    }
}

TEST(Dictionary, KnowsTheGamesWordsAndTheBuiltInOnes) {
    const Dictionary game = exampleGame();
    for (const char* word :
         {"lamp", "BRASS", "green", "rub", "door", "the", "into", "look", "exits", "scream"}) {
        EXPECT_TRUE(game.knows(word)) << word;
    }
    for (const char* word : {"box", "walls", "frobnicate", "anybody", ""}) {
        EXPECT_FALSE(game.knows(word)) << word;
    }
    EXPECT_TRUE(game.isName("troll", true));
    EXPECT_FALSE(game.isName("lamp", true));
    EXPECT_TRUE(game.namesWith("sharp", "sword"));
    EXPECT_FALSE(game.namesWith("sharp", "lamp"));
    EXPECT_FALSE(game.namesWith("brass", "lamp", true));
    EXPECT_TRUE(game.declaresVerb("Climb"));
    EXPECT_FALSE(game.declaresVerb("lamp"));
}

}  // namespace
