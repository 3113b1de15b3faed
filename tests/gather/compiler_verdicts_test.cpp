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

// The name stands before the adjective in the file, so noun(201, "lamp", "brass") is the brass
// lamp. The NOUN_DESCR block keeps away the warning for a noun without one, and the location is a
// room that the example has.
std::string noun(int number, const char* name, const char* adjective) {
    const std::string n = std::to_string(number);
    return "NOUN " + n + "\r\n" + name + "\r\n" + adjective +
           "\r\nA thing.\r\nLOCATION 12\r\nEND_NOUN\r\n\r\n" + "NOUN_DESCR " + n +
           "\r\nA thing.\r\nEND_NOUN_DESCR\r\n\r\n";
}

// An empty synonyms string leaves the CREATURE_SYNONYMS line out, as for the troll; a null pointer
// is not allowed, since its first character is read. The ogre's synonyms are what lets "rub green"
// name it in the Headers rows.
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
    // The three commands share a body that gives no finding, so they add nothing but their verbs.
    // These take the first three DUMMY_VERB numbers, and a new verb in a row is expected as
    // DUMMY_VERB4: one more verb of the game's own here would shift that number in the rows.
    const std::string body = "Atlocation 12\r\ndonewithturn\r\n";
    // The rows lean on these numbers. Room 12 is the first room and 40 the last, and the gap
    // between 14 and 40 is what the row for GoToRandomRoom 13 39 is about. Noun 250 lies above
    // 220, so that a creature 220 breaks the order of nouns and creatures.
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
    // A prefix is enough, so a row can stop before wording that does not matter to it, or quote
    // the message to its end.
    std::string begins;
};

/// A command row: a command of its own, 9.cmd, in the example game.
struct Row {
    const char* what;
    std::string header;
    std::string body;  ///< the lines between the header and END_COMMAND
    // In the order in which gather reports them; an empty list means that the command passes
    // without a finding of its own.
    std::vector<Expected> expected;
};

/// A file row: files that take the place of the example game's files of the same names, or join them,
/// and the findings of those files.
struct FileRow {
    std::string what;
    // A name that the example has replaces that file, so a new 12.dta still leaves four rooms,
    // while a new name such as 30.non adds an object.
    std::vector<SourceFile> files;
    std::vector<Expected> expected;
};

constexpr auto kError = Severity::Error;
constexpr auto kWarning = Severity::Warning;
constexpr auto kNote = Severity::Note;
// A body that gives no finding: in the Headers rows whatever is reported must come from the
// header.
const std::string kPlain = "Atlocation 12\r\ndonewithturn\r\n";

std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

// The row's lines after the designer's first line, and donewithturn.
std::string designed(const std::string& lines) {
    // The lines must end with CR LF, as donewithturn follows them directly. The frame matters to
    // the verdicts: an OR at the end of the lines meets donewithturn, an action, and is refused
    // for that. Rows on a token that stands first or last in the body therefore write the whole
    // body out. A donewithturn after WinGame, QuitThisCMD or RedirectTo draws no warning as a
    // token never reached, so those rows can use the frame too.
    return "Atlocation 12\r\n" + lines + "donewithturn\r\n";
}

// Each row is gathered as a whole game of its own, in memory: the example with the row's files put
// in. The findings of those files are compared with the expected ones, one by one and in order,
// and then the presence of the game files is compared with what the expected severities say. The
// checks are EXPECTs, so one wrong row does not stop the rest.
void expectFileRows(const std::vector<FileRow>& rows) {
    for (const FileRow& row : rows) {
        SCOPED_TRACE(row.what);
        auto files = exampleGame();
        // Names are compared exactly, letter case included. The same test picks the example's
        // files to drop and, after the run, the findings to keep.
        const auto isRowFile = [&](const std::string& name) {
            return std::ranges::find(row.files, name, &SourceFile::name) != row.files.end();
        };
        // The old files must go before the new ones come in: with both in the list, the game would
        // hold two versions of the same object.
        std::erase_if(files, [&](const SourceFile& file) { return isRowFile(file.name); });
        files.insert(files.end(), row.files.begin(), row.files.end());
        const gather::Gathering gathering = gather::gatherGame(files);
        std::vector<Finding> found;
        // Keeps the order of the findings. One in another file is not compared, so a row need not
        // list what its change does elsewhere; an error there still shows in the last check, where
        // the game files would be missing.
        std::ranges::copy_if(gathering.findings, std::back_inserter(found),
                             [&](const Finding& finding) { return isRowFile(finding.file); });
        std::string report;
        for (const Finding& finding : found) report += gather::formatFinding(finding) + "\n";
        EXPECT_EQ(found.size(), row.expected.size()) << report;
        // Goes up to the shorter of the two lists: a wrong count has been noted above, and the
        // pairs that exist are still compared without reading past an end.
        for (std::size_t i = 0; i < std::min(found.size(), row.expected.size()); ++i) {
            EXPECT_EQ(found[i].severity, row.expected[i].severity) << gather::formatFinding(found[i]);
            EXPECT_TRUE(found[i].message.starts_with(row.expected[i].begins))
                << gather::formatFinding(found[i]);
        }
        // Taken from the expected severities, not from those found, so the game files are a
        // separate witness. A row with warnings and notes alone must yield files; one expected
        // error, whatever stands beside it, must yield none.
        const bool refused =
            std::ranges::any_of(row.expected, [](const Expected& e) { return e.severity == kError; });
        EXPECT_EQ(gathering.files.has_value(), !refused)
            << "the game files are made unless the compiler refuses";
    }
}

// Turns command rows into file rows so that both kinds go through the same checks. No example file
// is called 9.cmd, so the command joins the three others and replaces none, and findings are
// looked for in that file alone.
void expectRows(const std::vector<Row>& rows) {
    std::vector<FileRow> fileRows;
    for (const Row& row : rows) {
        fileRows.push_back({.what = std::string(row.what) + ": COMMAND " + row.header,
                            .files = {{"9.cmd", command(row.header, row.body)}},
                            .expected = row.expected});
    }
    expectFileRows(fileRows);
}

// The ground that the rows stand on: if the example itself gave an error, rows that expect game
// files would fail for a reason that is not theirs. Notes are not counted, since a verb of the
// game's own gives one. The order of the verbs is that of 1.cmd, 2.cmd and 3.cmd.
TEST(CompilerVerdicts, TheExampleGameHasOnlyItsThreeVerbs) {
    const auto gathering = gather::gatherGame(exampleGame());
    EXPECT_EQ(gathering.count(Severity::Error), 0);
    EXPECT_EQ(gathering.count(Severity::Warning), 0);
    EXPECT_EQ(gathering.ownVerbs, (std::vector<std::string>{"rub", "climb", "xyzzy"}));
}

// The verb comes first, then a noun, a preposition and a second noun. In "put lamp sword" the word
// sword stands where the preposition belongs, so it is refused as one, although it names a noun.
// An adjective must fit its noun: sharp belongs to the sword, so "rub sharp lamp" fails at 'lamp',
// and "rub sharp" leaves an empty object name. ANY may stand for a noun or, as in "rub lamp any
// sword", for the preposition.
TEST(CompilerVerdicts, Headers) {
    // "pick up" is read as the verb pick with the preposition up and no first noun. In "pick up
    // troll box" the troll is therefore the second noun already, and box is left over, which is a
    // note and not an error. "look at" and "talk to" are verbs of two words, so no preposition is
    // used up there. A comma marks who is spoken to: "troll, rub lamp" addresses the troll, while
    // in "rub lamp," the comma makes the compiler look for an object 'rub', which does not exist.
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
         {{kError, "Do not recognize object 'lamp'"}}},
        {"an adjective alone", "rub sharp", kPlain, {{kError, "Do not recognize object ''"}}},
        {"a comma after the verb", "rub lamp,", kPlain, {{kError, "Do not recognize object 'rub'"}}},
        // The comma stays in its word: gather declares "rub," a verb of the game's own.
        {"a second comma",
         "troll, rub, lamp",
         kPlain,
         {{kNote, "\"rub,\" is not one of AGT's verbs"}, {kWarning, "Extra comma ignored"}}},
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

// The header "rub lamp" adds no finding. NOT and OR reach across lines: NOT may stand on one line
// and its condition on the next. If an action follows, or the body ends, that is an error; for a
// closing OR the message speaks of NOT as well, and the row expects that wording. An OR after NOT
// or after another OR is refused too, while a double NOT, or an OR that comes first or after an
// action, gives a warning and the game is still made.
TEST(CompilerVerdicts, Bodies) {
    // The ends of a range are compared as stored, not as written. 40000 in 16 bits is 40000 -
    // 65536 = -25536, below 0, hence the error; 65537 becomes 1, so PlayRandom 1 65537 runs from 1
    // to 1 and passes with the warning for a later token. RandomMessage 1 150 becomes 1 to 0 and
    // is refused, RandomMessage 150 1 becomes 0 to 1 and is accepted. Room 99 lies past the last
    // room and becomes 12, but 39, between rooms 13 and 40, gives no range error.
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
        // A range's ends as the compiler stores them: in 16 bits, and an end that names what the game
        // lacks replaced (a room by the first room, 12, a message by 0).
        {"a range up to a message that the game lacks",
         "rub lamp",
         designed("RandomMessage 1 150\r\n"),
         {{kWarning, "RandomMessage: there is no message 150"},
          {kError,
           "First argument of range should be smaller than second: RandomMessage 1 150 is stored as 1 0"}}},
        {"a range down from a message that the game lacks",
         "rub lamp",
         designed("RandomMessage 150 1\r\n"),
         {{kWarning, "RandomMessage: there is no message 150"}}},
        {"a range up to a room that the game lacks",
         "rub lamp",
         designed("GoToRandomRoom 14 99\r\n"),
         {{kWarning, "GoToRandomRoom: there is no room 99"},
          {kError,
           "First argument of range should be smaller than second: GoToRandomRoom 14 99 is stored as 14 "
           "12"}}},
        {"a range up to a number beyond 16 bits",
         "rub lamp",
         designed("GetNumberInput 0 40000\r\n"),
         {{kWarning, "GetNumberInput: 40000 is not what was written"},
          {kError,
           "First argument of range should be smaller than second: GetNumberInput 0 40000 is stored as 0 "
           "-25536"}}},
        {"a range up to a number far beyond 16 bits",
         "rub lamp",
         designed("GetNumberInput 5 99999999999\r\n"),
         {{kWarning, "GetNumberInput: 99999999999 is not what was written"},
          {kError,
           "First argument of range should be smaller than second: GetNumberInput 5 99999999999 is stored as "
           "5 -6145"}}},
        {"a range from a negative number, which is read without its sign",
         "rub lamp",
         designed("GetNumberInput -5 3\r\n"),
         {{kWarning, "GetNumberInput: the compiler reads \"-5\" as 5, for it reads no sign"},
          {kError,
           "First argument of range should be smaller than second: GetNumberInput -5 3 is stored as 5 3"}}},
        {"a room range over gaps between the rooms",
         "rub lamp",
         designed("GoToRandomRoom 13 39\r\n"),
         {{kWarning, "GoToRandomRoom: there is no room 39"}}},
        // The tokens of later versions: the classic compiler knows none of them.
        {"a later condition",
         "rub lamp",
         designed("HasVisitedRoom 13\r\n"),
         {{kWarning, "HasVisitedRoom is a token of later AGT versions"}}},
        {"a later condition reversed",
         "rub lamp",
         designed("NOT SoundIsOn\r\n"),
         {{kWarning, "SoundIsOn is a token of later AGT versions"}}},
        {"a later action after NOT",
         "rub lamp",
         designed("NOT PlaySong 1\r\n"),
         {{kWarning, "PlaySong is a token of later AGT versions"}, {kError, "NOT applied to action token"}}},
        {"a later token's argument missing",
         "rub lamp",
         designed("ChangeDescr 201\r\n"),
         {{kWarning, "ChangeDescr is a token of later AGT versions"},
          {kWarning,
           "Expected number or label, found nothing: ChangeDescr takes 2 arguments, the line gives 1"}}},
        {"a later token's argument too many",
         "rub lamp",
         designed("SetHour 5 6\r\n"),
         {{kWarning, "SetHour is a token of later AGT versions"},
          {kWarning, "SetHour takes 1 argument, the line gives 2: the compiler ignores the rest"}}},
        {"a later range from high to low",
         "rub lamp",
         designed("BetweenRooms 14 12\r\n"),
         {{kWarning, "BetweenRooms is a token of later AGT versions"},
          {kError,
           "First argument of range should be smaller than second: BetweenRooms 14 12 runs from high to "
           "low"}}},
        {"a later range of numbers in 16 bits",
         "rub lamp",
         designed("PlayRandom 1 65537\r\n"),
         {{kWarning, "PlayRandom is a token of later AGT versions"}}},
        // How the compiler reads the lines.
        {"a comment after a token", "rub lamp", designed("PrintMessage 1 ; says one\r\n"), {}},
        {"a comment line", "rub lamp", designed("! the troll rubs back\r\n"), {}},
        {"a label",
         "rub lamp",
         designed("PrintMessage [one]\r\n"),
         {{kWarning, "PrintMessage: \"[one]\" is not a number"}, {kError, "Undefined label"}}},
        {"a label that a #define gives",
         "rub lamp",
         designed("#define one 1\r\nPrintMessage [one]\r\n"),
         {{kWarning, "PrintMessage: \"[one]\" is not a number"},
          {kWarning, "\"[one]\" is a label that a #define"}}},
        {"a bare #define", "rub lamp", designed("#define\r\n"), {{kError, "a bare #define"}}},
        {"#comment without #end_comment",
         "rub lamp",
         designed("#comment\r\n"),
         {{kError, "#comment without a later #end_comment"}}},
        {"the lines between #comment and #end_comment",
         "rub lamp",
         designed("#comment\r\nFrobnicate\r\nEND_COMMAND\r\n#end_comment\r\n"),
         {}},
        {"an END_ line of another name",
         "rub lamp",
         "Atlocation 12\r\nEND_IF\r\ndonewithturn\r\n",
         {{kWarning, "Nonstandard section end directive: \"END_IF\" closes the command here, as END_COMMAND"},
          {kWarning, "\"donewithturn\" stands after END_COMMAND"},
          {kWarning, "\"END_COMMAND\" stands after END_COMMAND"}}},
    });
}

// Whole object files in the example game: room 12 ... game.inf take the place of the example's.
std::string room12(const std::string& body, const std::string& after = "") {
    return "ROOM 12\r\nRoom 12\r\n" + body +
           "END_ROOM\r\n\r\n\r\nROOM_DESCR 12\r\nA room.\r\nEND_ROOM_DESCR\r\n" + after;
}

// The body takes keyword lines such as SIZE or PUSHABLE, and after takes description blocks such
// as PUSH_DESCR, which need their keyword in the body to pass without a warning. One row counts on
// the length of the opening: "NOUN 201" and its CR LF are 10 characters, so replace(10, 4,
// "*lamp") swaps exactly the name. A change to the first line would shift that place.
std::string lamp(const std::string& body, const std::string& after = "") {
    return "NOUN 201\r\nlamp\r\nbrass\r\nA brass lamp.\r\nLOCATION 12\r\n" + body +
           "END_NOUN\r\n\r\nNOUN_DESCR 201\r\nA lamp.\r\nEND_NOUN_DESCR\r\n" + after;
}

// The settings of the example's game.inf without its blank lines; rows add an option line behind
// them, so the last one must keep its CR LF. The row for MAX_LIVES without a number writes the
// settings out, since it changes one of them.
const std::string kGameInfo =
    "STARTING_ROOM 12\r\nMAXIMUM_SCORE 0\r\nRESURRECTION_ROOM 12\r\nMAX_LIVES 1\r\n";

// The number on a file's first line, not the file's name, decides which object it declares. A
// 13.dta that holds ROOM 12 gives a warning for its name and errors for declaring room 12 and its
// description again. Numbers must also rise from rooms to nouns to creatures: NOUN 30 is refused
// because ROOM 40 exists, and CREATURE 220 because NOUN 250 does. With NOUN 1200 the nouns run
// from 201 to 1200 and so cross 1000. Being outside the usual range, as 30 is for a noun, is a
// warning by itself.
TEST(CompilerVerdicts, Files) {
    const std::string special13 =
        "ROOM 13\r\nRoom 13\r\nSPECIAL 12\r\nKEY 0\r\nROOM_SYNONYMS MAGIC_WORD abra\r\n"
        "END_ROOM\r\n\r\nSPECIAL 12\r\nWhoosh.\r\nEND_SPECIAL\r\n";
    // Several rows show that a line's beginning decides how it is read, in a text or a name too: #
    // makes it a directive, and END_ closes the block. After END_OF_TALE the next lines stand
    // outside any block, so one such line leads to three warnings. A [ begins a label in a keyword
    // line but is plain text inside a description. The row with a NUL passes the length 29, which
    // runs to the end of END_MESSAGE, because a string made from the bare literal would stop at
    // the NUL.
    expectFileRows({
        // Rooms.
        {"an exit without a room number",
         {{"12.dta", room12("NORTH 13\r\nWEST \r\nSOUTH 14\r\n")}},
         {{kError,
           "WEST has no room number: the compiler takes the lines after it, up to the next line beginning "
           "with END_, for a message of its own, and then reads the room's description as room keywords"}}},
        {"a special without a room number",
         {{"12.dta", room12("SPECIAL abc\r\nKEY 0\r\nROOM_SYNONYMS MAGIC_WORD abra\r\n")}},
         {{kError, "SPECIAL has no room number"}}},
        {"an exit with a word before its number",
         {{"12.dta", room12("NORTH room 13\r\n")}},
         {{kWarning, "NORTH: the compiler reads \"room 13\" as 13"}}},
        {"a room named END_ROOM",
         {{"12.dta", "ROOM 12\r\nEND_ROOM\r\n\r\nROOM_DESCR 12\r\nA room.\r\nEND_ROOM_DESCR\r\n"}},
         {{kError, "Empty room description: the room's name \"END_ROOM\" begins with END_"}}},
        {"a room without END_ROOM",
         {{"12.dta", "ROOM 12\r\nRoom 12\r\nNORTH 13\r\n"}},
         {{kError,
           "the room is not closed with END_ROOM: the file ends first, so the compiler reads the next "
           "object"}}},
        {"a first line that is no ROOM line",
         {{"12.dta", "Hall\r\nThe hall\r\nNORTH 13\r\nEND_ROOM\r\n"}},
         {{kError,
           "the first line should be ROOM and the room's number, not \"Hall\": the compiler reads no room"},
          {kWarning, "the room has no ROOM_DESCR"}}},
        {"blank lines and a comment before the ROOM line",
         {{"12.dta", "\r\n; the hall\r\n" + room12("")}},
         {}},
        {"ROOM with no number",
         {{"12.dta", "ROOM\r\nRoom 12\r\nEND_ROOM\r\n"}},
         {{kError, "Expected label or number, found nothing: ROOM has no number"},
          {kWarning, "the room has no ROOM_DESCR"}}},
        {"POINTS without a digit",
         {{"12.dta", room12("POINTS many\r\n")}},
         {{kError,
           "Expected label or number, found nothing: POINTS \"many\" has no digit: answer the room editor's "
           "question \"How many points are there for being here?\" again, with a number"}}},
        {"POINTS with a sign",
         {{"12.dta", room12("POINTS -5\r\n")}},
         {{kWarning, "POINTS: the compiler reads \"-5\" as 5"}}},
        {"a label",
         {{"12.dta", room12("WEST [12]\r\n")}},
         {{kError, "Undefined label: in a keyword line [ begins a label, and no #define gives \"[12]\""}}},
        {"a [ in a description's text",
         {{"12.dta", room12("", "\r\nHELP 12\r\nSay [xyzzy].\r\nEND_HELP\r\n")}},
         {}},
        {"a description's text line of another END_ name",
         {{"12.dta",
           "ROOM 12\r\nRoom 12\r\nEND_ROOM\r\n\r\nROOM_DESCR 12\r\nA room.\r\nEND_OF_TALE\r\nThe end.\r\n"
           "END_ROOM_DESCR\r\n"}},
         {{kWarning,
           "Nonstandard section end directive: \"END_OF_TALE\" closes ROOM_DESCR here, as END_ROOM_DESCR "
           "would: the text ends at this line"},
          {kWarning, "\"The end.\" stands outside any description block"},
          {kWarning, "\"END_ROOM_DESCR\" stands outside any description block"}}},
        {"a description without its number",
         {{"12.dta", "ROOM 12\r\nRoom 12\r\nEND_ROOM\r\n\r\nROOM_DESCR\r\nA room.\r\nEND_ROOM_DESCR\r\n"}},
         {{kError, "Expected label or number, found nothing: ROOM_DESCR has no number"}}},
        {"a # line in a description's text",
         {{"12.dta", room12("", "\r\nHELP 12\r\n#1 hint: rub the lamp.\r\nEND_HELP\r\n")}},
         {{kWarning, "\"#1\" is none of the compiler's directives"}}},
        {"#define in a description's text",
         {{"12.dta", room12("", "\r\nHELP 12\r\n#define the word\r\nEND_HELP\r\n")}},
         {{kWarning,
           "a line beginning with # is a directive of the compiler, in a text too: \"#define the word\" is "
           "no line of the text"}}},
        {"#include",
         {{"12.dta", room12("#include extra.dat\r\n")}},
         {{kWarning,
           "#include extra.dat: the compiler reads that file's lines here, and stops when the game's "
           "directory lacks it"}}},
        {"#include without a name",
         {{"12.dta", room12("#include\r\n")}},
         {{kError, "#include without a file's name"}}},
        {"ROOM_SYNONYMS with a verb of the game's own", {{"12.dta", room12("ROOM_SYNONYMS xyzzy\r\n")}}, {}},
        {"ROOM_SYNONYMS with a word that is no verb",
         {{"12.dta", room12("ROOM_SYNONYMS frobnicate\r\n")}},
         {{kError,
           "Invalid initial verb in ROOM_SYNONYM: ROOM_SYNONYMS begins with a verb of the game (MAGIC_WORD "
           "and CHANGE_LOCATION are verbs), and \"frobnicate\" is none"}}},
        {"ROOM_SYNONYMS with no word",
         {{"12.dta", room12("ROOM_SYNONYMS\r\n")}},
         {{kError, "Invalid initial verb in ROOM_SYNONYM"}}},
        {"ROOM_SYNONYMS with a word of a verb of two words",
         {{"12.dta", room12("ROOM_SYNONYMS go north\r\n")}},
         {{kWarning, "ROOM_SYNONYMS begins with \"go\", a word of a built-in verb of two words"}}},
        {"a label in a description's opening",
         {{"12.dta", room12("", "\r\nHELP [h]\r\nSay it.\r\nEND_HELP\r\n")}},
         {{kError, "Undefined label: in a keyword line [ begins a label, and no #define gives \"[h]\""}}},
        {"a room's name that begins with #",
         {{"12.dta",
           "ROOM 12\r\n#1 Hall\r\nThe hall\r\nEND_ROOM\r\n\r\nROOM_DESCR 12\r\nA "
           "room.\r\nEND_ROOM_DESCR\r\n"}},
         {{kWarning, "\"#1\" is none of the compiler's directives"},
          {kWarning,
           "a line beginning with # is a directive of the compiler, not the room's name: the compiler "
           "takes the next line for it"}}},
        {"a directive in the title",
         {{"game.ttl", "THE EXAMPLE\r\n#define x\r\n"}},
         {{kWarning, "a line beginning with # is a directive of the compiler, in a text too"}}},
        {"a file named for a number far beyond the rooms",
         {{"99999999999.dta",
           "ROOM 15\r\nAttic\r\nEND_ROOM\r\n\r\nROOM_DESCR 15\r\nx\r\nEND_ROOM_DESCR\r\n"}},
         {{kWarning, "room number 99999999999 is outside 2-199"},
          {kWarning, "the file is named for room 99999999999 but holds ROOM 15"}}},
        {"a file of blank lines",
         {{"14.dta", "\r\n  \r\n\r\n"}},
         {{kWarning, "the file holds only blank lines: it gives the game nothing"}}},
        // Numbers that the first lines declare.
        {"a room declared twice",
         {{"13.dta", room12("")}},
         {{kWarning, "the file is named for room 13 but holds ROOM 12"},
          {kError, "Duplicate ROOM definition: ROOM 12 is declared in 12.dta too"},
          {kError, "Duplicate description: ROOM_DESCR 12, and 12.dta:6 gives ROOM_DESCR 12 too"}}},
        {"a noun declared twice",
         {{"250.non", lamp("")}},
         {{kWarning, "the file is named for noun 250 but holds NOUN 201"},
          {kError, "Duplicate NOUN definition: NOUN 201 is declared in 201.non too"},
          {kError, "Duplicate description: NOUN_DESCR 201"}}},
        {"two rooms whose specials lead to the same room",
         {{"13.dta", special13},
          {"14.dta",
           "ROOM 14\r\nRoom 14\r\n"
           "SPECIAL 12\r\nKEY 0\r\nROOM_SYNONYMS MAGIC_WORD cadabra\r\nEND_ROOM\r\n\r\nROOM_DESCR 14\r\nA "
           "room.\r\n"
           "END_ROOM_DESCR\r\n\r\nSPECIAL 12\r\nZap.\r\nEND_SPECIAL\r\n"}},
         {{kWarning, "the room has no ROOM_DESCR"},
          {kError,
           "Duplicate description: SPECIAL 12, and 13.dta:8 gives SPECIAL 12 too: a SPECIAL block carries "
           "the room that the special leads to, and two rooms' specials lead to room 12"}}},
        {"a noun numbered below a room",
         {{"30.non",
           "NOUN 30\r\nbox\r\nred\r\nA box.\r\nEND_NOUN\r\n\r\n"
           "NOUN_DESCR 30\r\nA box.\r\nEND_NOUN_DESCR\r\n"}},
         {{kWarning, "noun number 30 is outside 200-299"},
          {kError,
           "All room numbers must be smaller than all noun numbers: NOUN 30 is not above ROOM 40 of "
           "40.dta"}}},
        {"a creature numbered below a noun",
         {{"c220.chr",
           "CREATURE 220\r\nelf\r\nsmall\r\nAn elf.\r\nEND_CREATURE\r\n"
           "\r\nCREATURE_DESCR 220\r\nAn elf.\r\nEND_CREATURE_DESCR\r\n"}},
         {{kWarning, "creature number 220 is outside 300-399"},
          {kError,
           "All noun numbers must be smaller than all creature numbers: CREATURE 220 is not above NOUN "
           "250"}}},
        {"the rooms across 1000",
         {{"1200.non",
           "NOUN 1200\r\nbox\r\nred\r\nA box.\r\nEND_NOUN\r\n\r\n"
           "NOUN_DESCR 1200\r\nA box.\r\nEND_NOUN_DESCR\r\n"}},
         {{kWarning, "noun number 1200 is outside 200-299"},
          {kError, "Noun range may not contain 1000: the nouns run from 201 (201.non) to 1200"}}},
        {"a room numbered above 32767",
         {{"40000.dta",
           "ROOM 40000\r\nAttic\r\nEND_ROOM\r\n\r\nROOM_DESCR 40000\r\nx\r\n"
           "END_ROOM_DESCR\r\n"}},
         {{kWarning, "room number 40000 is outside 2-199"},
          {kError, "ROOM 40000: the compiler takes no number above 32767"}}},
        {"room 1",
         {{"1.dta", "ROOM 1\r\nAttic\r\nEND_ROOM\r\n\r\nROOM_DESCR 1\r\nx\r\nEND_ROOM_DESCR\r\n"}},
         {{kWarning, "room number 1 is outside 2-199"}, {kError, "ROOM 1: room numbers start at 2"}}},
        {"a noun numbered 0",
         {{"201.non", "NOUN 0\r\nlamp\r\nbrass\r\nA brass lamp.\r\nEND_NOUN\r\n"}},
         {{kWarning, "the file is named for noun 201 but holds NOUN 0"},
          {kError, "NOUN 0: on a noun numbered 0, or 32767 and above, the compiler stops abnormally"},
          {kWarning, "the noun has no NOUN_DESCR block"}}},
        {"a creature numbered 32767",
         {{"c301.chr", "CREATURE 32767\r\ntroll\r\nugly\r\nA troll.\r\nEND_CREATURE\r\n"}},
         {{kWarning, "the file is named for creature 301 but holds CREATURE 32767"},
          {kError,
           "CREATURE 32767: on a creature numbered 0, or 32767 and above, the compiler stops abnormally"},
          {kWarning, "the creature has no CREATURE_DESCR block"}}},
        {"MESSAGE 0",
         {{"2.mes", "MESSAGE 0\r\nZero.\r\nEND_MESSAGE\r\n"}},
         {{kWarning, "the file is named for message 2 but holds MESSAGE 0"},
          {kError, "MESSAGE 0: message numbers start at 1"}}},
        {"a message declared twice",
         {{"3.mes", "MESSAGE 2\r\nTwo.\r\nEND_MESSAGE\r\n"}},
         {{kWarning, "the file is named for message 3 but holds MESSAGE 2"},
          {kError, "Duplicate description: MESSAGE 2 is declared in 2.mes too"}}},
        // Nouns and creatures.
        {"a noun whose adjective is END_NOUN",
         {{"201.non", "NOUN 201\r\nlamp\r\nEND_NOUN\r\n\r\nNOUN_DESCR 201\r\nA lamp.\r\nEND_NOUN_DESCR\r\n"}},
         {{kError,
           "NOUN missing adjective and short description: the noun's adjective \"END_NOUN\" begins with "
           "END_"}}},
        {"a creature whose name is END_CREATURE",
         {{"c301.chr",
           "CREATURE 301\r\nEND_CREATURE\r\n\r\nCREATURE_DESCR 301\r\nA troll.\r\nEND_CREATURE_DESCR\r\n"}},
         {{kError, "CREATURE missing name, adjective and short description"}}},
        {"a noun whose name begins with a comment character",
         {{"201.non", lamp("").replace(10, 4, "*lamp")}},
         {{kError, "the noun's name \"*lamp\" begins with a comment character"}}},
        {"a noun's size that is no number",
         {{"201.non", lamp("SIZE big\r\n")}},
         {{kError,
           "Expected label or number, found nothing: SIZE \"big\" has no digit: answer the noun editor's "
           "question \"Now enter the size of the noun.\" again, with a number"}}},
        {"a PLAY description without PLAYABLE",
         {{"201.non", lamp("", "\r\nPLAY_DESCR 201\r\nIt hums.\r\nEND_PLAY_DESCR\r\n")}},
         {{kWarning,
           "PLAY_DESCR without PLAYABLE: the game never shows it; answer y to the noun editor's question "
           "\"Can you play it? (y/n).\""}}},
        {"a TURN description without TURNABLE",
         {{"201.non", lamp("", "\r\nTURN_DESCR 201\r\nClick.\r\nEND_TURN_DESCR\r\n")}},
         {{kWarning,
           "TURN_DESCR without TURNABLE: the game never shows it; answer y to the noun editor's question "
           "\"Can the noun be turned? (y/n).\""}}},
        {"a PUSH description with PUSHABLE",
         {{"201.non", lamp("PUSHABLE\r\n", "\r\nPUSH_DESCR 201\r\nIt rolls.\r\nEND_PUSH_DESCR\r\n")}},
         {}},
        // game.inf.
        {"SCORE_OPTION 8 and STATUS_OPTION 5",
         {{"game.inf", kGameInfo + "SCORE_OPTION 8\r\nSTATUS_OPTION 5\r\n"}},
         {}},
        {"SCORE_OPTION 9",
         {{"game.inf", kGameInfo + "SCORE_OPTION 9\r\n"}},
         {{kError, "SCORE_OPTION takes 0 to 8, not 9"}}},
        {"STATUS_OPTION 6",
         {{"game.inf", kGameInfo + "STATUS_OPTION 6\r\n"}},
         {{kError, "STATUS_OPTION takes 0 to 5, not 6"}}},
        {"MAX_LIVES without a number",
         {{"game.inf",
           "STARTING_ROOM 12\r\nMAXIMUM_SCORE 0\r\nRESURRECTION_ROOM 12\r\n"
           "MAX_LIVES\r\n"}},
         {{kError,
           "Expected label or number, found nothing: MAX_LIVES has no number: answer the finisher's question "
           "\"How many lives does the player have?\" again, with a number"}}},
        // Line ends and control characters, which the findings show escaped.
        {"line ends of CR alone",
         {{"1.mes", "MESSAGE 1\rOne.\rEND_MESSAGE\r"}},
         {{kNote, "the line ends are CR alone, not CR LF: gather takes each CR for the end of a line"}}},
        {"a line ending CR CR LF",
         {{"1.mes", "MESSAGE 1\r\nOne.\r\r\nEND_MESSAGE\r\n"}},
         {{kWarning, "the line ends CR CR LF, not CR LF"}}},
        {"a stray CR inside a line",
         {{"1.mes", "MESSAGE 1\r\nOne\r.\r\nEND_MESSAGE\r\n"}},
         {{kWarning, "the line holds a stray CR that ends no line"}}},
        {"an escape sequence in a room's name",
         {{"12.dta",
           "ROOM 12\r\n\x1b[2JHall\r\nEND_ROOM\r\n\r\nROOM_DESCR 12\r\nA room.\r\nEND_ROOM_DESCR\r\n"}},
         {{kWarning, "the line holds the control characters \\x1b: the game files keep them as they are"}}},
        {"a NUL in a message",
         {{"1.mes", std::string("MESSAGE 1\r\nOne\0.\r\nEND_MESSAGE\r\n", 29)}},
         {{kWarning, "the line holds the control characters \\x00"}}},
    });
}

// With the names of the game's directory known, an #include of a file that is not there stops the compiler.
TEST(CompilerVerdicts, AnIncludedFileIsLookedForAmongTheDirectorysNames) {
    // The cases share the game and the #include line; what differs is the list of names, and with
    // it the verdict.
    struct Case {
        std::vector<std::string> names;
        Severity severity;
        std::string begins;
    };
    // EXTRA.DAT answers to extra.dat, so letter case does not count in this search, and the
    // finding stays a warning. extra.txt does not answer to it, so the compiler would stop, and
    // that makes it an error.
    const Case cases[] = {
        {{"12.dta", "EXTRA.DAT"},
         kWarning,
         "#include extra.dat: the compiler reads that file's lines here, which"},
        {{"12.dta", "extra.txt"}, kError, "#include extra.dat: the game's directory has no such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.begins);
        auto files = exampleGame();
        // The example's own 12.dta goes first, so the room with the #include is the sole room 12.
        std::erase_if(files, [](const SourceFile& file) { return file.name == "12.dta"; });
        files.push_back({"12.dta", room12("#include extra.dat\r\n")});
        // Given the names, gather can tell whether the file is there. expectFileRows passes none,
        // and its #include row gets a warning that leaves the question open.
        const auto gathering = gather::gatherGame(files, c.names);
        const auto found = std::ranges::find(gathering.findings, "12.dta", &Finding::file);
        // An ASSERT, because without a finding found is the end of the list and may not be
        // dereferenced below. It also ends the test, so later cases are then not run.
        ASSERT_NE(found, gathering.findings.end());
        EXPECT_EQ(found->severity, c.severity);
        EXPECT_TRUE(found->message.starts_with(c.begins)) << found->message;
    }
}

}  // namespace
