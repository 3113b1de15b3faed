// The verdicts of an AGT compiler on sample headers and bodies, each a command of its own in the example
// game: gather gives the compiler's severity, an error exactly where the compiler makes no game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gather/game.hpp"

namespace {

using gather::Finding;
using gather::Severity;
using gather::SourceFile;

std::string room(int number) {
    const std::string n = std::to_string(number);
    return "ROOM " + n + "\r\nRoom " + n + "\r\nEND_ROOM\r\n\r\n\r\nROOM_DESCR " + n + "\r\nA room.\r\n" +
           "END_ROOM_DESCR\r\n\r\n";
}

std::string noun(int number, const char* name, const char* adjective) {
    const std::string n = std::to_string(number);
    return "NOUN " + n + "\r\n" + name + "\r\n" + adjective +
           "\r\nA thing.\r\nLOCATION 12\r\nEND_NOUN\r\n\r\n" + "NOUN_DESCR " + n +
           "\r\nA thing.\r\nEND_NOUN_DESCR\r\n\r\n";
}

std::string creature(int number, const char* name, const char* adjective, const char* synonyms) {
    const std::string n = std::to_string(number);
    return "CREATURE " + n + "\r\n" + name + "\r\n" + adjective + "\r\nA creature.\r\nLOCATION  13\r\n" +
           (*synonyms != '\0' ? "CREATURE_SYNONYMS " + std::string(synonyms) + "\r\n" : "") +
           "END_CREATURE\r\n\r\nCREATURE_DESCR " + n + "\r\nIt waits.\r\nEND_CREATURE_DESCR\r\n";
}

std::string command(const std::string& header, const std::string& body) {
    return "\r\nCOMMAND " + header + "\r\n" + body + "END_COMMAND\r\n";
}

// The game of the examples: nouns 201 brass lamp and 250 sharp sword, creatures 301 ugly troll and
// 302 big ogre (synonyms big green ogre), rooms 12, 13, 14 and 40, messages 1 and 2, and commands that
// give it the verbs rub, climb and xyzzy.
std::vector<SourceFile> exampleGame() {
    const std::string body = "Atlocation 12\r\ndonewithturn\r\n";
    return {
        {"game.inf",
         "\r\nSTARTING_ROOM 12\r\n\r\nMAXIMUM_SCORE 0\r\n\r\nRESURRECTION_ROOM 12\r\n\r\nMAX_LIVES 1\r\n"},
        {"game.ttl", "THE EXAMPLE\r\n"},
        {"12.dta", room(12)},
        {"13.dta", room(13)},
        {"14.dta", room(14)},
        {"40.dta", room(40)},
        {"201.non", noun(201, "lamp", "brass")},
        {"250.non", noun(250, "sword", "sharp")},
        {"c301.chr", creature(301, "troll", "ugly", "")},
        {"c302.chr", creature(302, "ogre", "big", "big green ogre")},
        {"1.mes", "MESSAGE 1\r\nOne.\r\nEND_MESSAGE\r\n"},
        {"2.mes", "MESSAGE 2\r\nTwo.\r\nEND_MESSAGE\r\n"},
        {"1.cmd", command("rub lamp", body)},
        {"2.cmd", command("climb ANY", body)},
        {"3.cmd", command("xyzzy", body)},
    };
}

/// A finding as a row expects it: its severity and how its message begins.
struct Expected {
    Severity severity;
    std::string begins;
};

struct Row {
    const char* what;
    std::string header;
    std::string body;  ///< the lines between the header and END_COMMAND
    std::vector<Expected> expected;
};

constexpr auto kError = Severity::Error;
constexpr auto kWarning = Severity::Warning;
constexpr auto kNote = Severity::Note;
const std::string kPlain = "Atlocation 12\r\ndonewithturn\r\n";

std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

// The row's lines after the designer's first line, and donewithturn.
std::string designed(const std::string& lines) {
    return "Atlocation 12\r\n" + lines + "donewithturn\r\n";
}

void expectRows(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.what) + ": COMMAND " + row.header);
        auto files = exampleGame();
        files.push_back({"9.cmd", command(row.header, row.body)});
        const gather::Gathering gathering = gather::gatherGame(files);
        std::vector<Finding> found;
        std::ranges::copy_if(gathering.findings, std::back_inserter(found),
                             [](const Finding& finding) { return finding.file == "9.cmd"; });
        EXPECT_EQ(found.size(), row.expected.size());
        for (std::size_t i = 0; i < std::min(found.size(), row.expected.size()); ++i) {
            EXPECT_EQ(found[i].severity, row.expected[i].severity) << gather::formatFinding(found[i]);
            EXPECT_TRUE(found[i].message.starts_with(row.expected[i].begins))
                << gather::formatFinding(found[i]);
        }
        const bool refused =
            std::ranges::any_of(row.expected, [](const Expected& e) { return e.severity == kError; });
        EXPECT_EQ(gathering.files.has_value(), !refused)
            << "the game files are made unless the compiler refuses";
    }
}

TEST(CompilerVerdicts, TheExampleGameHasOnlyItsThreeVerbs) {
    const auto gathering = gather::gatherGame(exampleGame());
    EXPECT_EQ(gathering.count(Severity::Error), 0);
    EXPECT_EQ(gathering.count(Severity::Warning), 0);
    EXPECT_EQ(gathering.ownVerbs, (std::vector<std::string>{"rub", "climb", "xyzzy"}));
}

TEST(CompilerVerdicts, Headers) {
    expectRows({
        {"a built-in word", "open door", kPlain, {}},
        {"a word in no dictionary", "open box", kPlain, {{kError, "Unrecognized preposition 'box'"}}},
        {"a preposition", "put lamp in sword", kPlain, {}},
        {"in to", "put lamp in to sword", kPlain, {}},
        {"an article", "rub the lamp", kPlain, {}},
        {"a declared verb, a word in no dictionary",
         "climb walls",
         kPlain,
         {{kError, "Unrecognized preposition 'walls'"}}},
        {"a verb of two words, an adjective", "look at the ugly troll", kPlain, {}},
        {"ANY", "rub ANY", kPlain, {}},
        {"two nouns without a preposition",
         "put lamp sword",
         kPlain,
         {{kError, "Unrecognized preposition 'sword'"}}},
        {"a preposition with no noun after it", "rub lamp with", kPlain, {}},
        // The compiler refuses a verb that the game does not declare; gather declares it.
        {"a verb of the game's own",
         "frobnicate lamp",
         kPlain,
         {{kNote, "\"frobnicate\" is not one of AGT's verbs: GAME.DAT declares it as DUMMY_VERB4"}}},
        {"no verb", "", kPlain, {{kWarning, "Command without verb; assuming ANY"}}},
        {"the creature spoken to", "troll, rub lamp", kPlain, {}},
        {"a number", "rub 42", kPlain, {}},
        {"a synonym", "rub green", kPlain, {}},
        {"another object's adjective",
         "rub sharp lamp",
         kPlain,
         {{kError, "Do not recognize object 'sharp lamp'"}}},
        {"an adjective alone", "rub sharp", kPlain, {{kError, "Do not recognize object 'sharp'"}}},
        {"a comma after the verb",
         "rub lamp,",
         kPlain,
         {{kError, "'rub lamp' before the comma is no creature"}}},
        {"a second comma", "troll, rub, lamp", kPlain, {{kWarning, "a second comma"}}},
        {"a word that names no object", "rub it", kPlain, {{kError, "Do not recognize object 'it'"}}},
        {"a built-in word that names no object",
         "rub everything",
         kPlain,
         {{kError, "Do not recognize object 'everything'"}}},
        {"a preposition for the second noun",
         "rub lamp with in",
         kPlain,
         {{kError, "Do not recognize object 'in'"}}},
        {"a verb of one word, then a preposition for the second noun",
         "pick up in",
         kPlain,
         {{kError, "Do not recognize object 'in'"}}},
        {"a verb of one word, then the preposition", "pick up lamp", kPlain, {}},
        {"a word after the second noun",
         "pick up troll box",
         kPlain,
         {{kNote, "words after the second noun ('box') are ignored"}}},
        {"ANY for the preposition", "rub lamp any sword", kPlain, {}},
        {"a preposition after the second noun",
         "rub lamp in sword with",
         kPlain,
         {{kNote, "words after the second noun ('with') are ignored"}}},
        {"a verb of two words: talk to", "talk to troll", kPlain, {}},
        {"a verb of two words: list exits", "list exits", kPlain, {}},
    });
}

TEST(CompilerVerdicts, Bodies) {
    expectRows({
        {"a token that is none of AGT's",
         "rub lamp",
         designed("Frobnicate 1\r\n"),
         {{kError, "Invalid metacommand token"}}},
        {"NOT before an action",
         "rub lamp",
         designed("NOT PrintMessage 1\r\n"),
         {{kError, "NOT applied to action token"}}},
        {"NOT on a line of its own, the condition on the next",
         "rub lamp",
         designed("NOT\r\nIsCarrying 201\r\n"),
         {}},
        {"NOT NOT before a condition",
         "rub lamp",
         designed("NOT NOT IsCarrying 201\r\n"),
         {{kWarning, "Double NOT found"}}},
        {"OR straight after OR",
         "rub lamp",
         designed("IsCarrying 201\r\nOR\r\nOR\r\nIsCarrying 250\r\n"),
         {{kError, "Spurious OR found"}}},
        {"OR after NOT",
         "rub lamp",
         designed("NOT\r\nOR\r\nIsCarrying 201\r\n"),
         {{kError, "Spurious OR found"}}},
        {"OR followed by an action",
         "rub lamp",
         designed("IsCarrying 201\r\nOR\r\nPrintMessage 1\r\n"),
         {{kError, "OR applied to action token"}}},
        {"OR just before donewithturn",
         "rub lamp",
         designed("IsCarrying 201\r\nOR\r\n"),
         {{kError, "OR applied to action token"}}},
        {"NOT last",
         "rub lamp",
         "Atlocation 12\r\nNOT\r\n",
         {{kError, "NOT not followed by conditional token"}}},
        {"OR last",
         "rub lamp",
         "Atlocation 12\r\nOR\r\n",
         {{kError, "NOT not followed by conditional token"}}},
        {"OR first",
         "rub lamp",
         "OR\r\nAtlocation 12\r\ndonewithturn\r\n",
         {{kWarning, "OR follows action token"}}},
        {"OR straight after an action",
         "rub lamp",
         designed("PrintMessage 1\r\nOR\r\nIsCarrying 201\r\n"),
         {{kWarning, "OR follows action token"}}},
        {"a range high to low",
         "rub lamp",
         designed("RandomMessage 2 1\r\n"),
         {{kError, "First argument of range should be smaller than second"}}},
        {"a room range high to low",
         "rub lamp",
         designed("GoToRandomRoom 14 12\r\n"),
         {{kError, "First argument of range should be smaller than second"}}},
        {"a number range high to low",
         "rub lamp",
         designed("GetNumberInput 10 1\r\n"),
         {{kError, "First argument of range should be smaller than second"}}},
        {"a range with equal ends", "rub lamp", designed("RandomMessage 1 1\r\n"), {}},
        {"a token after WinGame, donewithturn aside",
         "rub lamp",
         designed("WinGame\r\nPrintMessage 1\r\n"),
         {{kWarning, "Metacommand token never reached"}}},
        {"a token after QuitThisCMD",
         "rub lamp",
         designed("QuitThisCMD\r\nGoToRoom 13\r\n"),
         {{kWarning, "Metacommand token never reached"}}},
        // The compiler refuses a verb that the game does not declare; gather declares it.
        {"RedirectTo with a verb of the game's own",
         "rub lamp",
         designed("RedirectTo polish lamp\r\n"),
         {{kNote, "\"polish\" is not one of AGT's verbs: GAME.DAT declares it as DUMMY_VERB4"}}},
        {"RedirectTo with a header the compiler cannot read",
         "rub lamp",
         designed("RedirectTo put lamp sword\r\n"),
         {{kError, "RedirectTo: Unrecognized preposition 'sword'"}}},
        {"RedirectTo with nothing after it",
         "rub lamp",
         designed("RedirectTo\r\nPrintMessage 1\r\n"),
         {{kWarning, "RedirectTo: Command without verb; assuming ANY"},
          {kWarning, "Metacommand token never reached"}}},
        {"a number argument missing",
         "rub lamp",
         designed("PrintMessage\r\n"),
         {{kWarning, "Expected number or label, found nothing"}}},
        {"a word where a number belongs",
         "rub lamp",
         "Atlocation abc\r\ndonewithturn\r\n",
         {{kWarning, "AtLocation: \"abc\" is not a number"}}},
        {"an argument too many",
         "rub lamp",
         "Atlocation 12 13\r\ndonewithturn\r\n",
         {{kWarning, "AtLocation takes 1 argument (ROOM), the line gives 2"}}},
        {"a noun that the game lacks",
         "rub lamp",
         designed("IsCarrying 299\r\n"),
         {{kWarning, "IsCarrying: there is no noun 299"}}},
        {"a message that the game lacks",
         "rub lamp",
         designed("PrintMessage 150\r\n"),
         {{kWarning, "PrintMessage: there is no message 150"}}},
        {"a flag beyond the classic range",
         "rub lamp",
         designed("TurnFlagOn 300\r\n"),
         {{kWarning, "TurnFlagOn: 300 is out of range"}}},
        {"a number of any size",
         "rub lamp",
         designed("PlusScore 99999999999\r\n"),
         {{kWarning, "PlusScore: 99999999999 is not what was written"}}},
        // With Atlocation 12 and donewithturn, ten tokens of three cells make 33.
        {"more than 30 cells",
         "rub lamp",
         designed(repeated("Tone 1 2\r\n", 10)),
         {{kWarning, "the command holds 33 cells"}}},
        {"the group actions",
         "rub lamp",
         designed("AddToGroup 301\r\nRemoveFromGroup 302\r\nMoveTheGroup 13\r\n"),
         {}},
    });
}

}  // namespace
