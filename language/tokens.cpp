/*
 * Holds the vocabulary of the AGT command language as constant tables and answers questions about
 * it: which tokens a category has, what a token's arguments are called, and whether a typed
 * argument is acceptable. A token row names the kinds of its arguments, and each kind is the
 * number of a row in the table of kinds, where the wording and the accepted ranges stand. A typed
 * answer is first read as a whole number and then held against the ranges of its kind; the two
 * ends of a range are compared with each other in a separate step. The tables are compile-time
 * constants, so the references, spans and category pointers handed out stay valid for the whole
 * run. The one thing built at run time is the index of names, made at the first lookup and only
 * read after that.
 */
#include "language/tokens.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "language/name_index.hpp"
#include "language/words.hpp"

namespace language {
namespace {

using enum ArgumentKind;

// In the order of ArgumentKind, so that a kind finds its row by its number.
constexpr ArgumentKindInfo kArgumentKinds[] = {
    {.kind = None},
    {.kind = Room,
     .name = "ROOM",
     .question = " ROOM: a room number (2-199).",
     .takes = "ROOM takes a room number from 2 to 199.",
     .ranges = {{kRoomNumbers}},
     .rangeCount = 1},
    {.kind = Noun,
     .name = "NOUN#",
     .question = " NOUN#: a noun number (200-299).",
     .takes = "NOUN# takes a noun number from 200 to 299.",
     .ranges = {{kNounNumbers}},
     .rangeCount = 1},
    {.kind = Creature,
     .name = "CRE",
     .question = " CRE: a creature number (300-399).",
     .takes = "CRE takes a creature number from 300 to 399.",
     .ranges = {{kCreatureNumbers}},
     .rangeCount = 1},
    {.kind = Object,
     .name = "OBJ",
     .question = " OBJ: a noun or creature number (200-399).",
     .takes = "OBJ takes a noun or creature number from 200 to 399.",
     .ranges = {{{kNounNumbers.low, kCreatureNumbers.high}}},
     .rangeCount = 1},
    {.kind = Location,
     .name = "LOC",
     .question = " LOC: a location (0, 1, 2-399 or 1000).",
     .hint = " 0 nowhere, 1 carried, 2-399 in a room, noun or creature, 1000 worn.",
     .takes = "LOC takes 0, 1, a number from 2 to 399, or 1000.",
     .ranges = {{{kNowhere, kCreatureNumbers.high}, {kWorn, kWorn}}},
     .rangeCount = 2},
    {.kind = RoomOrObject,
     .name = "ROOM/OBJ",
     .question = " ROOM/OBJ: a room, noun or creature number (2-399).",
     .takes = "ROOM/OBJ takes a number from 2 to 399.",
     .ranges = {{{kRoomNumbers.low, kCreatureNumbers.high}}},
     .rangeCount = 1},
    {.kind = RoomObjectOrPlayer,
     .name = "ROOM/OBJ/1",
     .question = " ROOM/OBJ/1: a room, noun or creature number, or 1 (1-399).",
     .hint = " 1 is the player.",
     .takes = "ROOM/OBJ/1 takes a number from 1 to 399.",
     .ranges = {{{kPlayer, kCreatureNumbers.high}}},
     .rangeCount = 1},
    {.kind = RoomObjectPlayerOrWorn,
     .name = "ROOM/OBJ/1/1000",
     .question = " ROOM/OBJ/1/1000: a room, noun or creature number (1-399 or 1000).",
     .hint = " 1 is the player, 1000 what the player wears.",
     .takes = "ROOM/OBJ/1/1000 takes a number from 1 to 399, or 1000.",
     .ranges = {{{kPlayer, kCreatureNumbers.high}, {kWorn, kWorn}}},
     .rangeCount = 2},
    {.kind = Message,
     .name = "MSG",
     .question = " MSG: a message number (1-250).",
     .takes = "MSG takes a message number from 1 to 250.",
     .ranges = {{kMessageNumbers}},
     .rangeCount = 1},
    {.kind = Question,
     .name = "QST",
     .question = " QST: a question number (1-25).",
     .takes = "QST takes a question number from 1 to 25.",
     .ranges = {{{1, 25}}},
     .rangeCount = 1},
    {.kind = Flag,
     .name = "FLAG",
     .question = " FLAG: a flag number (1-255).",
     .takes = "FLAG takes a flag number from 1 to 255.",
     .ranges = {{{1, 255}}},
     .rangeCount = 1},
    {.kind = Counter,
     .name = "CNT",
     .question = " CNT: a counter number (0-50).",
     .takes = "CNT takes a counter number from 0 to 50.",
     .ranges = {{{0, 50}}},
     .rangeCount = 1},
    {.kind = Variable,
     .name = "VAR",
     .question = " VAR: a variable number (0-50).",
     .takes = "VAR takes a variable number from 0 to 50.",
     .ranges = {{{0, 50}}},
     .rangeCount = 1},
    {.kind = VariableRoom,
     .name = "VAR(room)",
     .question = " VAR(room): the number of a variable that holds a room (0-50).",
     .takes = "VAR(room) takes a variable number from 0 to 50.",
     .ranges = {{{0, 50}}},
     .rangeCount = 1},
    {.kind = VariableObject,
     .name = "VAR(obj)",
     .question = " VAR(obj): the number of a variable that holds an object (0-50).",
     .takes = "VAR(obj) takes a variable number from 0 to 50.",
     .ranges = {{{0, 50}}},
     .rangeCount = 1},
    {.kind = VariableLocation,
     .name = "VAR(loc)",
     .question = " VAR(loc): the number of a variable that holds a location (0-50).",
     .takes = "VAR(loc) takes a variable number from 0 to 50.",
     .ranges = {{{0, 50}}},
     .rangeCount = 1},
    {.kind = VariableMessage,
     .name = "VAR(msg)",
     .question = " VAR(msg): the number of a variable that holds a message (0-50).",
     .takes = "VAR(msg) takes a variable number from 0 to 50.",
     .ranges = {{{0, 50}}},
     .rangeCount = 1},
    {.kind = Direction,
     .name = "DIR",
     .question = " DIR: a direction (1-12).",
     .hint = " 1 N 2 S 3 E 4 W 5 NE 6 NW 7 SE 8 SW 9 up 10 down 11 enter 12 exit",
     .takes = "DIR takes a direction from 1 to 12.",
     .ranges = {{{1, 12}}},
     .rangeCount = 1},
    {.kind = Exit,
     .name = "EXIT",
     .question = " EXIT: the room the exit leads to, or 0 for none (0 or 2-199).",
     .takes = "EXIT takes 0 or a room number from 2 to 199.",
     .ranges = {{{kNowhere, kNowhere}, kRoomNumbers}},
     .rangeCount = 2},
    // AGT keeps its numbers in 16 bits, and its compiler reads no sign: a minus would be dropped and a
    // larger number would not be the number written.
    {.kind = Number,
     .name = "NUM",
     .question = " NUM: a whole number (0-32767).",
     .takes = "NUM takes a whole number from 0 to 32767, with no minus.",
     .ranges = {{{0, kLargestNumber}}},
     .rangeCount = 1},
    {.kind = CommandText,
     .name = "TEXT",
     .question = " TEXT: the new command, a verb and a noun as a player types them.",
     .accepts = Accepts::Text},
};

// Proves that the table of kinds can be indexed by the number of a kind. The loop finds rows that
// are out of place, and the length test at the end finds a table that stops short, which the loop
// alone would accept.
constexpr bool kindsInOrder() {
    for (std::size_t i = 0; i < std::size(kArgumentKinds); ++i) {
        // Room is kind 1 and Noun is kind 2, so with their two rows exchanged the row at index 1
        // would hold kind 2 and the check would fail here.
        if (static_cast<std::size_t>(kArgumentKinds[i].kind) != i) return false;
    }
    // CommandText is the last kind, number 21, so the table must have 22 rows, the one for None
    // included. A kind added after CommandText has to take its place in this line, or the length
    // is measured against the wrong kind.
    return std::size(kArgumentKinds) == static_cast<std::size_t>(CommandText) + 1;
}
// Runs the check while compiling, so a misplaced or forgotten row stops the build instead of
// giving an argument the question and ranges of another kind. The unchecked indexing in
// argumentKind rests on this.
static_assert(kindsInOrder());

// One row a token, as the tables of the command language read.
// clang-format off
// OR is not a condition of its own: it joins the conditions on either side, so it is never reversed
// with NOT. It heads the list, where the author finds it between two conditions.
constexpr Token kNounConditions[] = {
    {.name = "OR", .meaning = "joins the conditions before and after it: either side holding is enough", .joins = true},
    {.name = "AtLocation", .arguments = {Room}, .meaning = "player is in room ROOM", .condition = true},
    {.name = "AtLocationGT", .arguments = {Number}, .meaning = "player's room number > NUM", .condition = true},
    {.name = "AtLocationLT", .arguments = {Number}, .meaning = "player's room number < NUM", .condition = true},
    {.name = "FirstVisitToRoom", .meaning = "first visit to the current room", .condition = true},
    {.name = "NewLife", .meaning = "player has just started or been resurrected", .condition = true},
    {.name = "IsCarryingSomething", .meaning = "player carries something", .condition = true},
    {.name = "IsCarryingNothing", .meaning = "player carries nothing", .condition = true},
    {.name = "IsWearingSomething", .meaning = "player wears something", .condition = true},
    {.name = "IsCarryingTreasure", .arguments = {Number}, .meaning = "player carries/wears a noun worth >= NUM points", .condition = true},
    {.name = "IsWearingNothing", .meaning = "player wears nothing", .condition = true},
    {.name = "LoadWeightEquals", .arguments = {Number}, .meaning = "total carried weight = NUM", .condition = true},
    {.name = "LoadWeightGT", .arguments = {Number}, .meaning = "total carried weight > NUM", .condition = true},
    {.name = "LoadWeightLT", .arguments = {Number}, .meaning = "total carried weight < NUM", .condition = true},
    {.name = "Present", .arguments = {Object}, .meaning = "OBJ is here (in room, carried or worn)", .condition = true},
    {.name = "IsWearing", .arguments = {Object}, .meaning = "player wears OBJ", .condition = true},
    {.name = "IsCarrying", .arguments = {Object}, .meaning = "player carries OBJ", .condition = true},
    {.name = "IsNowhere", .arguments = {Object}, .meaning = "OBJ is nowhere (location 0)", .condition = true},
    {.name = "IsSomewhere", .arguments = {Object}, .meaning = "OBJ is somewhere (location not 0)", .condition = true},
    {.name = "InRoom", .arguments = {Object}, .meaning = "OBJ is in the room, not carried by the player", .condition = true},
    {.name = "IsLocated", .arguments = {Object, Location}, .meaning = "OBJ's location is LOC", .condition = true},
    {.name = "Together", .arguments = {Object, Object}, .meaning = "the two objects have the same location", .condition = true},
    {.name = "IsON", .arguments = {Object}, .meaning = "OBJ is switched on", .condition = true},
    {.name = "IsOFF", .arguments = {Object}, .meaning = "OBJ is switched off", .condition = true},
    {.name = "IsGroupMember", .arguments = {Creature}, .meaning = "creature is a group member", .condition = true},
    {.name = "IsOpen", .arguments = {Object}, .meaning = "OBJ is open", .condition = true},
    {.name = "IsClosed", .arguments = {Object}, .meaning = "OBJ is closed", .condition = true},
    {.name = "IsLocked", .arguments = {Object}, .meaning = "OBJ is locked", .condition = true},
    {.name = "IsUnLocked", .arguments = {Object}, .meaning = "OBJ is unlocked", .condition = true},
    {.name = "IsEdible", .arguments = {Object}, .meaning = "OBJ is edible", .condition = true},
    {.name = "IsDrinkable", .arguments = {Object}, .meaning = "OBJ is drinkable", .condition = true},
    {.name = "IsPoisonous", .arguments = {Object}, .meaning = "OBJ is poisonous", .condition = true},
    {.name = "IsMovable", .arguments = {Object}, .meaning = "OBJ can be moved", .condition = true},
    {.name = "NOUNPresent", .meaning = "the NOUN is here", .condition = true},
    {.name = "NOUNIsWearing", .meaning = "player wears the NOUN", .condition = true},
    {.name = "NOUNIsCarrying", .meaning = "player carries the NOUN", .condition = true},
    {.name = "NOUNIsNowhere", .meaning = "the NOUN is nowhere", .condition = true},
    {.name = "NOUNIsSomewhere", .meaning = "the NOUN is somewhere", .condition = true},
    {.name = "NOUNInRoom", .meaning = "the NOUN is in the room (not carried)", .condition = true},
    {.name = "NOUNIsLocated", .arguments = {Location}, .meaning = "the NOUN's location is LOC", .condition = true},
    {.name = "NOUNIsOn", .meaning = "the NOUN is on", .condition = true},
    {.name = "NOUNIsOff", .meaning = "the NOUN is off", .condition = true},
    {.name = "NOUNIsOpen", .meaning = "the NOUN is open", .condition = true},
    {.name = "NOUNIsClosed", .meaning = "the NOUN is closed", .condition = true},
    {.name = "NOUNIsLocked", .meaning = "the NOUN is locked", .condition = true},
    {.name = "NOUNIsUnLocked", .meaning = "the NOUN is unlocked", .condition = true},
    {.name = "NOUNIsEdible", .meaning = "the NOUN is edible", .condition = true},
    {.name = "NOUNIsDrinkable", .meaning = "the NOUN is drinkable", .condition = true},
    {.name = "NOUNIsPoisonous", .meaning = "the NOUN is poisonous", .condition = true},
    {.name = "NOUNIsMovable", .meaning = "the NOUN can be moved", .condition = true},
    {.name = "NOUNpointsEquals", .arguments = {Number}, .meaning = "the NOUN's points = NUM", .condition = true},
    {.name = "NOUNpointsGT", .arguments = {Number}, .meaning = "the NOUN's points > NUM", .condition = true},
    {.name = "NOUNpointsLT", .arguments = {Number}, .meaning = "the NOUN's points < NUM", .condition = true},
    {.name = "NOUNweightEquals", .arguments = {Number}, .meaning = "the NOUN's weight = NUM", .condition = true},
    {.name = "NOUNweightGT", .arguments = {Number}, .meaning = "the NOUN's weight > NUM", .condition = true},
    {.name = "NOUNweightLT", .arguments = {Number}, .meaning = "the NOUN's weight < NUM", .condition = true},
    {.name = "LightPresent", .meaning = "the current room is lit", .condition = true},
    {.name = "RoomNeedsLight", .meaning = "the current room needs a light", .condition = true},
    {.name = "ScoreEquals", .arguments = {Number}, .meaning = "score = NUM", .condition = true},
    {.name = "ScoreGT", .arguments = {Number}, .meaning = "score > NUM", .condition = true},
    {.name = "ScoreLT", .arguments = {Number}, .meaning = "score < NUM", .condition = true},
    {.name = "NumberEquals", .arguments = {Number}, .meaning = "number typed at GetNumberInput = NUM", .condition = true},
    {.name = "NumberGT", .arguments = {Number}, .meaning = "that number > NUM", .condition = true},
    {.name = "NumberLT", .arguments = {Number}, .meaning = "that number < NUM", .condition = true},
    {.name = "AnswerIsCorrect", .meaning = "answer to the last AskQuestion was right", .condition = true},
    {.name = "AnswerIsWrong", .meaning = "answer to the last AskQuestion was wrong", .condition = true},
    {.name = "TurnsEquals", .arguments = {Number}, .meaning = "turn count = NUM", .condition = true},
    {.name = "TurnsGT", .arguments = {Number}, .meaning = "turn count > NUM", .condition = true},
    {.name = "TurnsLT", .arguments = {Number}, .meaning = "turn count < NUM", .condition = true},
    {.name = "NamePresent", .meaning = "the creature addressed (NAME, ...) is in the room", .condition = true},
    {.name = "NameIsNumber", .arguments = {Object}, .meaning = "the creature addressed is OBJ", .condition = true},
    {.name = "NOUNIsNumber", .arguments = {Object}, .meaning = "the NOUN is object OBJ", .condition = true},
    {.name = "ObjectIsNumber", .arguments = {Object}, .meaning = "the OBJECT is object OBJ", .condition = true},
    {.name = "SomethingInside", .arguments = {RoomObjectOrPlayer}, .meaning = "the room/object (1 = player) holds something", .condition = true},
    {.name = "Chance", .arguments = {Number}, .meaning = "random: true NUM percent of the time", .condition = true},
    {.name = "PromptForYES", .meaning = "asks the player yes/no; true if yes", .condition = true},
    {.name = "PromptForNO", .meaning = "asks the player yes/no; true if no", .condition = true},
    {.name = "VerbIsDirection", .meaning = "the verb is a movement verb (direction, ENTER, EXIT)", .condition = true},
    {.name = "NOUNIsCreature", .meaning = "the NOUN is a creature", .condition = true},
    {.name = "ObjectIsCreature", .meaning = "the OBJECT is a creature", .condition = true},
    {.name = "ObjectPresent", .meaning = "the OBJECT is here", .condition = true},
};

// No row here sets the condition flag, and that absence is what makes these tokens actions.
// GoToRandomRoom is the one row with the range flag: its two rooms are the ends of a range, so
// checkRange reports it when the first number is the larger.
constexpr Token kPlayerActions[] = {
    {.name = "GoToRoom", .arguments = {Room}, .meaning = "player goes to ROOM"},
    {.name = "GoToRandomRoom", .arguments = {Room, Room}, .meaning = "player goes to a random room in the range", .range = true},
    {.name = "GoToVariableRoom", .arguments = {VariableRoom}, .meaning = "player goes to the room held in VAR"},
    {.name = "GetVariableIt", .arguments = {VariableObject}, .meaning = "player takes the object whose number is in VAR"},
    {.name = "GetIt", .arguments = {Object}, .meaning = "player takes OBJ"},
    {.name = "WearIt", .arguments = {Object}, .meaning = "player takes and wears OBJ"},
    {.name = "DropIt", .arguments = {Object}, .meaning = "OBJ is dropped in the current room"},
    {.name = "RemoveIt", .arguments = {Object}, .meaning = "player takes off worn OBJ"},
    {.name = "GetNOUN", .meaning = "player takes the NOUN"},
    {.name = "WearNOUN", .meaning = "player wears the NOUN"},
    {.name = "DropNOUN", .meaning = "player drops the NOUN"},
    {.name = "RemoveNOUN", .meaning = "player takes off the NOUN"},
    {.name = "DropEverything", .meaning = "player drops everything carried"},
    {.name = "RemoveEverything", .meaning = "player takes off everything worn (AGiliTy drops it in the room)"},
    {.name = "KillPlayer", .meaning = "player dies at the end of the turn"},
    {.name = "AddToGroup", .arguments = {Creature}, .meaning = "the creature joins the player's group and follows the player"},
    {.name = "RemoveFromGroup", .arguments = {Creature}, .meaning = "the creature leaves the player's group"},
    {.name = "MoveTheGroup", .arguments = {Location}, .meaning = "every member of the player's group goes to LOC"},
};

// Where a row takes two arguments their order carries the meaning: SendToItem moves its first
// object to where the second is, and RelocateAll empties its first location into the second. None
// of these pairs is a range, so no row sets the range flag and SwapLocations 210 205 is as good as
// 205 210. A row with two arguments, such as SendToRoom, takes three cells of a command, one
// without arguments, such as DestroyNOUN, takes one.
constexpr Token kItemActions[] = {
    {.name = "SendToVariableRoom", .arguments = {Object, VariableLocation}, .meaning = "OBJ goes to the location held in VAR"},
    {.name = "PutInCurrentRoom", .arguments = {Object}, .meaning = "OBJ is put in the current room"},
    {.name = "SendToRoom", .arguments = {Object, Location}, .meaning = "OBJ goes to LOC"},
    {.name = "PutNOUNInCurrentRoom", .meaning = "the NOUN is put in the current room"},
    {.name = "SendNOUNToRoom", .arguments = {Location}, .meaning = "the NOUN goes to LOC"},
    {.name = "SendAllToRoom", .arguments = {Location}, .meaning = "everything carried and worn goes to LOC"},
    {.name = "SendTreasuresToRoom", .arguments = {Location, Number}, .meaning = "carried nouns worth > NUM points go to LOC"},
    {.name = "RelocateAll", .arguments = {Location, Location}, .meaning = "every noun at the first LOC moves to the second"},
    {.name = "Destroy", .arguments = {Object}, .meaning = "OBJ is destroyed (location 0)"},
    {.name = "DestroyNOUN", .meaning = "the NOUN is destroyed"},
    {.name = "SwapLocations", .arguments = {Object, Object}, .meaning = "the two objects swap locations"},
    {.name = "SendToItem", .arguments = {Object, Object}, .meaning = "first OBJ goes to where the second is"},
    {.name = "SendNOUNtoItem", .arguments = {Object}, .meaning = "the NOUN goes to where OBJ is"},
    {.name = "ShowContents", .arguments = {RoomObjectPlayerOrWorn}, .meaning = "list what is inside / carried by the thing (1 = player, 1000 = worn)"},
    {.name = "OpenIt", .arguments = {Noun}, .meaning = "open NOUN#"},
    {.name = "CloseIt", .arguments = {Noun}, .meaning = "close NOUN#"},
    {.name = "LockIt", .arguments = {Noun}, .meaning = "lock NOUN#"},
    {.name = "UnlockIt", .arguments = {Noun}, .meaning = "unlock NOUN#"},
    {.name = "OpenNOUN", .meaning = "open the NOUN"},
    {.name = "CloseNOUN", .meaning = "close the NOUN"},
    {.name = "LockNOUN", .meaning = "lock the NOUN"},
    {.name = "UnlockNOUN", .meaning = "unlock the NOUN"},
    {.name = "DescribeThing", .arguments = {RoomOrObject}, .meaning = "print the description of ROOM/OBJ"},
};

// Two Number arguments do not make a range by themselves: GetNumberInput sets the range flag,
// while Tone takes a frequency and a duration, so Tone 440 100 draws no error. RedirectTo is the
// one token whose argument is text; it still counts as a single argument, so the token takes two
// cells however long the text is. The rows with the stops flag end the command, so a token written
// after one of them would not run.
constexpr Token kMiscellaneousActions[] = {
    {.name = "PrintVariableMessage", .arguments = {VariableMessage}, .meaning = "print the message whose number is in VAR"},
    {.name = "RedirectTo", .arguments = {CommandText}, .meaning = "rest of the line is a new command header; metacommands rerun as if the player typed it", .stops = true},
    {.name = "RandomMessage", .arguments = {Message, Message}, .meaning = "print a random message in the range", .range = true},
    {.name = "ShowScore", .meaning = "show the score"},
    {.name = "PlusScore", .arguments = {Number}, .meaning = "add NUM to the score"},
    {.name = "MinusScore", .arguments = {Number}, .meaning = "subtract NUM from the score"},
    {.name = "ShowInventory", .meaning = "show the inventory"},
    {.name = "WaitForReturn", .meaning = "wait for Enter"},
    {.name = "TimePasses", .meaning = "print \"Time passes...\""},
    {.name = "Delay", .arguments = {Number}, .meaning = "pause NUM seconds"},
    {.name = "ClearScreen", .meaning = "clear the screen"},
    {.name = "LookAtRoom", .meaning = "print the current room's description"},
    {.name = "PrintMessage", .arguments = {Message}, .meaning = "print message MSG"},
    {.name = "BlankLine", .meaning = "print an empty line"},
    {.name = "Tone", .arguments = {Number, Number}, .meaning = "beep: frequency, duration"},
    {.name = "GetNumberInput", .arguments = {Number, Number}, .meaning = "ask for a number in the range (tested by NumberEquals...)", .range = true},
    {.name = "AskQuestion", .arguments = {Question}, .meaning = "ask question QST (tested by AnswerIsCorrect)"},
    {.name = "ChangePassageway", .arguments = {Direction, Exit}, .meaning = "set the current room's exit DIR to EXIT (0 closes it); the reverse exit is set too"},
    {.name = "WinGame", .meaning = "player wins (game ends at end of turn)", .stops = true},
    {.name = "EndGame", .meaning = "game ends (turn ends)", .stops = true},
    {.name = "QuitThisCMD", .meaning = "stop this COMMAND; go on to the next matching one", .stops = true},
    {.name = "QuitAllCMDs", .meaning = "stop running the remaining COMMANDs; the built-in verb still runs", .stops = true},
};

// This category mixes both sorts of token: the first ten rows are conditions and the rest, from
// MakeVarRoomNum on, are actions. Code that must tell them apart has to look at the condition flag
// and not at the category; FlagON tests a flag, for example, while TurnFlagOn changes it. A Number
// argument cannot be negative, so lowering a variable by 5 is written as SubtractFromVariable with
// 5 and not as AddToVariable with -5.
constexpr Token kFlagAndCounterControl[] = {
    {.name = "FlagON", .arguments = {Flag}, .meaning = "flag is on", .condition = true},
    {.name = "FlagOFF", .arguments = {Flag}, .meaning = "flag is off", .condition = true},
    {.name = "CounterEquals", .arguments = {Counter, Number}, .meaning = "counter = NUM (an off counter counts as 0)", .condition = true},
    {.name = "CounterGT", .arguments = {Counter, Number}, .meaning = "counter > NUM", .condition = true},
    {.name = "CounterLT", .arguments = {Counter, Number}, .meaning = "counter < NUM", .condition = true},
    {.name = "VariableEquals", .arguments = {Variable, Number}, .meaning = "variable = NUM", .condition = true},
    {.name = "VariableGT", .arguments = {Variable, Number}, .meaning = "variable > NUM", .condition = true},
    {.name = "VariableLT", .arguments = {Variable, Number}, .meaning = "variable < NUM", .condition = true},
    {.name = "CompareVariables", .arguments = {Variable, Variable}, .meaning = "first variable < second variable", .condition = true},
    {.name = "VariableChance", .arguments = {Variable, Number}, .meaning = "variable < a random number 1..NUM", .condition = true},
    {.name = "MakeVarRoomNum", .arguments = {Variable}, .meaning = "VAR := current room number"},
    {.name = "MakeVarNounNum", .arguments = {Variable}, .meaning = "VAR := the NOUN's object number"},
    {.name = "MakeVarObjectNum", .arguments = {Variable}, .meaning = "VAR := the OBJECT's object number"},
    {.name = "TurnFlagOn", .arguments = {Flag}, .meaning = "turn flag on"},
    {.name = "TurnFlagOff", .arguments = {Flag}, .meaning = "turn flag off"},
    {.name = "ToggleFlag", .arguments = {Flag}, .meaning = "toggle flag"},
    {.name = "TurnCounterOn", .arguments = {Counter}, .meaning = "start counter at 1; it then rises by 1 each turn"},
    {.name = "TurnCounterOff", .arguments = {Counter}, .meaning = "stop counter (value -1, tests as 0)"},
    {.name = "SetVariableTo", .arguments = {Variable, Number}, .meaning = "VAR := NUM"},
    {.name = "AddToVariable", .arguments = {Variable, Number}, .meaning = "VAR += NUM"},
    {.name = "SubtractFromVariable", .arguments = {Variable, Number}, .meaning = "VAR -= NUM"},
    {.name = "AddVariables", .arguments = {Variable, Variable}, .meaning = "first VAR += second VAR"},
    {.name = "SubtractVariables", .arguments = {Variable, Variable}, .meaning = "first VAR -= second VAR"},
    {.name = "RandomVariable", .arguments = {Variable, Number}, .meaning = "VAR := random 0..NUM"},
    {.name = "NounToVariable", .arguments = {Variable}, .meaning = "VAR := the number the player typed as NOUN"},
    {.name = "ObjectToVariable", .arguments = {Variable}, .meaning = "VAR := the number typed as OBJECT"},
};
// clang-format on

constexpr Category kCategories[] = {
    {.key = 'n', .title = "Noun Conditions", .tokens = kNounConditions},
    {.key = 'p', .title = "Player Actions.", .tokens = kPlayerActions},
    {.key = 'i', .title = "Item/noun Actions.", .tokens = kItemActions},
    {.key = 'm', .title = "Miscellaneous Action Tokens.", .tokens = kMiscellaneousActions},
    {.key = 'f', .title = "Flag & Counter Control.", .tokens = kFlagAndCounterControl},
};

// A number too large for any range; longer runs of digits are held at it.
constexpr long kHuge = 1'000'000'000;

}  // namespace

// Counts the slots that hold a real kind; nothing stores the number separately, so a row cannot
// disagree with its own argument list. The size of the token in a command follows from this count.
int Token::argumentCount() const {
    int count = 0;
    // The array has two slots in every token, and the ones a row leaves out are zero, which is
    // None. AtLocation lists only Room, so its slots are Room and None and the count is 1; GetNOUN
    // lists nothing and gives 0.
    for (const auto kind : arguments) {
        // None may stand only after the real kinds. A None in the first slot with a kind in the
        // second would count 1, and argumentNames would then read the first slot and miss the real
        // argument.
        if (kind != ArgumentKind::None) ++count;
    }
    return count;
}

// Takes the first argumentCount() slots in order and joins the names of their kinds. IsLocated has
// Object and Location, which gives "OBJ LOC"; for a token without arguments the loop does not run
// and the result is empty.
std::string argumentNames(const Token& token) {
    std::string names;
    for (int i = 0; i < token.argumentCount(); ++i) {
        // The space goes in front of each name but the first, so the text neither begins nor ends
        // with one.
        if (i > 0) names += ' ';
        names += argumentKind(token.arguments[static_cast<std::size_t>(i)]).name;
    }
    return names;
}

// Gives a view of the constant table, not a copy, so the caller may keep the span and addresses of
// its elements for as long as the program runs.
std::span<const Category> categories() {
    return kCategories;
}

// Compares the key exactly, without folding case: 'n' finds the noun conditions and 'N' finds
// nothing. Any other key gives nullptr, so the caller must test the result before using it. The
// keys in the table have to differ, since the first match wins.
const Category* categoryForKey(std::uint8_t key) {
    for (const auto& category : kCategories) {
        // The key from the table is a char, which may be signed, so it is brought to the unsigned
        // type of the argument before the two are compared. The loop variable is a reference,
        // which makes the returned address that of the table row; the address of a copy would be
        // dead on return.
        if (static_cast<std::uint8_t>(category.key) == key) return &category;
    }
    return nullptr;
}

// Uses the number of the kind directly as the index, with no search and no bounds check, so the
// argument must be one of the named kinds. None is allowed too: its row has empty texts and no
// ranges.
const ArgumentKindInfo& argumentKind(ArgumentKind kind) {
    return kArgumentKinds[static_cast<std::size_t>(kind)];
}

// Looks in all categories at once, so the caller need not know which one a token belongs to. For
// the same reason a name must be unique across the five tables, also when only its case differs.
const Token* findToken(std::string_view name) {
    // Built at the first call and kept for later ones; the language guarantees that this happens
    // once even if several threads arrive together. Filling it inside a lambda lets the finished
    // index be const.
    static const NameIndex<Token> index = [] {
        NameIndex<Token> byName;
        for (const auto& category : kCategories) {
            // The loop binds references, so what is handed to the index is the row in the constant
            // table and not a temporary copy. A new row in any table that a category lists becomes
            // findable without a change here.
            for (const auto& token : category.tokens) byName.add(token.name, token);
        }
        return byName;
    }();
    return index.find(name);
}

// The whole text has to be the number: blanks, a plus sign or a decimal point make it no number at
// all. This is stricter than readNumberRun, which skips ahead to the first digit and reads "1.5"
// as 1; here "1.5" gives nothing, so the author is told of the mistake instead of getting another
// number.
std::optional<long> wholeNumber(std::string_view text) {
    // The minus is read here although no kind takes a negative number. It lets "-5" count as a
    // whole number, so checkArgument answers OutOfRange for it and not NotWholeNumber.
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    // Tested after the minus is removed, so that a lone "-" is refused along with the empty text.
    // Without this line both would pass the loop untouched and come out as 0.
    if (text.empty()) return std::nullopt;
    long value = 0;
    for (const char c : text) {
        // One wrong character refuses the whole text, even after good digits: "20x" gives nothing,
        // not 20.
        if (c < '0' || c > '9') return std::nullopt;
        // Each digit moves the earlier ones up one place: "250" goes through 2 and 25 to 250. A
        // value above a billion is held there, so 1500000000 becomes 1000000000; that is still far
        // above the end of any range, so the answer to a range test stays the same. Leading zeros
        // add nothing, and "007" is 7.
        value = std::min(value * 10 + (c - '0'), kHuge);
    }
    // The sign is applied after the digits are done, so the limit of a billion holds equally on
    // both sides of zero.
    return negative ? -value : value;
}

// The tests run from general to specific, and the first that fails names the result: for a room,
// the empty answer is Empty, "hall" is NotWholeNumber, "200" is OutOfRange and "199" is Taken. It
// judges one argument alone; how two ends of a range relate is left to checkRange.
ArgumentCheck checkArgument(ArgumentKind kind, std::string_view answer) {
    // Stands before the test for text, because a text argument must not be empty either.
    if (answer.empty()) return ArgumentCheck::Empty;
    const auto& info = argumentKind(kind);
    // Text is taken as it stands, without a look at its words. It must leave here: its kind has no
    // ranges, so a number typed as text would otherwise end as OutOfRange, and a word as
    // NotWholeNumber.
    if (info.accepts == Accepts::Text) return ArgumentCheck::Taken;
    const auto value = wholeNumber(answer);
    if (!value) return ArgumentCheck::NotWholeNumber;
    // Goes by rangeCount and not by the size of the array, which has two slots for every kind. The
    // unused slot of a kind with one range is no range of its own and must not be tested.
    for (int i = 0; i < info.rangeCount; ++i) {
        const auto range = info.ranges[static_cast<std::size_t>(i)];
        // Both ends belong to the range, and one matching range is enough. A location may lie in 0
        // to 399 or be exactly 1000: 1000 misses the first range and is taken by the second, while
        // 400 and 999 miss both. An exit of 1 is refused in the same way, as it falls between 0
        // and 2.
        if (*value >= range.low && *value <= range.high) return ArgumentCheck::Taken;
    }
    // Reached when no range holds the value. A kind without ranges, such as None, ends here for
    // every whole number.
    return ArgumentCheck::OutOfRange;
}

// Compares the two ends with each other only. Whether each is a valid number for its kind is a
// matter for checkArgument, so RandomMessage 300 400 passes here although neither is a message
// number.
Verdict checkRange(const Token& token, std::string_view first, std::string_view second) {
    const auto low = wholeNumber(first);
    const auto high = wholeNumber(second);
    // The order of these tests matters: both values must be known to exist before they are
    // compared, since reading an empty optional is undefined. An end that is no whole number gives
    // no error here, because checkArgument already names that mistake. Equal ends pass, as a range
    // of one number.
    if (!token.range || !low || !high || *low <= *high) return {};
    // Quotes the ends as they were typed and not as they were read, so the author can find them in
    // the source. RandomMessage with 20 and 10 ends in "RandomMessage 20 10 runs from high to
    // low", and an end typed as 020 is shown as 020.
    return {.severity = Severity::Error,
            .message = "First argument of range should be smaller than second: " + std::string(token.name) +
                       " " + std::string(first) + " " + std::string(second) + " runs from high to low"};
}

}  // namespace language
