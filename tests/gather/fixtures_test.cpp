// Small game directories, each the clean game with a few files changed, and the findings expected of
// each: file, line, severity and message, in the order of the report.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "gather/game.hpp"
#include "tests/gather/clean_game.hpp"

namespace {

using gather::Finding;
using gather::Severity;
using gather::SourceFile;
using gather_testing::cleanGame;
using gather_testing::rubNote;

Finding error(const char* file, int line, const char* message) {
    return {.file = file, .line = line, .severity = Severity::Error, .message = message};
}

// Warnings appear in the report but do not stop the game files, so changing a severity between
// this helper and error() can also change what the fixture test expects of gathering.files.
Finding warning(const char* file, int line, const char* message) {
    return {.file = file, .line = line, .severity = Severity::Warning, .message = message};
}

// A block that its file leaves open, and what the compiler then reads into it.
Finding unclosed(const char* file, int line, const std::string& what, const char* gameFile) {
    return {.file = file,
            .line = line,
            .severity = Severity::Error,
            .message = what + ": the file ends first, so the compiler reads the next object of " + gameFile +
                       " into this one, up to a line beginning with END_"};
}

/// The clean game with files replaced or added, and others taken away.
std::vector<SourceFile> changedGame(const std::vector<SourceFile>& changed,
                                    const std::vector<std::string>& removed) {
    // A fresh copy for each call, so no case sees the changes of another.
    std::vector<SourceFile> files = cleanGame();
    // The old version of a changed file has to go before the new one is added, or gatherGame would
    // be given two files of one name. Names are compared exactly, so 002.dta does not replace
    // 2.dta: both stay, which is what the duplicate room case needs.
    std::erase_if(files, [&](const SourceFile& file) {
        return std::ranges::find(removed, file.name) != removed.end() ||
               std::ranges::find(changed, file.name, &SourceFile::name) != changed.end();
    });
    // Changed files go to the end, whatever their number, so the input is not in the order of the
    // report. gatherGame has to sort it out: 002.dta is added after 2.dta, yet the duplicate is
    // reported in 2.dta, as the later of the two.
    files.insert(files.end(), changed.begin(), changed.end());
    return files;
}

std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

// One directory and its report. The members have default initialisers so that a row can leave out
// what it does not need, as most rows do with removed. Designated initialisers must keep the order
// what, changed, removed, expected.
struct Case {
    const char* what = "";
    // A file whose name the clean game already has replaces it; one with a new name is added.
    std::vector<SourceFile> changed = {};
    // Whole file names to leave out of the clean game. A name it does not have is ignored.
    std::vector<std::string> removed = {};
    // The complete report, notes included, not just the findings that the changed files cause.
    // That is why rubNote() stands in each row: the clean game's own command with the verb "rub"
    // is still there.
    std::vector<Finding> expected = {};
};

// The table is a static inside the function, so it is built on the first call, when a test is
// already running, and not during static initialisation, where the order between source files is
// not fixed. Later calls return the same vector.
const std::vector<Case>& cases() {
    static const std::vector<Case> kCases = {
        {.what = "incomplete files, as a Ctrl-Break or a runtime error stop leaves them",
         .changed =
             {{"10.dta", "ROOM 10\r\nCave\r\nSOUTH 2\r\n"},
              {"200.non",
               "NOUN 200\r\nlamp\r\nbrass\r\nA brass lamp.\r\nSIZE 2\r\nWEIGHT 1\r\nLOCATION 2\r\n"
               "PUSHABLE\r\nIS_LIGHT\r\nPOINTS 5\r\nPOSITION on the floor\r\nSINGULAR\r\nEND_NOUN\r\n\r\n"
               "PUSH_DESCR 200\r\nIt rolls.\r\nEND_PUSH_DESCR\r\n\r\n\r\nNOUN_DESCR 200\r\n"
               "An old brass lamp.\r\n"},
              {"201.non", "NOUN 201\r\nbox\r\nwooden\r\nA box.\r\nLOCATION 2\r\n"},
              {"c300.chr",
               "CREATURE 300\r\ntroll\r\nugly\r\nAn ugly troll.\r\nLOCATION  10\r\nEND_CREATURE\r\n\r\n"
               "CREATURE_DESCR 300\r\nIt blocks the way.\r\n"},
              {"c301.chr", "CREATURE 301\r\nelf\r\nsmall\r\nAn elf.\r\nLOCATION  2\r\nEND_CREATURE\r\n\r\n"},
              {"1.mes", "MESSAGE 1\r\nThe lamp glows."},
              {"10.cmd", "\r\nCOMMAND look at the ugly troll\r\nAtlocation 10\r\nNOT IsLocated 300 1\r\n"}},
         .expected =
             {
                 unclosed("10.dta", 3, "the room is not closed with END_ROOM", "GAME.DAT"),
                 unclosed("200.non", 20, "NOUN_DESCR is not closed with END_NOUN_DESCR", "GAME.DAT"),
                 unclosed("201.non", 5, "the noun is not closed with END_NOUN", "GAME.DAT"),
                 unclosed("c300.chr", 8, "CREATURE_DESCR is not closed with END_CREATURE_DESCR", "GAME.DAT"),
                 warning("c301.chr", 7, "the creature has no CREATURE_DESCR block: the file ends first"),
                 unclosed("1.mes", 2, "the message is not closed with END_MESSAGE", "GAME.MSG"),
                 rubNote(),
                 unclosed("10.cmd", 4, "the command is not closed with END_COMMAND", "GAME.CMD"),
             }},
        {.what = "numbers outside their ranges, names not made of digits, two files for one object, the "
                 "numbers that the first lines declare",
         .changed =
             {{"002.dta",
               "ROOM 002\r\nHall again\r\nEND_ROOM\r\n\r\n\r\nROOM_DESCR 002\r\nx\r\nEND_ROOM_DESCR\r\n"},
              {"11.dta", "ROOM 13\r\nShed\r\nEND_ROOM\r\n\r\n\r\nROOM_DESCR 11\r\nx\r\nEND_ROOM_DESCR\r\n"},
              {"12.DTA", "ROOM 12\r\nLoft\r\nEND_ROOM\r\n"},
              {"250.dta",
               "ROOM 250\r\nAttic\r\nEND_ROOM\r\n\r\n\r\nROOM_DESCR 250\r\nx\r\nEND_ROOM_DESCR\r\n"},
              {"abc.non",
               "NOUN abc\r\nbox\r\nwooden\r\nA box.\r\nEND_NOUN\r\n\r\nNOUN_DESCR abc\r\nA box.\r\n"
               "END_NOUN_DESCR\r\n"},
              {"301.chr",
               "CREATURE 301\r\nelf\r\nsmall\r\nAn elf.\r\nLOCATION  2\r\nEND_CREATURE\r\n\r\n"
               "CREATURE_DESCR 301\r\nIt sings.\r\nEND_CREATURE_DESCR\r\n"},
              {"0.mes", "MESSAGE 0\r\nx\r\nEND_MESSAGE\r\n"},
              {"x.cmd", "\r\nCOMMAND look lamp\r\ndonewithturn\r\nEND_COMMAND\r\n"},
              {"GAME.CMD", "left from an earlier run: not read"},
              {"notes.txt", "not a file of the game"}},
         .expected =
             {
                 error("2.dta", 1, "Duplicate ROOM definition: ROOM 2 is declared in 002.dta too"),
                 error("2.dta", 8,
                       "Duplicate description: ROOM_DESCR 2, and 002.dta:6 gives ROOM_DESCR 2 too"),
                 warning("11.dta", 1, "the file is named for room 11 but holds ROOM 13"),
                 warning("11.dta", 6, "ROOM_DESCR should carry the number of this room, 13, not \"11\""),
                 warning("12.DTA", 1,
                         "the room has no ROOM_DESCR: the game shows nothing when the player comes in"),
                 warning("250.dta", 0, "room number 250 is outside 2-199"),
                 error("200.non", 1,
                       "All room numbers must be smaller than all noun numbers: NOUN 200 is not above "
                       "ROOM 250 of 250.dta"),
                 warning("abc.non", 0, "the noun number \"abc\" is not made of digits"),
                 error("abc.non", 1, "Expected label or number, found nothing: NOUN has no number"),
                 error("abc.non", 7, "Expected label or number, found nothing: NOUN_DESCR has no number"),
                 warning("301.chr", 0, "a creature's file is named c and the creature's number, as c301.chr"),
                 warning("0.mes", 0, "message number 0 is outside 1-250"),
                 error("0.mes", 1, "MESSAGE 0: message numbers start at 1"),
                 rubNote(),
                 warning("x.cmd", 0, "the command number \"x\" is not made of digits"),
             }},
        {.what = "references to objects that the game lacks, and what the compiler puts in their place",
         .changed = {{"game.inf",
                      "\r\nSTARTING_ROOM 1\r\n\r\nMAXIMUM_SCORE 250\r\n\r\nRESURRECTION_ROOM 50\r\n\r\n"
                      "MAX_LIVES 3\r\n\r\n\r\n"},
                     {"2.dta",
                      "ROOM 2\r\nHall\r\nNORTH 10\r\nWEST 99\r\nUP 0\r\nLIGHT 250\r\nSPECIAL 98\r\n"
                      "KEY 201\r\nROOM_SYNONYMS CHANGE_LOCATION rub\r\nEND_ROOM\r\n\r\n\r\nROOM_DESCR 2\r\n"
                      "Hall.\r\nEND_ROOM_DESCR\r\n\r\n\r\nSPECIAL  97\r\nx\r\nEND_SPECIAL\r\n\r\n"},
                     {"200.non",
                      "NOUN 200\r\nlamp\r\nbrass\r\nA brass lamp.\r\nSIZE 2\r\nWEIGHT 1\r\nLOCATION 1000\r\n"
                      "LOCKED\r\nKEY 205\r\nEND_NOUN\r\n\r\nNOUN_DESCR 200\r\nLamp.\r\nEND_NOUN_DESCR\r\n"
                      "\r\n"},
                     {"c300.chr",
                      "CREATURE 300\r\ntroll\r\nugly\r\nAn ugly troll.\r\nLOCATION  55\r\nWEAPON abc\r\n"
                      "END_CREATURE\r\n\r\nCREATURE_DESCR 300\r\nx\r\nEND_CREATURE_DESCR\r\n"},
                     {"10.cmd",
                      "\r\nCOMMAND look troll\r\nAtlocation 77\r\nPrintMessage 9\r\nIsCarrying 301\r\n"
                      "GoToRoom abc\r\nShowContents 1000\r\nRandomMessage 1 250\r\nSendToRoom 200 0\r\n"
                      "GoToRoom 300\r\ndonewithturn\r\nEND_COMMAND\r\n"}},
         .expected =
             {
                 warning("game.inf", 2,
                         "STARTING_ROOM: 1 is out of range: ROOM takes a room number from 2 to 199"),
                 warning("game.inf", 6, "RESURRECTION_ROOM: there is no room 50"),
                 warning("2.dta", 4, "WEST: there is no room 99"),
                 warning("2.dta", 6, "LIGHT: there is no noun 250"),
                 warning("2.dta", 7, "SPECIAL: there is no room 98"),
                 warning("2.dta", 8, "KEY: there is no noun 201"),
                 warning("2.dta", 18, "SPECIAL: there is no room 97"),
                 // Room 97 is no room: the compiler puts the text on the first room, 2.
                 warning("10.dta", 20,
                         "Duplicate description: SPECIAL 2, and 2.dta:18 gives SPECIAL 97 (the compiler "
                         "puts its text on the first room, 2) too: a SPECIAL block carries the room that "
                         "the special leads to, and two rooms' specials lead to room 2; one of the two "
                         "texts is lost, or the compiler refuses the game"),
                 warning("200.non", 9, "KEY: there is no noun 205"),
                 warning("c300.chr", 5, "LOCATION: there is no room 55"),
                 error("c300.chr", 6,
                       "Expected label or number, found nothing: WEAPON \"abc\" has no digit: answer "
                       "the creature editor's question \"What noun can kill it?\" again, with a number"),
                 rubNote(),
                 warning("10.cmd", 3, "AtLocation: there is no room 77"),
                 warning("10.cmd", 4, "PrintMessage: there is no message 9"),
                 warning("10.cmd", 5, "IsCarrying: there is no creature 301"),
                 warning("10.cmd", 6,
                         "GoToRoom: \"abc\" is not a number: ROOM takes a room number from 2 to 199"),
                 warning("10.cmd", 8, "RandomMessage: there is no message 250"),
                 error("10.cmd", 8,
                       "First argument of range should be smaller than second: RandomMessage 1 250 is stored "
                       "as 1 "
                       "0: there is no message 250, and the compiler puts 0 in its place"),
                 warning("10.cmd", 10,
                         "GoToRoom: 300 is out of range: ROOM takes a room number from 2 to 199"),
             }},
        {.what = "empty header lines of nouns and creatures",
         .changed = {{"200.non",
                      "NOUN 200\r\nlamp\r\n\r\nA brass lamp.\r\nEND_NOUN\r\n\r\nNOUN_DESCR 200\r\nLamp.\r\n"
                      "END_NOUN_DESCR\r\n\r\n"},
                     {"c300.chr",
                      "CREATURE 300\r\n\r\nugly\r\n   \r\nLOCATION  10\r\nEND_CREATURE\r\n\r\n"
                      "CREATURE_DESCR 300\r\nx\r\nEND_CREATURE_DESCR\r\n"}},
         .expected =
             {
                 warning("200.non", 3,
                         "the noun's adjective is empty: the compiler takes the empty line for it"),
                 warning("c300.chr", 2,
                         "the creature's name is empty: the compiler takes the empty line for it"),
                 warning("c300.chr", 4,
                         "the creature's one-line description is empty: the compiler takes the empty line "
                         "for it"),
                 rubNote(),
                 // The creature's adjective without its name.
                 error("10.cmd", 2,
                       "Do not recognize object 'troll': 'ugly' is an adjective, and 'troll' names none of "
                       "its objects"),
             }},
        {.what = "tokens: spelling, arguments, NOT, cells and lines after END_COMMAND",
         .changed = {{"3.cmd", "\r\nCOMMAND ANY\r\nAtlocation \r\ndonewithturn\r\nEND_COMMAND\r\n"},
                     // Ten tokens of three cells, with AtLocation and donewithturn: 33 cells. Nine fit.
                     {"4.cmd", "\r\nCOMMAND ANY\r\nAtlocation 2\r\n" + repeated("Tone 1 2\r\n", 10) +
                                   "donewithturn\r\nEND_COMMAND\r\n"},
                     {"5.cmd", "\r\nCOMMAND ANY\r\nAtlocation 2\r\n" + repeated("Tone 1 2\r\n", 9) +
                                   "donewithturn\r\nEND_COMMAND\r\n"},
                     {"10.cmd",
                      "\r\nCOMMAND look at the ugly troll\r\nAtlocation 10\r\nPrintMesage 1\r\n"
                      "printmessage 1\r\nNOT PrintMessage 1\r\nNOT\r\nIsLocated 300\r\nOR\r\nRedirectTo\r\n"
                      "RedirectTo rub lamp\r\nDoneWithTurn\r\nEND_COMMAND\r\nShowScore\r\n"}},
         .expected =
             {
                 rubNote(),
                 warning(
                     "3.cmd", 3,
                     "Expected number or label, found nothing: AtLocation takes 1 argument (ROOM), the line "
                     "gives 0"),
                 warning("4.cmd", 15,
                         "the command holds 33 cells: the classic AGT compiler takes at most 30"),
                 error("10.cmd", 4, "Invalid metacommand token: \"PrintMesage\" is none of AGT's tokens"),
                 error("10.cmd", 6, "NOT applied to action token: NOT can reverse only a condition"),
                 // NOT on a line of its own before its condition is no fault.
                 warning(
                     "10.cmd", 8,
                     "Expected number or label, found nothing: IsLocated takes 2 arguments (OBJ LOC), the "
                     "line gives 1"),
                 error("10.cmd", 10,
                       "OR applied to action token: OR joins two conditions, and an action follows it"),
                 warning(
                     "10.cmd", 10,
                     "RedirectTo: Command without verb; assuming ANY: the command runs whatever the player "
                     "types"),
                 warning("10.cmd", 11, "Metacommand token never reached: nothing after RedirectTo runs"),
                 warning("10.cmd", 14, "\"ShowScore\" stands after END_COMMAND"),
             }},
        {.what = "command headers: a word that names nothing, no verb, a preposition",
         .changed = {{"3.cmd", "\r\nCOMMAND get sword\r\nAtlocation 2\r\ndonewithturn\r\nEND_COMMAND\r\n"},
                     {"4.cmd", "\r\nCOMMAND\r\nAtlocation 2\r\ndonewithturn\r\nEND_COMMAND\r\n"},
                     {"5.cmd",
                      "\r\nCOMMAND put lamp in troll\r\nAtlocation 2\r\ndonewithturn\r\nEND_COMMAND\r\n"}},
         .expected =
             {
                 rubNote(),
                 error("3.cmd", 2,
                       "Unrecognized preposition 'sword': it is no word of the game, so the compiler takes "
                       "it for "
                       "a preposition"),
                 warning("4.cmd", 2,
                         "Command without verb; assuming ANY: the command runs whatever the player types"),
             }},
        {.what = "stray lines and bad values",
         .changed = {{"game.inf",
                      "\r\nSTARTING_ROOM 2\r\nSTARTING_ROOM 10\r\nMAXIMUM_SCORE\r\nRESURRECTION_ROOM 10\r\n"
                      "LIVES 3\r\n"},
                     {"2.dta",
                      "ROOM 2\r\nHall\r\nNORTHH 10\r\nPOINTS many\r\nGAME_WIN now\r\nEND_ROOM\r\n\r\n"
                      "A line astray\r\nROOM_DESCR 2\r\nHall.\r\nEND_ROOM_DESCR\r\n\r\nEND_ROOM\r\n\r\n"},
                     {"200.non",
                      "NOUN 200\r\nlamp\r\nbrass\r\nA brass lamp.\r\nSIZE -2\r\nWEIGHT 1.5\r\nEND_NOUN\r\n"
                      "\r\nNOUN_DESCR 201\r\nLamp.\r\nEND_NOUN_DESCR\r\n\r\n"},
                     {"c301.chr", ""},
                     {"1.mes", "MESSAGE 1\r\nHi.\r\nEND_MESSAGE\r\nmore text\r\n"}},
         .expected =
             {
                 warning("game.inf", 0, "there is no MAX_LIVES line: run the finisher to its end"),
                 warning("game.inf", 3, "a second STARTING_ROOM line: the first is at line 2"),
                 error("game.inf", 4,
                       "Expected label or number, found nothing: MAXIMUM_SCORE has no number: answer the "
                       "finisher's "
                       "question \"What is the maximum score available in the game?\" again, with a number"),
                 warning("game.inf", 6, "unknown keyword \"LIVES\" in the game information"),
                 warning("2.dta", 3, "unknown keyword \"NORTHH\" in the room (before END_ROOM)"),
                 error(
                     "2.dta", 4,
                     "Expected label or number, found nothing: POINTS \"many\" has no digit: answer the room "
                     "editor's question \"How many points are there for being here?\" again, with a number"),
                 warning("2.dta", 5, "GAME_WIN takes no value, not \"now\""),
                 warning("2.dta", 8, "\"A line astray\" stands outside any description block"),
                 warning("2.dta", 13, "a second END_ROOM: the room was closed at line 6"),
                 warning("200.non", 5,
                         "SIZE: the compiler reads \"-2\" as 2, for it skips everything up to the first "
                         "digit and "
                         "reads no sign"),
                 warning(
                     "200.non", 6,
                     "WEIGHT: the compiler reads \"1.5\" as 1, for it skips everything up to the first digit "
                     "and reads no sign"),
                 warning("200.non", 9, "NOUN_DESCR should carry the number of this noun, 200, not \"201\""),
                 warning("c301.chr", 0, "the file is empty: it gives the game nothing"),
                 warning("1.mes", 4, "\"more text\" stands after END_MESSAGE"),
                 rubNote(),
             }},
        {.what = "warnings only: the game files are still written",
         .changed = {{"3.dta", "ROOM 3\r\nShed\r\nEND_ROOM\r\n\r\n"},
                     {"200.non",
                      "NOUN 200\r\nlamp\r\nbrass\r\nA brass lamp.\r\nPLAYABLE\r\nTURNABLE\r\nEND_NOUN\r\n"
                      "\r\nTEXT 200\r\nMade in Taiwan.\r\nEND_TEXT\r\n\r\n\r\nTURN_DESCR 200\r\nClick.\r\n"
                      "END_TURN_DESCR\r\n\r\n\r\nNOUN_DESCR 200\r\nLamp.\r\nEND_NOUN_DESCR\r\n\r\n"},
                     {"201.non",
                      "NOUN 201\r\nbook\r\nred\r\nA red book.\r\nREADABLE\r\nEND_NOUN\r\n\r\nTEXT 201\r\n"
                      "Hello.\r\nEND_TEXT\r\n\r\n\r\nNOUN_DESCR 201\r\nA book.\r\nEND_NOUN_DESCR\r\n\r\n"}},
         .removed = {"game.inf", "game.ttl"},
         .expected =
             {
                 warning("game.inf", 0, "no such file: run the finisher to write it"),
                 warning("game.ttl", 0,
                         "no such file: the game has no title screen (t in the designer's menu)"),
                 warning("3.dta", 1,
                         "the room has no ROOM_DESCR: the game shows nothing when the player comes in"),
                 warning("200.non", 5, "PLAYABLE but no PLAY_DESCR block: the game has nothing to tell"),
                 {.file = "200.non",
                  .line = 9,
                  .severity = Severity::Note,
                  .message = "a READ description (TEXT) without READABLE: GAME.DAT gets READABLE before this "
                             "noun's END_NOUN, so that the game shows it"},
                 rubNote(),
             }},
    };
    // A reference to the static table, so the loop in the test can hold its rows without copying
    // them.
    return kCases;
}

// Each row goes through the whole of gatherGame, so a change in one check can show up in rows
// written for another. When a message or its place in the report changes on purpose, the table has
// to change with it.
TEST(GatherFixtures, EachDirectoryGivesItsFindingsInTheOrderOfTheReport) {
    for (const Case& c : cases()) {
        // Names the row in a failure message; without it a mismatch would not tell which directory
        // it came from.
        SCOPED_TRACE(c.what);
        const auto gathering = gather::gatherGame(changedGame(c.changed, c.removed));
        // Compares the two lists element by element: an extra finding, a missing one or two in the
        // wrong order fails as much as a wrong text.
        EXPECT_EQ(gathering.findings, c.expected);
        // Whether game files are expected is worked out from the row's own findings, so the table
        // needs no separate flag that could disagree with them. Notes and warnings do not count.
        // As the table stands, only its last row, with warnings and notes alone, expects files.
        const bool errorExpected = std::ranges::any_of(
            c.expected, [](const Finding& finding) { return finding.severity == Severity::Error; });
        EXPECT_EQ(gathering.files.has_value(), !errorExpected)
            << "the game files are made only without errors";
    }
}

// The reference for the other tests: an unchanged clean game has one note and no warning or error,
// and the contents of its four files are fixed to the byte, line ends and blank lines included.
TEST(GatherFixtures, TheCleanGameGivesItsFourFilesByteForByte) {
    const auto gathering = gather::gatherGame(cleanGame());
    EXPECT_EQ(gathering.findings, std::vector<Finding>{rubNote()});
    // ASSERT ends the test here if no files were made, since the lines below read through the
    // optional.
    ASSERT_TRUE(gathering.files.has_value());
    const auto expected = gather_testing::cleanGameFiles();
    EXPECT_EQ(gathering.files->data, expected.data);
    EXPECT_EQ(gathering.files->commands, expected.commands);
    EXPECT_EQ(gathering.files->messages, expected.messages);
    EXPECT_EQ(gathering.files->title, expected.title);
    // The two rooms are 2 and 10, one from each .dta file of the clean game.
    EXPECT_EQ(gathering.counts.rooms, 2);
    EXPECT_EQ(gathering.counts.commands, 2);
}

// Three nouns stand for the three situations: a TEXT block without READABLE, one with it, and no
// TEXT at all. Only the first may be changed.
TEST(GatherFixtures, ANounWithAReadDescriptionGetsReadableInGameDatBeforeItsEndNoun) {
    const std::string lamp =
        "NOUN 200\r\nlamp\r\nbrass\r\nA brass lamp.\r\nSIZE 2\r\nEND_NOUN\r\n\r\nTEXT 200\r\n"
        "Made in Taiwan.\r\nEND_TEXT\r\n\r\n\r\nNOUN_DESCR 200\r\nLamp.\r\nEND_NOUN_DESCR\r\n\r\n";
    // Already READABLE, so it must come through unchanged, without a second READABLE and without a
    // note.
    const std::string book =
        "NOUN 201\r\nbook\r\nred\r\nA red book.\r\nREADABLE\r\nEND_NOUN\r\n\r\nTEXT 201\r\nHello.\r\n"
        "END_TEXT\r\n\r\n\r\nNOUN_DESCR 201\r\nA book.\r\nEND_NOUN_DESCR\r\n\r\n";
    // Has no TEXT block, so nothing may be added to it.
    const std::string stone =
        "NOUN 202\r\nstone\r\ngrey\r\nA stone.\r\nEND_NOUN\r\n\r\nNOUN_DESCR 202\r\nA stone.\r\n"
        "END_NOUN_DESCR\r\n\r\n";
    // 200.non replaces the clean game's noun; 201 and 202 are new beside it.
    const auto gathering =
        gather::gatherGame(changedGame({{"200.non", lamp}, {"201.non", book}, {"202.non", stone}}, {}));
    EXPECT_EQ(
        gathering.findings,
        (std::vector<Finding>{{.file = "200.non",
                               .line = 8,
                               .severity = Severity::Note,
                               .message = "a READ description (TEXT) without READABLE: GAME.DAT gets "
                                          "READABLE before this noun's END_NOUN, so that the game shows it"},
                              rubNote()}));
    ASSERT_TRUE(gathering.files.has_value());
    // The lamp as it should stand in GAME.DAT: READABLE comes after the last attribute, SIZE 2,
    // and directly before END_NOUN. The text also ends with one more empty line than the object
    // file, because gather writes a blank line after each object. For book and stone that line is
    // added in the search below.
    const std::string readableLamp =
        "NOUN 200\r\nlamp\r\nbrass\r\nA brass lamp.\r\nSIZE 2\r\nREADABLE\r\nEND_NOUN\r\n\r\nTEXT 200\r\n"
        "Made in Taiwan.\r\nEND_TEXT\r\n\r\n\r\nNOUN_DESCR 200\r\nLamp.\r\nEND_NOUN_DESCR\r\n\r\n\r\n";
    const std::string& data = gathering.files->data;
    // One search checks several things at once: the three nouns stand in the order of their
    // numbers with nothing else between them, the first follows a blank line, and the creatures
    // begin right after the last. If it fails, the whole of GAME.DAT is printed, as a failed
    // search alone tells nothing about where the texts differ.
    EXPECT_NE(data.find("\r\n\r\n" + readableLamp + book + "\r\n" + stone + "\r\nCREATURE 300"),
              std::string::npos)
        << data;
}

// Checks origin() by a round trip: split each game file into lines, ask where each line came from,
// and compare it with the line found there. This goes wrong as soon as a line is added to a game
// file without being counted in its origins, because the lines after it would then be shifted.
TEST(GatherFixtures, EveryLineOfAGameFileIsTracedBackToItsObjectFile) {
    const auto gathering = gather::gatherGame(gather_testing::cleanGame());
    ASSERT_TRUE(gathering.files.has_value());
    // Refers into gathering, which has to outlive it.
    const gather::GameFiles& files = *gathering.files;
    // Each line of each game file, looked up by its origin, is that line of the object file, or one
    // that gather wrote itself.
    for (std::size_t i = 0; i < gather::kGameFileNames.size(); ++i) {
        const std::string_view name = gather::kGameFileNames[i];
        // Pairs each name with its text by position, so this chain depends on kGameFileNames
        // listing data, commands, messages and title in that order. If the order there changes, it
        // must change here too.
        const std::string& text = i == 0   ? files.data
                                  : i == 1 ? files.commands
                                  : i == 2 ? files.messages
                                           : files.title;
        std::size_t start = 0;
        // line counts from 1, as origin() expects, and goes up together with start. The loop ends
        // when start reaches the end of the text, so an empty file is passed over.
        for (int line = 1; start < text.size(); ++line) {
            const std::size_t end = text.find("\r\n", start);
            const std::string written = text.substr(start, end - start);
            // Steps over both CR and LF, so the walk relies on each line, the last one included,
            // ending with the two.
            start = end + 2;
            const gather::SourcePlace place = files.origin(name, line);
            SCOPED_TRACE(std::string(name) + ":" + std::to_string(line) + " " + written);
            // A place in the game file itself marks a line that gather wrote on its own. It then
            // has to carry the same line number that was asked for, and it may only be a blank
            // line or part of the verb block. Anything else reported this way would be a line that
            // has lost its source.
            if (place.file == name) {
                EXPECT_EQ(place.line, line);
                EXPECT_TRUE(written.empty() || written.starts_with("VERB") ||
                            written.starts_with("DUMMY_VERB") || written == "END_VERB");
                // There is no object file to compare such a line with.
                continue;
            }
            // Fragments are searched by file name, the same name that origin() gives.
            const auto fragment = std::ranges::find(gathering.fragments, place.file, &gather::Fragment::file);
            // These three ASSERTs guard the lookup below: the fragment has to exist before it is
            // read, and the line has to lie between 1 and the number of its lines before it is
            // used as an index.
            ASSERT_NE(fragment, gathering.fragments.end());
            ASSERT_GE(place.line, 1);
            ASSERT_LE(place.line, static_cast<int>(fragment->lines.size()));
            EXPECT_EQ(fragment->lines[static_cast<std::size_t>(place.line - 1)], written);
        }
    }
    // A READABLE that gather adds belongs to the END_NOUN it stands before, and the lines after it to
    // their own.
    const std::string lamp =
        "NOUN 200\r\nlamp\r\nbrass\r\nA brass lamp.\r\nEND_NOUN\r\n\r\nTEXT 200\r\nMade in Taiwan.\r\n"
        "END_TEXT\r\n\r\nNOUN_DESCR 200\r\nLamp.\r\nEND_NOUN_DESCR\r\n";
    const auto readable = gather::gatherGame(changedGame({{"200.non", lamp}}, {}));
    ASSERT_TRUE(readable.files.has_value());
    const std::string& data = readable.files->data;
    const int readableLine =
        static_cast<int>(std::ranges::count(data.substr(0, data.find("READABLE\r\n")), '\n')) + 1;
    EXPECT_EQ(readable.files->origin("GAME.DAT", readableLine), (gather::SourcePlace{"200.non", 5}));
    EXPECT_EQ(readable.files->origin("GAME.DAT", readableLine + 1), (gather::SourcePlace{"200.non", 5}));
    EXPECT_EQ(readable.files->origin("GAME.DAT", readableLine + 3), (gather::SourcePlace{"200.non", 7}));
}

TEST(GatherFixtures, LineEndsOfHandEditedFilesBecomeCrLf) {
    // LF alone, and a last line without its line end.
    auto files = changedGame({{"1.mes", "MESSAGE 1\nThe lamp glows.\nEND_MESSAGE"}}, {});
    // That files are made at all shows that END_MESSAGE was recognised without a line end after
    // it; an unclosed message would be an error.
    const auto gathering = gather::gatherGame(files);
    ASSERT_TRUE(gathering.files.has_value());
    // Each line now ends with CR and LF, also the last, which had no line end. The empty line at
    // the end is the one gather writes after each object.
    EXPECT_EQ(gathering.files->messages, "MESSAGE 1\r\nThe lamp glows.\r\nEND_MESSAGE\r\n\r\n");
}

// Covers how verbs are told apart: one that is new, one used before in other letters, and two of
// AGT's own made of several words.
TEST(GatherFixtures, VerbsOfTheGamesOwnAreDeclaredOnceEachInTheOrderOfTheCommands) {
    // "rub" comes first, from the clean game, so "polish" in 3.cmd is the second. RUB in 4.cmd is
    // the same verb as "rub" and takes no number. "pick up" and "get out of" need no declaration.
    const auto files = changedGame(
        {{"3.cmd", "\r\nCOMMAND polish the brass lamp\r\nAtlocation 2\r\ndonewithturn\r\nEND_COMMAND\r\n"},
         {"4.cmd", "\r\nCOMMAND RUB troll\r\nAtlocation 2\r\ndonewithturn\r\nEND_COMMAND\r\n"},
         {"5.cmd", "\r\nCOMMAND pick up ANY\r\nAtlocation 2\r\ndonewithturn\r\nEND_COMMAND\r\n"},
         {"6.cmd", "\r\nCOMMAND get out of my lamp\r\nAtlocation 2\r\ndonewithturn\r\nEND_COMMAND\r\n"}},
        {});
    const auto gathering = gather::gatherGame(files);
    // No note for 4.cmd, 5.cmd or 6.cmd: a verb is reported where it first appears, and AGT's own
    // verbs not at all.
    EXPECT_EQ(
        gathering.findings,
        (std::vector<Finding>{rubNote(),
                              {.file = "3.cmd",
                               .line = 2,
                               .severity = Severity::Note,
                               .message = "\"polish\" is not one of AGT's verbs: GAME.DAT declares it as "
                                          "DUMMY_VERB2"}}));
    ASSERT_TRUE(gathering.files.has_value());
    // The verb block has to open GAME.DAT, ahead of the lines from game.inf. Its numbers follow
    // the order in which the commands first use the verbs, and the clean game's command with "rub"
    // comes before 3.cmd.
    EXPECT_TRUE(gathering.files->data.starts_with(
        "VERB\r\nDUMMY_VERB1 rub\r\nDUMMY_VERB2 polish\r\nEND_VERB\r\n\r\n\r\nSTARTING_ROOM 2\r\n"))
        << gathering.files->data;
}

// Fills the game's own verbs to the limit and goes one beyond. What is refused must give an error
// each time it is used, and must not be stored.
TEST(GatherFixtures, FiftyVerbsOfTheGamesOwnAreTheMost) {
    std::vector<SourceFile> changed;
    for (int i = 1; i <= 50; ++i) {
        // "rub" is the first; 49 more, and the 51st is refused.
        const std::string verb = "verb" + std::to_string(i);
        // The names run from 1101.cmd for i = 1 to 1150.cmd for i = 50. Adding 100 keeps them all
        // at four digits, so sorting them as text or as numbers gives the same order, and they
        // come after the clean game's commands. verb1 thus becomes verb 2 of the game's own and
        // verb49 becomes verb 50, which leaves none for verb50.
        changed.push_back({"1" + std::to_string(100 + i) + ".cmd",
                           "\r\nCOMMAND " + verb + "\r\nAtlocation 2\r\ndonewithturn\r\nEND_COMMAND\r\n"});
    }
    // A second command with the 51st verb is refused too.
    changed.push_back(
        {"1200.cmd", "\r\nCOMMAND verb50 lamp\r\nAtlocation 2\r\ndonewithturn\r\nEND_COMMAND\r\n"});
    const auto gathering = gather::gatherGame(changedGame(changed, {}));
    // One note for each verb declared: "rub" and verb1 to verb49. The refused verb gets an error
    // in place of a note.
    ASSERT_EQ(gathering.count(Severity::Note), 50);
    // ASSERT, because the check below indexes from the end of the list and needs both errors to be
    // there.
    ASSERT_EQ(gathering.count(Severity::Error), 2);
    // The two errors close the report, since 1150.cmd and 1200.cmd have the highest numbers. The
    // message counts the refused verb as number 51.
    EXPECT_EQ(
        gathering.findings[gathering.findings.size() - 2],
        error("1150.cmd", 2,
              "\"verb50\" would be verb 51 of the game's own: AGT has only DUMMY_VERB1 to DUMMY_VERB50"));
    // The second use of verb50 is reported in its own file, and not passed over as a verb already
    // seen.
    EXPECT_EQ(gathering.findings.back().file, "1200.cmd");
    // Still 50: neither use of verb50 added an entry.
    EXPECT_EQ(gathering.ownVerbs.size(), 50u);
}

// With no files at all, gatherGame still has to return a report and not fail on the empty list.
// The two files that a game can be built without give warnings, and only the lack of a room is an
// error.
TEST(GatherFixtures, AnEmptyDirectoryIsNoGame) {
    const auto gathering = gather::gatherGame({});
    EXPECT_EQ(
        gathering.findings,
        (std::vector<Finding>{
            warning("game.inf", 0, "no such file: run the finisher to write it"),
            warning("game.ttl", 0, "no such file: the game has no title screen (t in the designer's menu)"),
            error("", 0, "there is no room file (NUMBER.dta) here: a game needs at least one room"),
        }));
    // The missing room is an error, so no game files are made.
    EXPECT_FALSE(gathering.files.has_value());
}

}  // namespace
