// A game made end to end: the designer and the finisher as built, in a pseudo-terminal, write the object
// files of a small game; gather then finds nothing wrong and writes the four game files, the noun with a
// READ description made READABLE there.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/pty_session.hpp"
#include "tests/support/temp_directory.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::PtyProgram;
using testing_support::PtySession;
using testing_support::readFile;

/// What to wait for on the screen, and the keys to send then ("\r" is Enter).
struct Step {
    const char* awaited;
    std::string keys;
};

// Texts on the menus to which a dialogue comes back. A step that waits for one of them holds its
// key until the menu is on the screen.
constexpr const char* kMainMenu = "[E]xit to DOS.";
constexpr const char* kRoomMenu = "Directions.";
constexpr const char* kGrid = "P: Enter a special for this room.";
constexpr const char* kCategoryMenu = " Q: Quit to";
// The down cursor key as a terminal sends it in the keypad mode that the programs set.
const std::string kDown = "\x1bOB";

// With times at 0 or less the result is empty. repeated(kDown, 12) gives 36 bytes, twelve times
// the three of the cursor key, and moves from the first entry of a list to the thirteenth.
std::string repeated(const std::string& keys, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += keys;
    return result;
}

// Starts at the main menu and ends with the q that leaves the room menu, so another part can
// follow. direction is the key for the grid, question the prompt it brings up, and exit the room
// it leads to: "n" and "3" for room 2 become NORTH 3 in 2.dta. Here + opens the description and -
// closes it, unlike the * and + of the other texts.
std::vector<Step> roomSteps(const char* number, const char* name, const char* direction, const char* question,
                            const char* exit, const char* description) {
    return {
        {kMainMenu, "r"},
        {"Please enter the room number (2-199).", std::string(number) + "\r"},
        {"Now enter the name of the room.", std::string(name) + "\r"},
        {kRoomMenu, "d"},
        {kGrid, direction},
        {question, std::string(exit) + "\r"},
        {kGrid, "q"},
        {"Have you finished with all directional commands.", "y"},
        {kRoomMenu, "m"},
        {"1 Give room description.", "1"},
        {"To finish press -.", "+" + std::string(description) + "\r-"},
        {kRoomMenu, "q"},
    };
}

// Makes noun 200, which the creature's weapon, the command and gather's READ note rely on. Typed
// answers end with \r; a y or n goes out alone, as a single key.
std::vector<Step> nounSteps() {
    std::vector<Step> steps = {
        {kMainMenu, "n"},
        {" Please enter the noun number (200-299).", "200\r"},
        {" Now enter the name of the noun.", "lamp\r"},
        {" Now enter an adjective for the noun.", "brass\r"},
        {" Now enter a one line description of the noun.", "A brass lamp.\r"},
        {" Now enter the size of the noun.", "2\r"},
        {" Enter the weight of the noun.", "1\r"},
        {" In which room is it located? (1-199).", "2\r"},
        {" Can you move the noun? (y/n).", "y"},
    };
    // Eleven questions in the order in which the designer asks them. All get n, and none of them
    // leaves a line in the 200.non expected below.
    for (const char* question :
         {" Is the noun closable? (y/n).", " Is the noun closed? (y/n).", " Is the noun lockable? (y/n).",
          " Is the noun locked? (y/n).", " Can it be eaten? (y/n).", " Can you drink it? (y/n).",
          " Is it poisonous? (y/n).", " Can you push it? (y/n).", " Can you play it? (y/n).",
          " Can you pull it? (y/n).", " Can the noun be turned? (y/n)."}) {
        steps.push_back({question, "n"});
    }
    const std::vector<Step> rest = {
        {" Does the object provide light? (y/n).", "y"},
        {" Is it ON? (y/n).", "n"},
        {" How many points is it worth?", "5\r"},
        {" Is the game won when you collect this noun? (y/n).", "n"},
        {" Can you shoot this noun.", "n"},
        {" Can you wear it? (y/n).", "n"},
        {" In what position is it?", "on the floor\r"},
        {" Is there one of this noun or more? (1/m)", "1"},
        {" Do you wish to use a PLAY description? (y/n).", "n"},
        {" Do you wish to use a READ description? (y/n).", "y"},
        {" Now enter the read description.", "*Made in Taiwan.\r+"},
        {" Do you wish to use a PUSH description? (y/n).", "n"},
        {" Do you wish to use a PULL description? (y/n).", "n"},
        {" Do you wish to use a TURN-ON description? (y/n).", "n"},
        {" Now enter the noun description.", "*An old brass lamp.\r+"},
    };
    steps.insert(steps.end(), rest.begin(), rest.end());
    return steps;
}

// Joins the whole dialogue with the designer. Each part after the first question begins by waiting
// for the main menu, so the parts can follow one another; the last key, e, ends the program, which
// play waits for.
std::vector<Step> designerSteps() {
    std::vector<Step> steps = {
        {" Do you want a monochrome display?", "n"},
    };
    for (const auto& room :
         {roomSteps("2", "Hall", "n", "Which room does this path go to.", "3", "A bare hall."),
          roomSteps("3", "Cave", "s", "Which room does this southern path go to?", "2", "A damp cave.")}) {
        steps.insert(steps.end(), room.begin(), room.end());
    }
    const auto noun = nounSteps();
    steps.insert(steps.end(), noun.begin(), noun.end());
    // The numbers tie the game together: the troll is in room 3 and noun 200 kills it; the command
    // works in room 2, prints message 1 and leads to room 3. No key asks for donewithturn, yet it
    // ends the command in 1.cmd.
    const std::vector<Step> rest = {
        {kMainMenu, "c"},
        {" What is the number of the Creature?", "300\r"},
        {" What is the name of the creature?", "troll\r"},
        {" Enter an adjective to describe the creature.", "ugly\r"},
        {" Enter a one-line description of the creature.", "An ugly troll.\r"},
        {" In which room is the creature located?", "3\r"},
        {" Can a weapon kill the creature? (y/n).", "y"},
        {" What noun can kill it?", "200\r"},
        {" Is the creature hostile? (y/n).", "n"},
        {" same room as this creature? (y/n).", "n"},
        {" Are there points for being in the same room", "n"},
        {" Will this creature join the group? (y/n).", "n"},
        {" What gender is the creature? (m/f).", "m"},
        {" Are there any other names for the creature? (y/n).", "n"},
        {" Now enter the creature description.", "*It blocks the way.\r+"},
        {kMainMenu, "m"},
        {" What is the message number? (1-199)", "1\r"},
        {" Press + to finish editing the message.", "*The lamp glows.\r+"},
        {kMainMenu, "t"},
        {" Press * to enter a new line of text.", "*THE BRASS LAMP\r+"},
        {kMainMenu, "o"},
        {" What is this command number? (1-199).", "1\r"},
        {" Please enter the command to be queried.", "rub lamp\r"},
        {" is effective.", "2\r"},
        // PrintMessage is the thirteenth of the miscellaneous tokens, GoToRoom the first of the player's.
        {kCategoryMenu, "m"},
        {"PrintVariableMessage", repeated(kDown, 12) + "\r"},
        {" MSG: a message number (1-250).", "1\r"},
        {kCategoryMenu, "p"},
        {"GoToRandomRoom", "\r"},
        {" ROOM: a room number (2-199).", "3\r"},
        {kCategoryMenu, "q"},
        {kMainMenu, "e"},
    };
    steps.insert(steps.end(), rest.begin(), rest.end());
    return steps;
}

// The first four answers become STARTING_ROOM 2, MAXIMUM_SCORE 5, RESURRECTION_ROOM 2 and
// MAX_LIVES 3 in game.inf. The score matches the 5 points of the lamp.
const std::vector<Step> kFinisherSteps = {
    {"In which room does your game start?", "2\r"},
    {"What is the maximum score available in the game?", "5\r"},
    {"which he/she is placed?", "2\r"},
    {"How many lives does the player have?", "3\r"},
    {" Press a key to finish compiling game.", "x"},
};

PtyProgram programIn(const char* path, const fs::path& directory) {
    PtyProgram program;
    program.path = path;
    program.directory = directory;
    return program;
}

// A fatal assertion only returns from the function it stands in, so callers wrap this one in
// ASSERT_NO_FATAL_FAILURE to stop as well. The last step must make the program end, or the check
// after the loop fails.
void play(PtySession& session, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        ASSERT_TRUE(session.waitForText(step.awaited))
            << "\"" << step.awaited << "\" never appeared; the screen:\n"
            << session.screenText();
        session.send(step.keys);
    }
    const auto status = session.waitForExit();
    ASSERT_TRUE(status.has_value()) << "the program did not end; the screen:\n" << session.screenText();
    EXPECT_TRUE(status->exitedWith(0)) << *status;
}

struct Output {
    // Stays -1 when the pipe could not be opened, and is -1 again after an end by a signal; a real
    // exit status is not negative.
    int status = -1;
    std::string text;
};

Output runGatherIn(const fs::path& directory, const std::string& arguments = "") {
    // exec puts gather in the shell's place, so pclose sees a signal that ends it, not an exit
    // status the shell made of it. arguments stays unquoted, so that --dump-agx GAME.AGX splits
    // into two words; directory must hold no single quote, which would end the quoting.
    const std::string command =
        "cd '" + directory.string() + "' && exec '" + GATHER_PATH + "' " + arguments + " 2>&1";
    Output output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    std::array<char, 4096> buffer{};
    // Reads to the end before pclose, so that gather cannot block on a full pipe. The count from
    // fread is needed because a piece can be shorter than the buffer and no NUL ends it.
    std::size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.text.append(buffer.data(), read);
    const int status = ::pclose(pipe);
    output.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

TEST(GatherEndToEnd, AGameMadeWithTheDesignerAndTheFinisherGathersWithoutErrorOrWarning) {
    testing_support::TempDirectory directory;
    {
        // The session lives only in this block, so it is gone before the finisher starts in the
        // same directory.
        PtySession designer(programIn(DESIGNER_PATH, directory.path()));
        // The range starts at U+2801 because U+2800 is the blank braille pattern, which would not
        // show that the logo is drawn.
        ASSERT_TRUE(designer.waitFor([](const PtySession& session) {
            return session.showsCharacterIn(U'\u2801', U'\u28FF');  // the logo, in braille
        })) << designer.screenText();
        designer.send(" ");
        ASSERT_NO_FATAL_FAILURE(play(designer, designerSteps()));
    }
    {
        PtySession finisher(programIn(FINISHER_PATH, directory.path()));
        ASSERT_NO_FATAL_FAILURE(play(finisher, kFinisherSteps));
    }

    const Output gathered = runGatherIn(directory.path());
    EXPECT_EQ(gathered.status, 0);
    EXPECT_EQ(
        gathered.text,
        "200.non:14: note: a READ description (TEXT) without READABLE: GAME.DAT gets READABLE before this "
        "noun's END_NOUN, so that the game shows it\n"
        "1.cmd:2: note: \"rub\" is not one of AGT's verbs: GAME.DAT declares it as "
        "DUMMY_VERB1\ngather: 0 errors, 0 warnings, 2 notes: wrote GAME.DAT, GAME.CMD, GAME.MSG, "
        "GAME.TTL and GAME.AGX (2 rooms, 1 noun, 1 creature, 1 message, 1 command)\n");

    const auto file = [&](const char* name) { return readFile(directory.path() / name); };
    // The object files, as the designer and the finisher wrote them from the keys of the real terminal.
    const std::pair<const char*, std::string> objectFiles[] = {
        {"2.dta",
         "ROOM 2\r\nHall\r\nNORTH 3\r\nEND_ROOM\r\n\r\n\r\nROOM_DESCR 2\r\nA bare hall.\r\n"
         "END_ROOM_DESCR\r\n\r\n"},
        {"3.dta",
         "ROOM 3\r\nCave\r\nSOUTH 2\r\nEND_ROOM\r\n\r\n\r\nROOM_DESCR 3\r\nA damp cave.\r\n"
         "END_ROOM_DESCR\r\n\r\n"},
        {"200.non",
         "NOUN 200\r\nlamp\r\nbrass\r\nA brass lamp.\r\nSIZE 2\r\nWEIGHT 1\r\nLOCATION 2\r\n"
         "IS_LIGHT\r\nPOINTS 5\r\nPOSITION on the floor\r\nSINGULAR\r\nEND_NOUN\r\n\r\n"
         "TEXT 200\r\nMade in Taiwan.\r\nEND_TEXT\r\n\r\n\r\n"
         "NOUN_DESCR 200\r\nAn old brass lamp.\r\nEND_NOUN_DESCR\r\n\r\n"},
        {"c300.chr",
         "CREATURE 300\r\ntroll\r\nugly\r\nAn ugly troll.\r\nLOCATION  3\r\nWEAPON 200\r\nMALE\r\n"
         "END_CREATURE\r\n\r\nCREATURE_DESCR 300\r\nIt blocks the way.\r\nEND_CREATURE_DESCR\r\n"},
        {"1.mes", "MESSAGE 1\r\nThe lamp glows.\r\nEND_MESSAGE\r\n"},
        {"game.ttl", "THE BRASS LAMP\r\n"},
        {"1.cmd",
         "\r\nCOMMAND rub lamp\r\nAtlocation 2\r\nPrintMessage 1\r\nGoToRoom 3\r\ndonewithturn\r\n"
         "END_COMMAND\r\n"},
        {"game.inf",
         "\r\nSTARTING_ROOM 2\r\n\r\nMAXIMUM_SCORE 5\r\n\r\nRESURRECTION_ROOM 2\r\n\r\nMAX_LIVES 3\r\n"
         "\r\n\r\n"},
    };
    for (const auto& [name, bytes] : objectFiles) EXPECT_EQ(file(name), bytes) << name;

    // The noun's file stays as the designer wrote it; in GAME.DAT the noun is READABLE.
    std::string readableNoun = file("200.non");
    const std::string endNoun = "SINGULAR\r\nEND_NOUN\r\n";
    // If the pattern were missing, find would give npos and replace would throw std::out_of_range;
    // the comparison of the object files above does not stop the test first.
    readableNoun.replace(readableNoun.find(endNoun), endNoun.size(), "SINGULAR\r\nREADABLE\r\nEND_NOUN\r\n");
    // The VERB block comes first, then game.inf, the rooms, the noun and the creature, with a
    // blank line after each.
    EXPECT_EQ(file("GAME.DAT"), "VERB\r\nDUMMY_VERB1 rub\r\nEND_VERB\r\n\r\n" + file("game.inf") + "\r\n" +
                                    file("2.dta") + "\r\n" + file("3.dta") + "\r\n" + readableNoun + "\r\n" +
                                    file("c300.chr") + "\r\n");
    EXPECT_TRUE(file("GAME.DAT").find("\r\nSTARTING_ROOM 2\r\n") != std::string::npos);
    // rub stays as typed here; DUMMY_VERB1 stands only in the VERB block of GAME.DAT.
    EXPECT_EQ(file("GAME.CMD"),
              "\r\nCOMMAND rub lamp\r\nAtlocation 2\r\nPrintMessage 1\r\nGoToRoom 3\r\ndonewithturn\r\n"
              "END_COMMAND\r\n\r\n");
    EXPECT_EQ(file("GAME.MSG"), "MESSAGE 1\r\nThe lamp glows.\r\nEND_MESSAGE\r\n\r\n");
    // Unlike the other three files, the title gets no blank line at its end.
    EXPECT_EQ(file("GAME.TTL"), "THE BRASS LAMP\r\n");

    // The game itself, read back by gather's dump: its rooms, the lamp, the command and the title.
    const Output dump = runGatherIn(directory.path(), "--dump-agx GAME.AGX");
    EXPECT_EQ(dump.status, 0) << dump.text;
    // The dump writes AtLocation and DoneWithTurn where 1.cmd has Atlocation and donewithturn, so
    // these spellings are not copied from the command file. The quotes around the texts make each
    // match a whole string.
    for (const char* shown : {"\"Hall\"", "\"Cave\"", "\"A bare hall.\"", "\"An old brass lamp.\"",
                              "\"Made in Taiwan.\"", "\"The lamp glows.\"", "\"THE BRASS LAMP\"", "\"rub\"",
                              "AtLocation 2", "PrintMessage 1", "GoToRoom 3", "DoneWithTurn"}) {
        EXPECT_NE(dump.text.find(shown), std::string::npos) << shown << "\n" << dump.text;
    }
}

}  // namespace
