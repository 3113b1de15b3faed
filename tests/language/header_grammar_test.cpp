/*
 * Runs command header lines through the header grammar and compares the results at two depths. The
 * shorter path goes through checkHeader, whose verdicts are cut down to severity and leading words
 * before a whole table of them is compared. The deeper path goes through readHeader, whose result
 * carries both the stored words and the full list of messages. The dictionary decides much of the
 * outcome, so the same kind of line is tried against the example game, which knows its nouns and
 * creatures, and against an open dictionary, which accepts unknown words. Rows do not build on one
 * another.
 */
#include "language/header_grammar.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "tests/language/example_game.hpp"

namespace language {

// GoogleTest finds this overload by argument-dependent lookup, so it has to stand in the namespace
// of Header. Without it a failed comparison would not show the fields by name.
void PrintTo(const Header& header, std::ostream* out) {
    // An absent word prints as none without quotes and an empty word as '', because the tests
    // treat the two as different results: "rub" leaves the noun absent, while "pick up lamp"
    // stores an empty one.
    const auto part = [](const std::optional<std::string>& word) {
        return word ? "'" + *word + "'" : "none";
    };
    *out << "actor " << header.actor << ", verb '" << header.verb << "'" << (header.ownVerb ? " (own)" : "")
         << ", noun " << part(header.noun) << " '" << header.nounAdjective << "' " << header.nounNumber
         << ", preposition " << part(header.preposition) << ", object " << part(header.object) << " '"
         << header.objectAdjective << "' " << header.objectNumber;
}

// The severity is printed as its number and the message in full, since the comparisons of
// readHeader's messages depend on every character, the final full stop included.
void PrintTo(const Verdict& verdict, std::ostream* out) {
    *out << static_cast<int>(verdict.severity) << " " << verdict.message;
}

}  // namespace language

namespace {

using language::Dictionary;
using language::Header;
using language::Severity;

using language_tests::exampleGame;

/// A verdict as a test expects it: its severity and its words before the colon.
struct Expected {
    // Compared along with the words, so a warning that turns into an error fails a test even when
    // its text stays the same.
    Severity severity;
    std::string words;

    // Comparing two vectors of Expected needs this operator; it also makes the number and the
    // order of the verdicts count, not just their presence.
    friend bool operator==(const Expected&, const Expected&) = default;
};

// Stands in the same unnamed namespace as Expected, which is where argument-dependent lookup
// searches for it.
void PrintTo(const Expected& expected, std::ostream* out) {
    // Indexed by the numeric value of the severity, so the entries must keep the order of the
    // enumeration, and a severity added there needs its entry here.
    constexpr const char* kNames[] = {"none: ", "note: ", "warning: ", "error: "};
    *out << kNames[static_cast<int>(expected.severity)] << expected.words;
}

// Keeps the verdicts in the order in which checkHeader gives them and drops what follows the first
// colon and space. The tables therefore pin the leading words and leave the explanation after them
// free to change.
std::vector<Expected> verdictsOf(std::string_view header, const Dictionary& dictionary) {
    std::vector<Expected> verdicts;
    for (const auto& verdict : language::checkHeader(header, dictionary)) {
        // A header without complaint must give an empty list, not an entry of severity None.
        EXPECT_NE(verdict.severity, Severity::None);
        const auto colon = verdict.message.find(": ");
        // The check does not stop the test: if the separator is missing, find returns npos, substr
        // then takes the whole message, and the comparison with the table still runs.
        EXPECT_NE(colon, std::string::npos) << verdict.message;
        verdicts.push_back({verdict.severity, verdict.message.substr(0, colon)});
    }
    return verdicts;
}

// One row of a table: an empty expected list means that the header passes without any verdict.
struct Case {
    const char* header;
    std::vector<Expected> expected;
};

// The span lets tables of different lengths share this loop. The checks inside are non-fatal, so
// one wrong row does not hide the rows after it, and the trace names the header that failed.
void expectVerdicts(std::span<const Case> cases, const Dictionary& dictionary) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        EXPECT_EQ(verdictsOf(c.header, dictionary), c.expected);
    }
}

constexpr auto kError = Severity::Error;
constexpr auto kWarning = Severity::Warning;
constexpr auto kNote = Severity::Note;

// The place of a word decides its message. In "open box" the unknown box is tried as a preposition
// once it names no noun. In "pick up troll box" the preposition comes first, so troll already
// fills the second noun's place and box is left over, which earns a note and no error.
TEST(ReadHeader, GivesTheCompilersVerdictsOnTheSampleHeaders) {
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

// A comma makes the words before it the creature spoken to, hence "rub lamp," is refused at 'rub'.
// A second comma stays attached to its word, so "troll, rub, lamp" fails on the verb 'rub,'. An
// adjective must fit its noun: sharp belongs to the sword, so "rub sharp lamp" fails at lamp, and
// "rub sharp" alone fails with an empty name.
TEST(ReadHeader, JudgesVerbsNounPhrasesPrepositionsAndTheCreatureSpokenTo) {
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
        {"lamp", {{kNote, "Created new verb 'lamp'"}}},
        {"go north", {{kNote, "Created new verb 'go'"}, {kError, "Do not recognize object 'north'"}}},
        // Noun phrases: a number, a name with its own adjective or none, a synonym, a word that names
        // no object.
        {"rub 42", {}},
        {"rub -3", {}},
        {"rub big ogre", {}},
        {"rub green", {}},
        {"rub big", {}},
        {"rub sharp lamp", {{kError, "Do not recognize object 'lamp'"}}},
        {"rub sharp", {{kError, "Do not recognize object ''"}}},
        {"rub look", {{kError, "Do not recognize object 'look'"}}},
        {"put sharp in lamp", {{kError, "Do not recognize object 'in'"}}},
        {"put lamp in sharp", {{kError, "Do not recognize object ''"}}},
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
        {"lamp, rub sword", {{kError, "Do not recognize object 'lamp'"}}},
        {"sharp troll, rub sword", {{kError, "Do not recognize object 'sharp'"}}},
        {"troll, rub, lamp", {{kWarning, "Extra comma ignored"}, {kError, "Unrecognized verb 'rub,'"}}},
        {"rub lamp,", {{kError, "Do not recognize object 'rub'"}}},
        {",", {{kWarning, "Unexpected comma in COMMAND"}, {kWarning, "Command without verb; assuming ANY"}}},
        {"troll,", {{kWarning, "Command without verb; assuming ANY"}}},
    };
    expectVerdicts(cases, exampleGame());
}

// Unknown words pass as verbs, adjectives and nouns here, but the shape of the line still counts.
// In "put x y z" x and y make up one noun phrase, so z falls in the place of the preposition and
// is refused. Likewise "put lamp in sword troll ogre" takes sword troll as the second phrase and
// ignores only ogre, where the example game already ignores troll.
TEST(ReadHeader, AnOpenDictionaryRefusesOnlyWhatNoGameTakes) {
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
        {"troll, rub, lamp", {{kWarning, "Extra comma ignored"}}},
        {"rub lamp,", {{kError, "nothing after the comma"}}},
        {"troll,", {{kError, "nothing after the comma"}}},
        {",", {{kWarning, "Unexpected comma in COMMAND"}, {kWarning, "Command without verb; assuming ANY"}}},
    };
    expectVerdicts(cases, Dictionary::open());
}

// Every note, warning and error the compiler gives, in its words, in the order of the header's words
// (measured: the compiler reads on after an error, and an author's verdicts stop at the first).
TEST(ReadHeader, SaysWhatTheCompilerSaysInItsOwnWords) {
    // Holds whole verdicts rather than the shortened Expected, because here the text is compared
    // to its last character.
    struct SaidCase {
        const char* header;
        std::vector<language::Verdict> said;
    };
    const auto error = [](std::string message) { return language::Verdict{kError, std::move(message)}; };
    const auto warning = [](std::string message) { return language::Verdict{kWarning, std::move(message)}; };
    // One mistake can give several messages, since reading goes on with the same word in the next
    // role: in "rub sharp lamp" lamp fails as the noun and is then tried as a preposition. The
    // last row is empty although checkHeader gives a note for that header, so the note on ignored
    // words must not appear among readHeader's messages.
    const SaidCase cases[] = {
        {"rub sharp lamp",
         {error("Do not recognize object 'lamp'."), error("Unrecognized preposition 'lamp'; ignoring.")}},
        {"frobnicate xyzzyq lamp",
         {error("Unrecognized verb 'frobnicate'."), error("Unrecognized preposition 'xyzzyq'; ignoring.")}},
        {"troll, rub lamp, now",
         {warning("Extra comma ignored."), error("Unrecognized preposition 'lamp,'; ignoring."),
          error("Unrecognized word 'now'.")}},
        {"rub lamp,",
         {error("Do not recognize object 'rub'."), warning("Command without verb; assuming ANY.")}},
        {"ugly ogre, rub",
         {error("Do not recognize object 'ogre'."), error("Unrecognized verb 'ogre, rub'."),
          error("Do not recognize object 'rub'.")}},
        {"ugly rub lamp",
         {error("Do not recognize object 'rub'."), error("Unrecognized preposition 'lamp'; ignoring.")}},
        {"any, rub", {warning("Use of ANY where ANYBODY is expected.")}},
        {"ugly lamp", {{kNote, "Created new verb 'lamp'."}}},
        {"pick up troll box", {}},
    };
    for (const SaidCase& c : cases) {
        SCOPED_TRACE(c.header);
        // Looks at the messages alone; the stored words of such a header may still be filled in
        // after an error.
        EXPECT_EQ(language::readHeader(c.header, exampleGame()).said, c.said);
    }
    // A creature's adjective that names none with the next word is passed over, that word read twice.
    EXPECT_EQ(language::readHeader("ugly lamp", exampleGame()).header,
              (Header{.verb = "lamp", .ownVerb = true, .noun = "lamp"}));
}

// Pins the stored form: synonyms give way to the word they stand for, as x to examine and green to
// ogre, and case is folded. The game's own verbs are stored by their place, rub as dummy_verb1 and
// xyzzy as dummy_verb3.
TEST(ReadHeader, StoresTheWordsThatTheCompilerStores) {
    // Fields that a row does not name keep the defaults of Header and are expected to stay so,
    // which is why "any" can be written as an empty initializer.
    struct ParseCase {
        const char* header;
        Header expected;
    };
    // Some verbs swallow a second word: "talk to troll" becomes tell with no preposition, and
    // "list exits" the single verb listexit, while "list lamp" keeps lamp as its noun. FIRE swaps
    // its nouns: "shoot lamp at troll" is stored as troll, with, lamp. A preposition without a
    // first noun goes with an empty noun, not an absent one.
    const ParseCase cases[] = {
        {"rub lamp", {.verb = "dummy_verb1", .noun = "lamp"}},
        {"take the Brass lamp", {.verb = "get", .noun = "lamp", .nounAdjective = "brass"}},
        {"x sword", {.verb = "examine", .noun = "sword"}},
        {"pick up lamp", {.verb = "get", .noun = "", .preposition = "up", .object = "lamp"}},
        {"look at the ugly troll",
         {.verb = "look", .noun = "", .preposition = "at", .object = "troll", .objectAdjective = "ugly"}},
        {"put lamp in to sword", {.verb = "put", .noun = "lamp", .preposition = "into", .object = "sword"}},
        {"put lamp out of sword", {.verb = "put", .noun = "lamp", .preposition = "from", .object = "sword"}},
        {"talk to troll", {.verb = "tell", .noun = "troll"}},
        {"talk with big ogre", {.verb = "tell", .noun = "ogre", .nounAdjective = "big"}},
        {"list exits", {.verb = "listexit"}},
        {"list lamp", {.verb = "list", .noun = "lamp"}},
        {"in", {.verb = "enter"}},
        {"get.in", {.verb = "enter"}},
        {"any", {}},
        {"rub green", {.verb = "dummy_verb1", .noun = "ogre"}},
        {"rub big", {.verb = "dummy_verb1", .noun = "ogre"}},
        {"pick up big on ogre green", {.verb = "get", .noun = "", .preposition = "up", .object = "ogre"}},
        {"rub 42", {.verb = "dummy_verb1", .noun = "42"}},
        {"get all", {.verb = "get", .noun = "all"}},
        {"open door", {.verb = "open", .noun = "door"}},
        {"xyzzy out any", {.verb = "dummy_verb3", .noun = "", .preposition = "out", .object = ""}},
        {"lamp", {.verb = "lamp", .ownVerb = true}},
        {"troll, rub lamp", {.actor = 301, .verb = "dummy_verb1", .noun = "lamp"}},
        {"ugly troll, xyzzy 42", {.actor = 301, .verb = "dummy_verb3", .noun = "42"}},
        {"big ogre, rub", {.actor = 302, .verb = "dummy_verb1"}},
        {"anybody, rub", {.actor = language::kAnybody, .verb = "dummy_verb1"}},
        {"any, rub", {.actor = language::kAnybody, .verb = "dummy_verb1"}},
        {"troll rub lamp", {.actor = 301, .verb = "dummy_verb1", .noun = "lamp"}},
        {"ogre", {.actor = 302}},
        // TURN with ON or OFF and no first noun, and FIRE with AT, put their nouns in the order of play.
        {"turn on lamp", {.verb = "turn", .noun = "lamp", .preposition = "on", .object = ""}},
        {"turn lamp off", {.verb = "turn", .noun = "lamp", .preposition = "off"}},
        {"turn on troll with lamp", {.verb = "turn", .noun = "troll", .preposition = "on", .object = ""}},
        {"shoot lamp at troll", {.verb = "fire", .noun = "troll", .preposition = "with", .object = "lamp"}},
        {"fire at troll", {.verb = "fire", .noun = "troll", .preposition = "with", .object = ""}},
    };
    // Built once and const, so a row such as "lamp", which makes a new verb, is read with the same
    // dictionary as its neighbours.
    const Dictionary game = exampleGame();
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.header);
        EXPECT_EQ(language::readHeader(c.header, game).header, c.expected);
    }
}

}  // namespace
