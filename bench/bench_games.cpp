/*
 * Builds the text of made-up games in memory, as lists of named source files or as one long
 * string, for a benchmark to run programs on. Small helpers turn an index into the block of one
 * object, and the public functions loop over the indices and collect the blocks. What varies
 * between blocks comes from the index by remainders, so the same argument gives the same bytes on
 * every call. References between objects hold because both sides work out numbers and labels by
 * the same formulas, so a changed formula or count has to be followed wherever it is used.
 */
#include "bench/bench_games.hpp"

#include "language/object_numbers.hpp"
#include "language/objects.hpp"

namespace bench {

namespace {

using language::ObjectKind;

// Both bounds are inclusive: the loop in designerGame runs to kLastRoom itself, and roomOf counts
// the rooms as last - first + 1.
constexpr int kFirstRoom = static_cast<int>(language::kRoomNumbers.low);
constexpr int kLastRoom = static_cast<int>(language::kRoomNumbers.high);
constexpr int kFirstNoun = static_cast<int>(language::kNounNumbers.low);
constexpr int kFirstCreature = static_cast<int>(language::kCreatureNumbers.low);
// Serves for nouns and creatures alike, because creature i has noun i as its weapon: with fewer
// nouns than creatures, the last weapons would name nouns that have no file.
constexpr int kThings = 100;
constexpr int kMessages = 200;
constexpr int kCommands = 1000;
// The polish verbs go to commands whose index divides by 3. As 3 and 20 share no factor, i % 20
// still takes all twenty values there, polish0 to polish19.
constexpr int kOwnVerbs = 20;

std::string n(int number) {
    return std::to_string(number);
}

// Deals indices out over the rooms in turn and starts again at the first room after the last. The
// index must not be negative: its remainder could be negative too and give a number below
// kFirstRoom.
int roomOf(int i) {
    return kFirstRoom + i % (kLastRoom - kFirstRoom + 1);
}

std::string room(int number) {
    // The rooms form a closed ring: north of the last is the first, and south of the first is the
    // last. So every exit leads to a room that has a file, and the way back is the opposite
    // direction.
    const int north = number == kLastRoom ? kFirstRoom : number + 1;
    return "ROOM " + n(number) + "\r\nRoom " + n(number) + "\r\nNORTH " + n(north) + "\r\nSOUTH " +
           n(number == kFirstRoom ? kLastRoom : number - 1) +
           "\r\nPOINTS 1\r\nEND_ROOM\r\n\r\n\r\nROOM_DESCR " + n(number) + "\r\nA plain room, number " +
           n(number) + ", with a door north.\r\nEND_ROOM_DESCR\r\n\r\n";
}

std::string noun(int i) {
    const int number = kFirstNoun + i;
    return "NOUN " + n(number) + "\r\nstone" + n(i) +
           "\r\nred\r\nA red stone.\r\nSIZE 2\r\nWEIGHT 3\r\nLOCATION " + n(roomOf(i)) +
           "\r\nPOINTS 2\r\nPOSITION on the floor\r\nSINGULAR\r\nEND_NOUN\r\n\r\nNOUN_DESCR " + n(number) +
           "\r\nA smooth red stone.\r\nEND_NOUN_DESCR\r\n\r\n";
}

std::string creature(int i) {
    const int number = kFirstCreature + i;
    // The shift by 7 puts the creature seven rooms on from noun i, which is its weapon.
    return "CREATURE " + n(number) + "\r\ngnome" + n(i) + "\r\nold\r\nAn old gnome.\r\nLOCATION  " +
           n(roomOf(i + 7)) + "\r\nWEAPON " + n(kFirstNoun + i) +
           "\r\nHOSTILE\r\nTHRESHOLD 3\r\nMALE\r\nEND_CREATURE\r\n\r\n"
           "CREATURE_DESCR " +
           n(number) + "\r\nIt mutters.\r\nEND_CREATURE_DESCR\r\n";
}

// Mixes verbs and objects by two independent remainders, so the six pairings take turns. Index 4
// gives 4 % 3 = 1 and an even number, hence "get stone4", with flag 5, message 5 and variable 4
// set to 4; index 45 gives "polish5 old gnome45".
std::string command(int i) {
    const std::string verb = i % 3 == 0 ? "polish" + n(i % kOwnVerbs) : i % 3 == 1 ? "get" : "look at";
    const std::string object = i % 2 == 0 ? "stone" + n(i % kThings) : "old gnome" + n(i % kThings);
    // Flags and messages are numbered from 1, hence the 1 +: the messages run from 1 to kMessages,
    // the numbers that designerGame writes files for.
    return "\r\nCOMMAND " + verb + " " + object + "\r\nAtlocation " + n(roomOf(i)) + "\r\nIsCarrying " +
           n(kFirstNoun + i % kThings) + "\r\nNOT FlagON " + n(1 + i % 30) + "\r\nPrintMessage " +
           n(1 + i % kMessages) + "\r\nSetVariableTo " + n(i % 10) + " " + n(i) +
           "\r\ndonewithturn\r\nEND_COMMAND\r\n";
}

// The hand-written game's areas: each a room, a noun, a message and commands, every third with a
// creature.
constexpr int kAreas = 140;
constexpr const char* kWoods[] = {"oak", "ash", "elm", "yew", "fir", "pine", "birch"};
constexpr const char* kMetals[] = {"iron", "brass", "copper", "silver", "tin", "lead", "gold"};

// A definition and the references to it must give the same kind and index here, or the label names
// nothing. handWrittenGame spells out [Room 0] itself and has to agree with this form.
std::string label(const char* kind, int i) {
    return std::string("[") + kind + " " + n(i) + "]";
}

std::string wood(int i) {
    return kWoods[i % std::size(kWoods)];
}

// Moves on by one metal after a full round of woods, so a pair of wood and metal comes back only
// after 49 areas. Area 10 has wood 10 % 7 = 3, yew, and metal 10 / 7 = 1, brass.
std::string metal(int i) {
    return kMetals[(i / std::size(kWoods)) % std::size(kMetals)];
}

// The thing of area i: its name word, unique by its number, and its adjective.
std::string thingName(int i) {
    return "box" + n(i);
}

// The halls form an open chain, unlike the ring of designerGame: the first has no south exit and
// the last no north one, as there is no area -1 or kAreas to name.
std::string handWrittenRoom(int i) {
    const std::string here = label("Room", i);
    std::string text = "\nROOM " + here + "\n" + wood(i) + " hall " + n(i) + "\n";
    if (i + 1 < kAreas) text += "  NORTH " + label("Room", i + 1) + "\n";
    if (i > 0) text += "  SOUTH " + label("Room", i - 1) + "\n";
    text += "  EAST \"The " + wood(i) + " panels will not give way.\"\n";
    // handWrittenGame defines [Wall] as [Note Wall], the label of a message, so this exit goes
    // through the #define.
    text += "  WEST [Wall]\n";
    if (i % 4 == 0) text += "  LIGHT 1\n";
    text += "  POINTS " + n(i % 5) + "\n";
    if (i % 3 == 0) {
        text += "  INITIAL \"You step into the " + wood(i) +
                " hall for the first time, and the dust of years rises about your feet.\"\n";
    }
    text += "END_ROOM\n\nROOM_DESCR " + here + "\n";
    text += "You stand in a hall panelled in " + wood(i) + ", its floor worn smooth by\n";
    text += "many feet. A draught comes from the north, where the corridor goes on,\n";
    text += "and the " + wood(i + 3) + " door to the south stands ajar.\n";
    text += "\n";
    text += "  A " + metal(i) + " plate on the wall reads: #" + n(i) + ".\n";
    text += "END_ROOM_DESCR\n";
    return text;
}

std::string handWrittenNoun(int i) {
    const std::string thing = label("Thing", i);
    std::string text = "\nNOUN " + thing + "\n" + thingName(i) + "\n" + metal(i) + "\nA " + metal(i) +
                       " box with a hinged lid\n";
    text += "  LOCATION " + label("Room", i) + "\n";
    text += "  NOUN_SYNONYMS chest" + n(i) + " casket" + n(i) + "\n";
    text += "  SIZE " + n(2 + i % 7) + "\n  WEIGHT " + n(1 + i % 11) + "\n";
    text += "  POSITION on a shelf\n";
    text += i % 2 == 0 ? "  CLOSABLE\n  CLOSED\n" : "  OPEN\n";
    // The key is the box of the area before: box 5 takes Thing 4. Area 0 has none before it and
    // takes Thing 1.
    if (i % 5 == 0) text += "  LOCKABLE\n  LOCKED\n  KEY " + label("Thing", i == 0 ? 1 : i - 1) + "\n";
    if (i % 7 == 0) text += "  READABLE\n";
    text += "  POINTS " + n(i % 3) + "\n";
    text += "END_NOUN\n\nNOUN_DESCR " + thing + "\n";
    text += "The box is made of " + metal(i) + ", dented at one corner, and its lid\n";
    text += "is held by a small hinge that squeaks when it moves.\n";
    text += "END_NOUN_DESCR\n";
    // The same test as for READABLE above; the two must change together, so that a readable box
    // has its text.
    if (i % 7 == 0) {
        text += "\nTEXT " + thing + "\nSomeone has scratched a name into the lid: " + n(i) + ".\nEND_TEXT\n";
    }
    return text;
}

std::string handWrittenCreature(int i) {
    // Called for areas divisible by 3 alone, so the even test below makes the keepers of areas 0,
    // 6, 12 hostile and those of 3, 9, 15 friendly.
    const std::string being = label("Being", i);
    std::string text = "\nCREATURE " + being + "\nkeeper" + n(i) + "\nold\nAn old keeper\n";
    text += "  LOCATION " + label("Room", i) + "\n";
    text += "  CREATURE_SYNONYMS man" + n(i) + "\n";
    text += "  WEAPON " + label("Thing", i) + "\n";
    text += i % 2 == 0 ? "  HOSTILE\n  THRESHOLD 4\n  TIME_THRESH 6\n" : "  FRIENDLY\n";
    text += "  MALE\n";
    text += "END_CREATURE\n\nCREATURE_DESCR " + being + "\n";
    text += "A stooped old man with a ring of keys at his belt. He watches you\n";
    text += "without a word.\n";
    text += "END_CREATURE_DESCR\n";
    text += "\nTALK_DESCR " + being + "\n\"Nobody comes here any more,\" he says.\nEND_TALK_DESCR\n";
    return text;
}

std::string handWrittenMessage(int i) {
    return "\nMESSAGE " + label("Note", i) + "\nThe " + metal(i) + " lid of box " + n(i) +
           " lifts with a squeak.\nEND_MESSAGE\n";
}

std::string handWrittenCommands(int i) {
    const std::string here = label("Room", i);
    const std::string thing = label("Thing", i);
    const std::string name = thingName(i);
    // The adjective and name are the ones handWrittenNoun gives the box, and "chest" in the next
    // command is one of its synonyms; renaming either there breaks these commands.
    std::string text = "\nCOMMAND open " + metal(i) + " " + name + "\n";
    text += "  AtLocation " + here + "\n  Present " + thing + "\n  IsClosed " + thing + "\n";
    text += "  NOT IsLocked " + thing + "\n";
    text += "  OpenIt " + thing + "\n  PrintMessage " + label("Note", i) + "\n";
    text += "  TurnFlagOn [Opened]\n  AddToVariable [Tries] 1\n  DoneWithTurn\nEND_COMMAND\n";
    text += "\nCOMMAND polish chest" + n(i) + "\n";
    text += "  IsCarrying " + thing + "\n  VariableGT [Tries] " + n(i % 9) + "\n";
    text += "  PrintMessage \"You rub the " + metal(i) + " until it shines.\"\n";
    // The remainder brings the last area back to Room 0, since there is no room with the label
    // kAreas.
    text += "  ChangePassageway 2 " + label("Room", (i + 1) % kAreas) + "\n  DoneWithTurn\nEND_COMMAND\n";
    text += "\nCOMMAND read " + name +
            "\n  NOT [Opened]\n  PrintMessage\nThe lid is shut; you cannot "
            "see what is written\ninside it.\nEND_PRINTMESSAGE\nEND_COMMAND\n";
    // Must be the test by which handWrittenGame adds a creature: otherwise the command would name
    // a [Being] label that no block defines.
    if (i % 3 == 0) {
        text += "\nCOMMAND keeper" + n(i) + ", wait\n  InRoom " + label("Being", i) +
                "\n  ShowContents 1\n  TurnCounterOn [Clock]\n  DoneWithTurn\nEND_COMMAND\n";
    }
    return text;
}

}  // namespace

std::vector<gather::SourceFile> designerGame() {
    std::vector<gather::SourceFile> files = {
        {"game.inf",
         "\r\nSTARTING_ROOM 2\r\n\r\nMAXIMUM_SCORE 500\r\n\r\nRESURRECTION_ROOM 2\r\n\r\nMAX_LIVES 3\r\n"},
        {"game.ttl", "  A LARGE GAME\r\n\r\n  for the benchmark\r\n"},
    };
    // With the 198 rooms the files come to 2 + 198 + 2 * 100 + 200 + 1000 = 1600.
    for (int number = kFirstRoom; number <= kLastRoom; ++number)
        files.push_back({language::objectFileName(ObjectKind::Room, n(number)), room(number)});
    for (int i = 0; i < kThings; ++i) {
        files.push_back({language::objectFileName(ObjectKind::Noun, n(kFirstNoun + i)), noun(i)});
        files.push_back({language::objectFileName(ObjectKind::Creature, n(kFirstCreature + i)), creature(i)});
    }
    for (int number = 1; number <= kMessages; ++number) {
        files.push_back({language::objectFileName(ObjectKind::Message, n(number)),
                         "MESSAGE " + n(number) + "\r\nMessage " + n(number) + ".\r\nEND_MESSAGE\r\n"});
    }
    // Command files are numbered from 1 while the text is made from 0, so file 1 holds command(0).
    for (int i = 0; i < kCommands; ++i)
        files.push_back({language::objectFileName(ObjectKind::Command, n(i + 1)), command(i)});
    return files;
}

std::string handWrittenGame() {
    std::string game = "VERSION MASTERS\n\n";
    game += "! The Keeper's House: a game of many halls.\n";
    game += "#define [Wall] [Note Wall]\n\n";
    game += "TITLE\n\n   THE KEEPER'S HOUSE\n\n   a game of many halls\nEND_TITLE\n\n";
    game += "INTRODUCTION\nThe house has stood empty for a hundred years, or so they say in the\n";
    game += "village. You have come to see for yourself.\nEND_INTRODUCTION\n\n";
    game += "STARTING_ROOM [Room 0]\nMAX_LIVES 2\nSCORE_OPTION 1\n\n";
    // The commands of all areas share these three labels, so they are declared once, before the
    // loop.
    game += "FLAG [Opened]\nVARIABLE [Tries]\nCOUNTER [Clock]\n\n";
    game += "VERB\npolish rub shine\nEND_VERB\n";
    game += "\nMESSAGE [Note Wall]\nThe wall is solid.\nEND_MESSAGE\n";
    for (int i = 0; i < kAreas; ++i) {
        game += handWrittenRoom(i);
        game += handWrittenNoun(i);
        if (i % 3 == 0) game += handWrittenCreature(i);
        game += handWrittenMessage(i);
        game += handWrittenCommands(i);
    }
    return game;
}

// Repeats one line until the noun's text reaches `bytes`, so it ends less than a line beyond that,
// plus the closing line. When `bytes` is smaller than the noun's header, the description stays
// empty.
std::vector<gather::SourceFile> oneLargeObjectFile(std::size_t bytes) {
    constexpr std::string_view kLine =
        "The walls are carved with runes that nobody has read for a thousand years.\r\n";
    std::string noun =
        "NOUN 200\r\nlamp\r\nbrass\r\nA brass lamp.\r\nLOCATION 2\r\nEND_NOUN\r\n\r\n"
        "NOUN_DESCR 200\r\n";
    // Reserved beforehand, as growing line by line to hundreds of megabytes would copy the text
    // again and again.
    noun.reserve(bytes + 64);
    while (noun.size() < bytes) noun += kLine;
    noun += "END_NOUN_DESCR\r\n";
    return {
        {"game.inf", "STARTING_ROOM 2\r\n"},
        {"game.ttl", "  A LARGE NOUN\r\n"},
        {"2.dta", "ROOM 2\r\nHall\r\nEND_ROOM\r\n\r\nROOM_DESCR 2\r\nA hall.\r\nEND_ROOM_DESCR\r\n"},
        {language::objectFileName(ObjectKind::Noun, "200"), std::move(noun)},
    };
}

// The commands differ just in the flag they test and the variable they set, so the cost measured
// is that of the number of files. A count of 0 leaves the three files of the game itself.
std::vector<gather::SourceFile> manySmallObjectFiles(int commands) {
    std::vector<gather::SourceFile> files = {
        {"game.inf", "STARTING_ROOM 2\r\n"},
        {"game.ttl", "  MANY COMMANDS\r\n"},
        {"2.dta", "ROOM 2\r\nHall\r\nEND_ROOM\r\n"},
    };
    for (int i = 0; i < commands; ++i) {
        files.push_back({language::objectFileName(ObjectKind::Command, n(i + 1)),
                         "\r\nCOMMAND look\r\nAtLocation 2\r\nNOT FlagON " + n(1 + i % 30) +
                             "\r\nSetVariableTo " + n(i % 10) + " " + n(i) +
                             "\r\nDoneWithTurn\r\nEND_COMMAND\r\n"});
    }
    return files;
}

std::vector<gather::SourceFile> roomsOfManyExits(int exits) {
    std::string hall = "ROOM 2\r\nHall\r\n";
    std::string yard = "ROOM 3\r\nYard\r\n";
    // The same exit is written over and over, so two rooms carry all of them: 40,000 exits are
    // 20,000 lines in each room. An odd count loses one, as 5 / 2 is 2.
    for (int i = 0; i < exits / 2; ++i) {
        hall += "NORTH 3\r\n";
        yard += "SOUTH 2\r\n";
    }
    return {{"2.dta", hall + "END_ROOM\r\n"}, {"3.dta", yard + "END_ROOM\r\n"}};
}

}  // namespace bench
