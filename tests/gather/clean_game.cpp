/*
 * Supplies a small, complete text adventure as source files, together with the four output texts
 * that gathering it should give and the one note it should raise. The parts refer to each other by
 * number: the rooms lead to one another, the creature holds noun 200, and a command prints message
 * 1. A change to one source text therefore has to be carried into the expected texts, and perhaps
 * into the note, by hand.
 */
#include "tests/gather/clean_game.hpp"

#include <ostream>

namespace gather {

// Has to be in the namespace of Finding, where googletest finds it by argument-dependent lookup; a
// failed comparison then prints the formatted finding.
void PrintTo(const Finding& finding, std::ostream* out) {
    *out << formatFinding(finding);
}

}  // namespace gather

namespace gather_testing {
namespace {

// Has the layout the game info dialogue writes: an empty line before each keyword and two at the
// end. The maximum score of 5 equals the points of the lamp, the one item that carries any.
constexpr const char* kGameInfo =
    "\r\nSTARTING_ROOM 2\r\n\r\nMAXIMUM_SCORE 5\r\n\r\nRESURRECTION_ROOM 10\r\n\r\nMAX_LIVES 3\r\n\r\n\r\n";

// "Caf\x82" is Café in code page 437.
constexpr const char* kTitle = "  THE BRASS LAMP\r\n\r\nCaf\x82 games\r\n";

// LIGHT names noun 200, which is marked IS_LIGHT, and NORTH leads to room 10, whose SOUTH leads
// back.
constexpr const char* kRoom2 =
    "ROOM 2\r\nHall\r\nNORTH 10\r\nLIGHT 200\r\nEND_ROOM\r\n\r\n\r\nROOM_DESCR 2\r\nA bare hall.\r\n"
    "END_ROOM_DESCR\r\n\r\n";

constexpr const char* kRoom10 =
    "ROOM 10\r\nCave\r\nSOUTH 2\r\nSPECIAL 2\r\nKEY 0\r\nROOM_SYNONYMS MAGIC_WORD xyzzy\r\nEND_ROOM\r\n\r\n"
    "\r\nROOM_DESCR 10\r\nA damp cave.\r\nEND_ROOM_DESCR\r\n\r\n\r\nHELP  10\r\nSay the word.\r\n"
    "END_HELP\r\n\r\n\r\nSPECIAL  2\r\nYou are back in the hall.\r\nEND_SPECIAL\r\n\r\n";

constexpr const char* kNoun200 =
    "NOUN 200\r\nlamp\r\nbrass\r\nA brass lamp.\r\nSIZE 2\r\nWEIGHT 1\r\nLOCATION 2\r\nPUSHABLE\r\n"
    "IS_LIGHT\r\nPOINTS 5\r\nPOSITION on the floor\r\nSINGULAR\r\nEND_NOUN\r\n\r\nPUSH_DESCR 200\r\n"
    "It rolls.\r\nEND_PUSH_DESCR\r\n\r\n\r\nNOUN_DESCR 200\r\nAn old brass lamp.\r\nEND_NOUN_DESCR\r\n\r\n";

constexpr const char* kCreature300 =
    "CREATURE 300\r\ntroll\r\nugly\r\nAn ugly troll.\r\nLOCATION  10\r\nWEAPON 200\r\nHOSTILE\r\n"
    "THRESHOLD 3\r\nMALE\r\nEND_CREATURE\r\n\r\nCREATURE_DESCR 300\r\nIt blocks the way.\r\n"
    "END_CREATURE_DESCR\r\n";

// "\x9b" is the cent sign in code page 437.
constexpr const char* kMessage1 = "MESSAGE 1\r\nThe lamp glows. 5\x9b a night.\r\nEND_MESSAGE\r\n";

constexpr const char* kCommand2 =
    "\r\nCOMMAND rub lamp\r\nAtlocation 2\r\nIsCarrying 200\r\nPrintMessage 1\r\ndonewithturn\r\n"
    "END_COMMAND\r\n";

constexpr const char* kCommand10 =
    "\r\nCOMMAND look at the ugly troll\r\nAtlocation 10\r\nNOT IsLocated 300 1\r\nSendToRoom 300 2\r\n"
    "donewithturn\r\nEND_COMMAND\r\n";

}  // namespace

// Rooms and commands are numbered 2 and 10 so that numeric order differs from alphabetical order,
// which would put 10 first.
std::vector<gather::SourceFile> cleanGame() {
    return {
        {.name = "game.inf", .bytes = kGameInfo}, {.name = "game.ttl", .bytes = kTitle},
        {.name = "2.dta", .bytes = kRoom2},       {.name = "10.dta", .bytes = kRoom10},
        {.name = "200.non", .bytes = kNoun200},   {.name = "c300.chr", .bytes = kCreature300},
        {.name = "1.mes", .bytes = kMessage1},    {.name = "2.cmd", .bytes = kCommand2},
        {.name = "10.cmd", .bytes = kCommand10},
    };
}

// In order: the data, the commands, the messages and the title. Each source is followed by one
// added empty line, except the title, which is unchanged. So END_COMMAND of 2.cmd is followed by
// two empty lines, the added one and the one that opens 10.cmd. The verb block at the top comes
// from no source file; it is made for "rub".
std::array<std::string, 4> cleanGameFiles() {
    return {

        "VERB\r\nDUMMY_VERB1 rub\r\nEND_VERB\r\n\r\n\r\nSTARTING_ROOM 2\r\n\r\nMAXIMUM_SCORE 5\r\n\r\n"
        "RESURRECTION_ROOM 10\r\n\r\nMAX_LIVES 3\r\n\r\n\r\n\r\nROOM 2\r\nHall\r\nNORTH 10\r\n"
        "LIGHT 200\r\nEND_ROOM\r\n\r\n\r\nROOM_DESCR 2\r\nA bare hall.\r\nEND_ROOM_DESCR\r\n\r\n\r\n"
        "ROOM 10\r\nCave\r\nSOUTH 2\r\nSPECIAL 2\r\nKEY 0\r\nROOM_SYNONYMS MAGIC_WORD xyzzy\r\n"
        "END_ROOM\r\n\r\n\r\nROOM_DESCR 10\r\nA damp cave.\r\nEND_ROOM_DESCR\r\n\r\n\r\nHELP  10\r\n"
        "Say the word.\r\nEND_HELP\r\n\r\n\r\nSPECIAL  2\r\nYou are back in the hall.\r\nEND_SPECIAL\r\n"
        "\r\n\r\nNOUN 200\r\nlamp\r\nbrass\r\nA brass lamp.\r\nSIZE 2\r\nWEIGHT 1\r\nLOCATION 2\r\n"
        "PUSHABLE\r\nIS_LIGHT\r\nPOINTS 5\r\nPOSITION on the floor\r\nSINGULAR\r\nEND_NOUN\r\n\r\n"
        "PUSH_DESCR 200\r\nIt rolls.\r\nEND_PUSH_DESCR\r\n\r\n\r\nNOUN_DESCR 200\r\n"
        "An old brass lamp.\r\nEND_NOUN_DESCR\r\n\r\n\r\nCREATURE 300\r\ntroll\r\nugly\r\n"
        "An ugly troll.\r\nLOCATION  10\r\nWEAPON 200\r\nHOSTILE\r\nTHRESHOLD 3\r\nMALE\r\n"
        "END_CREATURE\r\n\r\nCREATURE_DESCR 300\r\nIt blocks the way.\r\nEND_CREATURE_DESCR\r\n\r\n",
        "\r\nCOMMAND rub lamp\r\nAtlocation 2\r\nIsCarrying 200\r\nPrintMessage 1\r\ndonewithturn\r\n"
        "END_COMMAND\r\n\r\n\r\nCOMMAND look at the ugly troll\r\nAtlocation 10\r\n"
        "NOT IsLocated 300 1\r\nSendToRoom 300 2\r\ndonewithturn\r\nEND_COMMAND\r\n\r\n",
        "MESSAGE 1\r\nThe lamp glows. 5\x9b a night.\r\nEND_MESSAGE\r\n\r\n",
        "  THE BRASS LAMP\r\n\r\nCaf\x82 games\r\n",
    };
}

// Must agree with the expected data text, where the same verb is declared as DUMMY_VERB1; "look"
// in the other command gets no such entry.
gather::Finding rubNote() {
    return {.file = "2.cmd",
            .line = 2,
            .severity = gather::Severity::Note,
            .message = "\"rub\" is not one of AGT's verbs: GAME.DAT declares it as DUMMY_VERB1"};
}

}  // namespace gather_testing
