/*
 * Runs command headers through the grammar and compares what comes out. Three tests go through
 * expectVerdicts, which calls checkHeader and compares severities and the words before the colon:
 * two with the closed dictionary of exampleGame, one with an open dictionary. The last test calls
 * readHeader and compares the stored fields of the Header. The same header can get different
 * verdicts from the two dictionaries, so a change to the grammar has to be weighed against both
 * sets of tables.
 */
#include "language/header_grammar.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "tests/language/example_game.hpp"

namespace language {

// This has to stand in namespace language, because GoogleTest finds PrintTo through the namespace
// of the type it prints.
void PrintTo(const Header& header, std::ostream* out) {
    *out << "actor " << header.actor << ", verb '" << header.verb << "'" << (header.ownVerb ? " (own)" : "")
         << ", noun '" << header.noun << "', preposition '" << header.preposition << "', object '"
         << header.object << "'";
}

}  // namespace language

namespace {

using language::Dictionary;
using language::Header;
using language::Severity;

using language_tests::exampleGame;

/// A verdict as a test expects it: its severity and its words before the colon.
struct Expected {
    Severity severity;
    std::string words;

    friend bool operator==(const Expected&, const Expected&) = default;
};

void PrintTo(const Expected& expected, std::ostream* out) {
    // The severity's number is the index, so these names must keep the order of the enumerators,
    // and a further severity needs its own entry or the index runs past the array.
    constexpr const char* kNames[] = {"none: ", "note: ", "warning: ", "error: "};
    *out << kNames[static_cast<int>(expected.severity)] << expected.words;
}

// A header without faults gives an empty list, not a verdict of severity None, so None in the list
// is itself a failure.
std::vector<Expected> verdictsOf(std::string_view header, const Dictionary& dictionary) {
    std::vector<Expected> verdicts;
    for (const auto& verdict : language::checkHeader(header, dictionary)) {
        EXPECT_NE(verdict.severity, Severity::None);
        const auto colon = verdict.message.find(": ");
        // If the colon is missing, substr keeps the whole message and the comparison fails as
        // well; this line shows the message in full.
        EXPECT_NE(colon, std::string::npos) << verdict.message;
        verdicts.push_back({verdict.severity, verdict.message.substr(0, colon)});
    }
    return verdicts;
}

// One header and its verdicts in the order in which checkHeader lists them; an empty list means
// that the header passes without remark.
struct Case {
    const char* header;
    std::vector<Expected> expected;
};

// The span lets tables of different lengths share this loop, and the trace names the header that
// failed.
void expectVerdicts(std::span<const Case> cases, const Dictionary& dictionary) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        EXPECT_EQ(verdictsOf(c.header, dictionary), c.expected);
    }
}

constexpr auto kError = Severity::Error;
constexpr auto kWarning = Severity::Warning;
constexpr auto kNote = Severity::Note;

TEST(ReadHeader, GivesTheCompilersVerdictsOnTheSampleHeaders) {
    // A word that follows the verb or the first noun and names no object is judged as a
    // preposition: box in "open box". In "put lamp sword" the place after lamp wants a
    // preposition, so even the known noun sword is refused. After a preposition only an object
    // will do, hence the error for the second "in" of "rub lamp with in". In "pick up troll box",
    // up is the preposition and troll the second noun, so box is left over and gets a note.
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
        {"rub it", {{kError, "Do not recognize object 'it'"}}},
        {"rub everything", {{kError, "Do not recognize object 'everything'"}}},
        {"rub lamp with in", {{kError, "Do not recognize object 'in'"}}},
        {"pick up in", {{kError, "Do not recognize object 'in'"}}},
        {"pick up lamp", {}},
        {"pick up troll box", {{kNote, "words after the second noun ('box') are ignored"}}},
        {"rub lamp any sword", {}},
        {"rub lamp in sword with", {{kNote, "words after the second noun ('with') are ignored"}}},
        {"talk to troll", {}},
        {"list exits", {}},
    };
    expectVerdicts(cases, exampleGame());
}

TEST(ReadHeader, JudgesVerbsNounPhrasesPrepositionsAndTheCreatureSpokenTo) {
    // One header can give several verdicts: in "go north", go gets a note and is kept as a verb,
    // and north is then judged as its noun. An adjective counts only with its own object, so
    // "sharp lamp" fails as a phrase. After a preposition, box is an unrecognized word rather than
    // an unrecognized preposition. A creature may be addressed without a comma, as in "troll rub
    // lamp". When the text before the comma is no creature, that is the one verdict given.
    const Case cases[] = {
        // Verbs: built in, a synonym of one word, a game's own, ANY; case ignored. A word of the
        // dictionary that is no verb becomes one of the game's own.
        {"north", {}},
        {"x lamp", {}},
        {"pick up the sword", {}},
        {"get out of my lamp", {}},
        {"XYZZY", {}},
        {"ANY", {}},
        {"RUB Brass LAMP", {}},
        {"undo", {}},
        {"lamp", {{kNote, "'lamp' is no verb"}}},
        {"go north", {{kNote, "'go' is no verb"}, {kError, "Do not recognize object 'north'"}}},
        // Noun phrases: a number, a name with its own adjective or none, a synonym, a word that names
        // no object.
        {"rub 42", {}},
        {"rub -3", {}},
        {"rub big ogre", {}},
        {"rub green", {}},
        {"rub big", {}},
        {"rub sharp lamp", {{kError, "Do not recognize object 'sharp lamp'"}}},
        {"rub sharp", {{kError, "Do not recognize object 'sharp'"}}},
        {"rub look", {{kError, "Do not recognize object 'look'"}}},
        {"put sharp in lamp", {{kError, "Do not recognize object 'sharp'"}}},
        {"put lamp in sharp", {{kError, "Do not recognize object 'sharp'"}}},
        // Prepositions: with a first noun or without, "out of" as from; a second noun that is unknown.
        {"put lamp out of sword", {}},
        {"tell troll about the lamp", {}},
        {"put in sword", {}},
        {"rub in in", {{kError, "Do not recognize object 'in'"}}},
        {"put lamp in box", {{kError, "Unrecognized word 'box'"}}},
        {"put lamp in sword troll", {{kNote, "words after the second noun ('troll') are ignored"}}},
        // The creature spoken to.
        {"troll, rub lamp", {}},
        {"ugly troll , rub lamp", {}},
        {"the troll,rub lamp", {}},
        {"ANYBODY, rub lamp", {}},
        {"big green, rub lamp", {}},
        {"troll rub lamp", {}},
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

TEST(ReadHeader, AnOpenDictionaryRefusesOnlyWhatNoGameTakes) {
    // An open dictionary cannot tell an unknown word from one that a game defines, so it passes
    // "open box" and "frobnicate lamp". Two words in a row may be an adjective and its noun: "put
    // lamp sword" passes, while in "put x y z" the z is left standing where a preposition belongs.
    // For "rub lamp," the closed dictionary objects that rub lamp is no creature; here it might be
    // one, so the fault is that nothing follows the comma.
    const Case cases[] = {
        {"", {{kWarning, "Command without verb; assuming ANY"}}},
        {"open box", {}},
        {"put lamp sword", {}},
        {"frobnicate lamp", {}},
        {"rub sharp lamp", {}},
        {"rub it", {}},
        {"open wooden door", {}},
        {"look at the ugly troll", {}},
        {"troll, rub lamp", {}},
        {"put x y z", {{kError, "Unrecognized preposition 'z'"}}},
        {"put lamp in sword troll ogre", {{kNote, "words after the second noun ('ogre') are ignored"}}},
        {"rub lamp with in", {{kError, "Do not recognize object 'in'"}}},
        {"pick up in", {{kError, "Do not recognize object 'in'"}}},
        {"troll, rub, lamp", {{kWarning, "a second comma"}}},
        {"rub lamp,", {{kError, "nothing after the comma"}}},
        {"troll,", {{kError, "nothing after the comma"}}},
        {",", {{kError, "nothing before the comma is no creature"}}},
    };
    expectVerdicts(cases, Dictionary::open());
}

TEST(ReadHeader, StoresTheWordsThatTheCompilerStores) {
    struct ParseCase {
        const char* header;
        // Fields that a case does not name keep their defaults, so each comparison also checks
        // that nothing else was stored.
        Header expected;
    };
    // The stored words are the main ones, not those typed: take becomes get, green becomes ogre,
    // and "the Brass lamp" becomes lamp without article or adjective. Prepositions of two words
    // become one, "in to" into and "out of" from. ANY leaves its field empty, so "any" alone gives
    // a default Header, while all is stored as a noun. With talk, the preposition is dropped and
    // the creature becomes the noun. In "pick up big on ogre green" big already names the ogre,
    // and the words after it are not stored.
    const ParseCase cases[] = {
        {"rub lamp", {.verb = "dummy_verb1", .noun = "lamp"}},
        {"take the Brass lamp", {.verb = "get", .noun = "lamp"}},
        {"x sword", {.verb = "examine", .noun = "sword"}},
        {"pick up lamp", {.verb = "get", .preposition = "up", .object = "lamp"}},
        {"look at the ugly troll", {.verb = "look", .preposition = "at", .object = "troll"}},
        {"put lamp in to sword", {.verb = "put", .noun = "lamp", .preposition = "into", .object = "sword"}},
        {"put lamp out of sword", {.verb = "put", .noun = "lamp", .preposition = "from", .object = "sword"}},
        {"talk to troll", {.verb = "tell", .noun = "troll"}},
        {"talk with big ogre", {.verb = "tell", .noun = "ogre"}},
        {"list exits", {.verb = "listexit"}},
        {"list lamp", {.verb = "list", .noun = "lamp"}},
        {"in", {.verb = "enter"}},
        {"get.in", {.verb = "enter"}},
        {"any", {}},
        {"rub green", {.verb = "dummy_verb1", .noun = "ogre"}},
        {"rub big", {.verb = "dummy_verb1", .noun = "ogre"}},
        {"pick up big on ogre green", {.verb = "get", .preposition = "up", .object = "ogre"}},
        {"rub 42", {.verb = "dummy_verb1", .noun = "42"}},
        {"get all", {.verb = "get", .noun = "all"}},
        {"open door", {.verb = "open", .noun = "door"}},
        {"xyzzy out any", {.verb = "dummy_verb3", .preposition = "out"}},
        {"lamp", {.verb = "lamp", .ownVerb = true}},
        {"troll, rub lamp", {.actor = 301, .verb = "dummy_verb1", .noun = "lamp"}},
        {"ugly troll, xyzzy 42", {.actor = 301, .verb = "dummy_verb3", .noun = "42"}},
        {"big ogre, rub", {.actor = 302, .verb = "dummy_verb1"}},
        {"anybody, rub", {.actor = language::kAnybody, .verb = "dummy_verb1"}},
        {"any, rub", {.actor = language::kAnybody, .verb = "dummy_verb1"}},
        {"troll rub lamp", {.actor = 301, .verb = "dummy_verb1", .noun = "lamp"}},
        {"ogre", {.actor = 302}},
        // TURN with ON or OFF and no first noun, and FIRE with AT, put their nouns in the order of play.
        {"turn on lamp", {.verb = "turn", .noun = "lamp", .preposition = "on"}},
        {"turn lamp off", {.verb = "turn", .noun = "lamp", .preposition = "off"}},
        {"turn on troll with lamp", {.verb = "turn", .noun = "troll", .preposition = "on"}},
        {"shoot lamp at troll", {.verb = "fire", .noun = "troll", .preposition = "with", .object = "lamp"}},
        {"fire at troll", {.verb = "fire", .noun = "troll", .preposition = "with"}},
    };
    const Dictionary game = exampleGame();
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.header);
        // Only the stored words are compared here. The header "lamp" gives a verb marked as the
        // game's own, though checkHeader also has a note on it.
        EXPECT_EQ(language::readHeader(c.header, game).header, c.expected);
    }
}

}  // namespace
