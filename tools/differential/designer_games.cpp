/*
 * Builds one random game as the designer's object files, repeatable from its seed. The numbers and
 * names of rooms, nouns, creatures and messages are drawn into a World first, and then each file
 * is written line by line from it, so that exits, keys, weapons and token arguments can name
 * objects the game really has. Every choice comes from the one Random that World refers to, so
 * adding, removing or reordering a draw changes the games that later seeds and choices give. Odd
 * answers are mixed in at a rate fixed for the whole game.
 */
#include "tools/differential/designer_games.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "language/tokens.hpp"
#include "tools/differential/random.hpp"
#include "tools/differential/words.hpp"

namespace differential {
namespace {

using language::ArgumentKind;

/// Answers that the designer takes as typed where a number is asked, and that the compiler reads in a
/// way of its own (or refuses).
constexpr std::string_view kOddNumbers[] = {"big", "-5",    "1.5", "",   "12 13",
                                            "007", "99999", "abc", "3x", "+4"};
/// What the grid takes for an exit's room (an answer with a digit), beside the rooms of the game.
constexpr std::string_view kOddExits[] = {"0", "-3", "1.5", "12abc", "999", "1000", "40000", "07"};
// gridLines copies this list and strikes out each exit it uses, so an exit gets at most one line
// in a room.
constexpr std::string_view kGridExits[] = {"ENTER",     "EXIT",      "NORTHWEST", "NORTHEAST",
                                           "SOUTHWEST", "SOUTHEAST", "UP",        "DOWN",
                                           "NORTH",     "SOUTH",     "EAST",      "WEST"};
// nounFile goes through these in this order, and the flags it takes appear in the file in the same
// order.
constexpr std::string_view kNounFlags[] = {"CLOSABLE",  "CLOSED",    "LOCKABLE", "LOCKED",   "EDIBLE",
                                           "DRINKABLE", "POISONOUS", "PUSHABLE", "PLAYABLE", "PULLABLE",
                                           "TURNABLE",  "IS_LIGHT",  "ON"};

// One optional text block of a noun's file. The openings end in a space because addBlock joins the
// number directly to them.
struct NounDescription {
    std::string_view question = {};  // the flag that asks for it, for the odds of a y
    std::string_view opening = {};
    std::string_view closing = {};
};
// The table's order is the order of the blocks in the file. The entry with an empty question
// matches no flag, so its block is always drawn at the low odds.
constexpr NounDescription kNounDescriptions[] = {
    {.question = "PLAYABLE", .opening = "PLAY_DESCR ", .closing = "END_PLAY_DESCR"},
    {.question = "", .opening = "TEXT ", .closing = "END_TEXT"},
    {.question = "PUSHABLE", .opening = "PUSH_DESCR ", .closing = "END_PUSH_DESCR"},
    {.question = "PULLABLE", .opening = "PULL_DESCR ", .closing = "END_PULL_DESCR"},
    {.question = "TURNABLE", .opening = "TURN_DESCR ", .closing = "END_TURN_DESCR"},
};

/// A noun or creature as the commands may name it.
struct Thing {
    // Kept as text because it need not be a number: makeDesignerGame may turn a noun's number into
    // "abc". The same text goes into the file's name and into every reference to the object.
    std::string number = {};
    std::string name = {};
    std::string adjective = {};
};

/// What the game's files are drawn from, chosen first so that the files can name each other.
struct World {
    // A reference, so that all helpers advance the same sequence; the generator must outlive the
    // World.
    Random& random;
    // In percent. Zero turns the odd answers off for the whole game.
    int oddPercent = 0;  ///< how often a typed number is one of the odd answers
    std::vector<std::string> rooms = {};
    std::vector<Thing> nouns = {};
    std::vector<Thing> creatures = {};
    std::vector<std::string> messages = {};

    // With oddPercent at 0 this returns before drawing, so such a game spends no random numbers on
    // the question.
    bool odd() { return oddPercent > 0 && random.chance(oddPercent); }
    // The true answer is replaced as a whole, never altered: "12" may become "big" or even an
    // empty answer, which leaves a line such as "SIZE " with nothing after the keyword.
    std::string numberAnswer(std::string_view number) {
        return odd() ? std::string(random.word(kOddNumbers)) : std::string(number);
    }
    // The fallback is a number that no object of the game has to carry; it keeps a reference well
    // formed when the list is empty.
    std::string anyOf(const std::vector<std::string>& numbers, long fallback) {
        return numbers.empty() ? std::to_string(fallback) : numbers[random.below(numbers.size())];
    }
    std::string room() { return anyOf(rooms, 2); }
    // The number is drawn before the question whether it is replaced, so an odd answer still uses
    // up both draws.
    std::string smallNumber(long high) { return numberAnswer(std::to_string(random.between(0, high))); }
    // When no line was drawn, one is added 70 times in 100. Empty text blocks therefore stay
    // possible but are not common.
    std::vector<std::string> textLines() {
        std::vector<std::string> lines = {};
        const long count = random.between(0, 3);
        for (long i = 0; i < count; ++i) lines.emplace_back(random.word(words::kTextLines));
        if (lines.empty() && random.chance(70)) lines.emplace_back(random.word(words::kTextLines));
        return lines;
    }
};

/// Distinct numbers from the range, in no particular order.
std::vector<std::string> numbers(Random& random, long low, long high, long count) {
    // A candidate already chosen is drawn again, so count must not exceed the size of the range or
    // the loop never ends.
    std::vector<long> chosen = {};
    while (static_cast<long>(chosen.size()) < count) {
        // Mostly the next number in sequence, which keeps numbers dense. With low 2 and only 3
        // chosen so far, the sequence offers 2 + 1 = 3 again and again, and it is the random draw
        // from the whole range that gets the loop past the duplicate.
        const long number =
            random.chance(70) ? low + static_cast<long>(chosen.size()) : random.between(low, high);
        if (std::ranges::find(chosen, number) == chosen.end()) chosen.push_back(number);
    }
    std::vector<std::string> texts = {};
    for (const long number : chosen) texts.push_back(std::to_string(number));
    return texts;
}

// Nothing is put between opening and number, so the opening carries its own spacing: "HELP  " and
// "12" give "HELP  12". The blank lines on both sides mean that two blocks in a row stand two
// blank lines apart.
void addBlock(GameFile& file, std::string_view opening, std::string_view number,
              std::vector<std::string> text, std::string_view closing) {
    file.lines.emplace_back();
    file.lines.push_back(std::string(opening) + std::string(number));
    file.lines.insert(file.lines.end(), text.begin(), text.end());
    file.lines.emplace_back(closing);
    file.lines.emplace_back();
}

// When the answer is not odd, one exit in ten is "0" and the others lead to a room of the game.
std::string exitAnswer(World& world) {
    if (world.odd()) return std::string(world.random.word(kOddExits));
    return world.random.chance(90) ? world.room() : "0";
}

// The caller chooses what stands in for a missing noun, "0" or "200" as its line needs. The result
// may be "abc"; callers that need digits pass it through wholeOr.
std::string anyNoun(World& world, std::string_view none) {
    return world.nouns.empty() ? std::string(none)
                               : world.nouns[world.random.below(world.nouns.size())].number;
}

// The special's three lines: its room, then a magic word, or a key noun and a verb. Returns its room.
std::string specialLines(World& world, GameFile& file) {
    Random& random = world.random;
    // The room is returned as written, odd or not, because roomFile repeats it in the heading of
    // the SPECIAL block. It must never be empty, since gridLines takes an empty string to mean
    // that there is no special; kOddExits therefore must hold no empty answer.
    const std::string target = world.odd() ? std::string(random.word(kOddExits)) : world.room();
    file.lines.push_back("SPECIAL " + target);
    if (random.chance(50)) {
        // The magic word form has no key noun but still writes its KEY line, so a special takes
        // three lines either way.
        file.lines.emplace_back("KEY 0");
        file.lines.push_back("ROOM_SYNONYMS MAGIC_WORD " + std::string(random.word(words::kMagicWords)));
    } else {
        file.lines.push_back("KEY " + anyNoun(world, "200"));
        const auto verb =
            random.chance(80) ? random.word(words::kBuiltInVerbs) : random.word(words::kOwnVerbs);
        file.lines.push_back("ROOM_SYNONYMS CHANGE_LOCATION " + std::string(verb));
    }
    return target;
}

/// The grid's lines: each exit and property once, in the order the author presses the keys; after a
/// special only the exits are left. Returns the special's room, empty for none.
std::string gridLines(World& world, GameFile& file) {
    // Each round of the loop is one key press, and a press that is no longer possible writes
    // nothing. A second GAME_WIN, for example, uses up its round, so the number of lines can be
    // smaller than actions.
    Random& random = world.random;
    std::vector<std::string_view> exits(std::begin(kGridExits), std::end(kGridExits));
    std::string special = {};
    // Indexed by action - 1, so actions 1 to 4 use places 0 to 3; the order must match the tests
    // on action below.
    std::array<bool, 4> done{};  // win, end, points, light
    const long actions = random.between(0, 6);
    for (long i = 0; i < actions; ++i) {
        // Once special is set, below(1) can only give 0, the exit action. This is what keeps
        // markers, points, light and a second special from following a special.
        const auto action = random.below(special.empty() ? 6 : 1);
        if (action == 0 && !exits.empty()) {
            const std::size_t which = random.below(exits.size());
            file.lines.push_back(std::string(exits[which]) + " " + exitAnswer(world));
            exits.erase(exits.begin() + static_cast<long>(which));
        } else if (action >= 1 && action <= 4 && !done[action - 1]) {
            done[action - 1] = true;
            constexpr std::string_view kMarkers[] = {"GAME_WIN", "GAME_END"};
            if (action <= 2) file.lines.emplace_back(kMarkers[action - 1]);
            if (action == 3) file.lines.push_back("POINTS " + world.smallNumber(20));
            // The noun is picked first, "0" when there is none, and then may still be replaced by
            // an odd answer.
            if (action == 4) file.lines.push_back("LIGHT " + world.numberAnswer(anyNoun(world, "0")));
        } else if (action == 5) {
            special = specialLines(world, file);
        }
    }
    return special;
}

// The room's fixed part comes first, with the grid between the name and END_ROOM, then the
// description blocks in shuffled order. The special's room has to be known before the blocks are
// chosen.
GameFile roomFile(World& world, const std::string& number) {
    Random& random = world.random;
    GameFile file{.name = number + ".dta"};
    file.lines = {"ROOM " + number, std::string(random.word(words::kRoomNames))};
    const std::string special = gridLines(world, file);
    file.lines.emplace_back("END_ROOM");
    file.lines.emplace_back();
    // The description menu: each block as often as the author takes it, a second time now and then.
    std::vector<int> blocks;
    // The two draws are independent: a block can come twice, but the second draw can also supply
    // the only copy when the first one fails.
    const auto take = [&](int block, int percent, int again) {
        if (random.chance(percent)) blocks.push_back(block);
        if (random.chance(again)) blocks.push_back(block);
    };
    take(0, 90, 1);
    take(1, 25, 1);
    // A SPECIAL block needs the special's room for its heading, so it is offered only when the
    // grid has one.
    if (!special.empty()) take(2, 40, 1);
    // A shuffle from the end: with three blocks, place 2 is swapped with one of 0 to 2, then place
    // 1 with one of 0 to 1. Drawing below i rather than i - 1 lets a block stay where it is.
    for (std::size_t i = blocks.size(); i > 1; --i) std::swap(blocks[i - 1], blocks[random.below(i)]);
    for (const int block : blocks) {
        if (block == 0) addBlock(file, "ROOM_DESCR ", number, world.textLines(), "END_ROOM_DESCR");
        if (block == 1) addBlock(file, "HELP  ", number, world.textLines(), "END_HELP");
        if (block == 2) addBlock(file, "SPECIAL  ", special, world.textLines(), "END_SPECIAL");
        if (random.chance(3)) {  // the grid left again with y: a second END_ROOM
            file.lines.emplace_back("END_ROOM");
            file.lines.emplace_back();
        }
    }
    return file;
}

/// A location: a room, a noun, nowhere, the player or worn; `typed` when the answer is typed freely
/// (a noun's or creature's question) rather than checked (a token's argument).
std::string location(World& world, bool typed) {
    Random& random = world.random;
    // Draws 4 to 7 fall to the room below, and so does 3 when the game has no nouns: a room comes
    // 4 times in 8, or 5 in 8 without nouns. A noun's number is returned as it is and may be
    // "abc", so token arguments filter the result with wholeOr.
    switch (random.below(8)) {
        case 0:
            return "0";
        case 1:
            return "1";
        case 2:
            return "1000";
        case 3:
            if (!world.nouns.empty()) return world.nouns[random.below(world.nouns.size())].number;
            break;
        default:
            break;
    }
    // Only the room answer can turn odd; the fixed numbers and a noun's number above are returned
    // unchanged.
    return typed ? world.numberAnswer(world.room()) : world.room();
}

// The first four lines are always written, even when the adjective or the short description is
// empty, so SIZE is always the fifth line. The flags taken on the way are remembered, because they
// raise the odds of the matching text blocks after END_NOUN.
GameFile nounFile(World& world, const Thing& noun) {
    Random& random = world.random;
    GameFile file{.name = noun.number + ".non"};
    file.lines = {"NOUN " + noun.number, noun.name, noun.adjective,
                  random.chance(90) ? "A " + noun.adjective + " " + noun.name + "." : ""};
    file.lines.push_back("SIZE " + world.smallNumber(30));
    file.lines.push_back("WEIGHT " + world.smallNumber(30));
    file.lines.push_back("LOCATION " + location(world, true));
    if (random.chance(20)) file.lines.emplace_back("UNMOVABLE");
    std::vector<std::string_view> flags = {};
    for (const std::string_view flag : kNounFlags) {
        if (!random.chance(15)) continue;
        flags.push_back(flag);
        file.lines.emplace_back(flag);
        // The key belongs directly under LOCKED, before the next flag. It may name the noun
        // itself, as nothing excludes it from the draw.
        if (flag == "LOCKED") file.lines.push_back("KEY " + world.numberAnswer(anyNoun(world, "0")));
    }
    file.lines.push_back("POINTS " + world.smallNumber(25));
    if (random.chance(10)) file.lines.emplace_back("GAME_WIN");
    if (random.chance(10)) {
        file.lines.emplace_back("CAN_SHOOT");
        file.lines.push_back("NUM_SHOTS " + world.smallNumber(9));
    }
    if (random.chance(15)) file.lines.emplace_back("WEARABLE");
    constexpr std::string_view kPositions[] = {"on the table", "", "under the bed", "here"};
    file.lines.push_back("POSITION " + std::string(random.word(kPositions)));
    constexpr std::string_view kCounts[] = {"SINGULAR", "PLURAL"};
    if (random.chance(80)) file.lines.emplace_back(kCounts[random.below(2)]);
    file.lines.emplace_back("END_NOUN");
    for (const NounDescription& description : kNounDescriptions) {
        // A noun with PUSHABLE gets its PUSH_DESCR block 80 times in 100, one without it 10 times,
        // so a block without its flag and a flag without its block both occur.
        const bool flagged = std::ranges::find(flags, description.question) != flags.end();
        if (random.chance(flagged ? 80 : 10)) {
            addBlock(file, description.opening, noun.number, world.textLines(), description.closing);
        }
    }
    // Written for every noun and always last, though its text may be empty.
    addBlock(file, "NOUN_DESCR ", noun.number, world.textLines(), "END_NOUN_DESCR");
    return file;
}

// Optional lines are drawn independently, except that THRESHOLD comes only with HOSTILE and WEAPON
// only when the game has a noun. The description is written without addBlock because no blank line
// follows its end here.
GameFile creatureFile(World& world, const Thing& creature) {
    Random& random = world.random;
    GameFile file{.name = "c" + creature.number + ".chr"};
    file.lines = {"CREATURE " + creature.number, creature.name, creature.adjective,
                  "A " + creature.adjective + " " + creature.name + "."};
    file.lines.push_back("LOCATION  " + location(world, true));
    if (random.chance(40) && !world.nouns.empty()) {
        file.lines.push_back("WEAPON " + world.numberAnswer(anyNoun(world, "0")));
    }
    if (random.chance(40)) {
        file.lines.emplace_back("HOSTILE");
        file.lines.push_back("THRESHOLD " + world.smallNumber(9));
    }
    if (random.chance(30)) file.lines.push_back("TIME_THRESH " + world.smallNumber(20));
    if (random.chance(30)) file.lines.push_back("POINTS " + world.smallNumber(20));
    if (random.chance(30)) file.lines.emplace_back("GROUPMEMBER");
    constexpr std::string_view kGenders[] = {"MALE", "FEMALE"};
    if (random.chance(70)) file.lines.emplace_back(kGenders[random.below(2)]);
    constexpr std::string_view kOtherNames[] = {"beast monster", "fellow", "thing", ""};
    if (random.chance(30)) file.lines.push_back("CREATURE_SYNONYMS " + std::string(random.word(kOtherNames)));
    file.lines.emplace_back("END_CREATURE");
    file.lines.emplace_back();
    file.lines.push_back("CREATURE_DESCR " + creature.number);
    for (auto& line : world.textLines()) file.lines.push_back(std::move(line));
    file.lines.emplace_back("END_CREATURE_DESCR");
    return file;
}

GameFile messageFile(World& world, const std::string& number) {
    GameFile file{.name = number + ".mes"};
    file.lines = {"MESSAGE " + number};
    // The returned vector lives until the loop ends, so its lines can be moved out instead of
    // copied.
    for (auto& line : world.textLines()) file.lines.push_back(std::move(line));
    file.lines.emplace_back("END_MESSAGE");
    return file;
}

// Needs at least one noun or creature; callers test this first, since with both lists empty there
// is nothing to index.
const Thing& anyThing(World& world) {
    const bool creature = world.nouns.empty() || (!world.creatures.empty() && world.random.chance(30));
    const auto& things = creature ? world.creatures : world.nouns;
    return things[world.random.below(things.size())];
}

// With nothing to name, the phrase is a word that no object backs or nothing at all. An empty
// adjective gives a phrase that starts with a space.
std::string nounPhrase(World& world) {
    Random& random = world.random;
    if (world.nouns.empty() && world.creatures.empty()) return random.chance(50) ? "door" : "";
    const Thing& thing = anyThing(world);
    switch (random.below(8)) {
        case 0:
            return thing.adjective + " " + thing.name;
        case 1:
            return "the " + thing.name;
        case 2:
            return "any";
        case 3:
            return thing.number;
        default:
            return thing.name;
    }
}

/// A command's text as an author types it: a verb, and what the verb acts on.
std::string commandText(World& world) {
    Random& random = world.random;
    if (random.chance(5)) return "ANY";
    // The phrases that follow may be empty, which leaves blanks at the end of the text; the loop
    // before the return removes them, so "verb " becomes "verb".
    std::string text(random.chance(40) ? random.word(words::kOwnVerbs) : random.word(words::kBuiltInVerbs));
    if (random.chance(75)) {
        text += " " + nounPhrase(world);
        if (random.chance(25)) {
            text += " " + std::string(random.word(words::kPrepositions));
            text += " " + nounPhrase(world);
        }
    }
    if (random.chance(5) && !world.creatures.empty()) {
        text = world.creatures[random.below(world.creatures.size())].name + ", " + text;
    }
    while (text.ends_with(' ')) text.pop_back();
    return text;
}

// The token entry takes only whole numbers: an object numbered "abc" is never a token's argument.
std::string wholeOr(const std::string& number, std::string_view otherwise) {
    // The test for emptiness is needed because all_of is true for an empty string. "12" and "007"
    // pass, while "abc", "" and "-5" give the replacement.
    const bool whole =
        !number.empty() && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
    return whole ? number : std::string(otherwise);
}

std::string argument(World& world, ArgumentKind kind) {
    Random& random = world.random;
    // Tests both lists before calling anyThing, which needs one of them filled, and replaces a
    // noun numbered "abc" by "200".
    auto thing = [&]() {
        return world.nouns.empty() && world.creatures.empty() ? "200"
                                                              : wholeOr(anyThing(world).number, "200");
    };
    switch (kind) {
        case ArgumentKind::Room:
            return random.chance(90) ? world.room() : std::to_string(random.between(2, 199));
        case ArgumentKind::Noun:
            return wholeOr(anyNoun(world, "200"), "200");
        case ArgumentKind::Creature:
            // No wholeOr here: creature numbers come straight from numbers() and are never
            // changed, unlike those of nouns.
            return world.creatures.empty() ? "300"
                                           : world.creatures[random.below(world.creatures.size())].number;
        case ArgumentKind::Object:
            return thing();
        case ArgumentKind::Location:
            return wholeOr(location(world, false), "0");
        case ArgumentKind::RoomObjectPlayerOrWorn: {  // everything a location is but nowhere
            // "abc" becomes "1" through wholeOr, and a drawn "0" becomes "1" on the next line, so
            // the result is never "0".
            const std::string place = wholeOr(location(world, false), "1");
            return place == "0" ? "1" : place;
        }
        case ArgumentKind::RoomOrObject:
            return random.chance(50) ? world.room() : thing();
        case ArgumentKind::RoomObjectOrPlayer:
            return random.chance(20) ? "1" : world.room();
        case ArgumentKind::Message:
            return random.chance(90) ? world.anyOf(world.messages, 1)
                                     : std::to_string(random.between(1, 250));
        case ArgumentKind::Question:
            return std::to_string(random.between(1, 25));
        case ArgumentKind::Flag:
            return std::to_string(random.between(1, 255));
        case ArgumentKind::Direction:
            return std::to_string(random.between(1, 12));
        case ArgumentKind::Exit:
            return random.chance(20) ? "0" : world.room();
        case ArgumentKind::Number:
            return random.chance(90) ? std::to_string(random.between(0, 100))
                                     : std::to_string(random.between(0, 32767));
        case ArgumentKind::CommandText:
            return commandText(world);
        case ArgumentKind::None:
            return "";
        default:  // counters and variables
            // The upper bound is drawn first: mostly small numbers, so that different commands
            // often use the same counter or variable.
            return std::to_string(random.between(0, random.chance(80) ? 10 : 50));
    }
}

std::string tokenLine(World& world, const language::Token& token) {
    std::string line(token.name);
    // Room for two answers, so a token must not have more arguments than that. They are collected
    // before the line is built because a range may need swapping: 10 and 9 are compared as numbers
    // and written "9 10". A range's arguments must be of kinds that give digits, as std::stol
    // throws on other text.
    std::array<std::string, 2> answers = {};
    for (int i = 0; i < token.argumentCount(); ++i) {
        answers[static_cast<std::size_t>(i)] = argument(world, token.arguments[static_cast<std::size_t>(i)]);
    }
    // The token entry takes a range only from low to high, as written.
    if (token.range && std::stol(answers[0]) > std::stol(answers[1])) std::swap(answers[0], answers[1]);
    for (int i = 0; i < token.argumentCount(); ++i) line += " " + answers[static_cast<std::size_t>(i)];
    return line;
}

// Draws again until the token is of the wanted sort, so the tables must hold a non-joining token
// of each sort. The category is drawn before the token, so a token's odds depend on the size of
// its category. Joining tokens are passed over, as tokenLines writes OR itself.
const language::Token& anyToken(World& world, bool condition) {
    for (;;) {
        const auto& category = world.random.pick(language::categories());
        const auto& token = world.random.pick(category.tokens);
        if (!token.joins && token.condition == condition) return token;
    }
}

/// The token lines that the category menu lets an author enter: conditions (each perhaps reversed with
/// NOT, two perhaps joined with OR), then actions, nothing after one that stops the command, at most
/// 30 cells with the lines the editor writes itself.
std::vector<std::string> tokenLines(World& world) {
    Random& random = world.random;
    std::vector<std::string> lines = {};
    // Starts with the cells of the lines that commandFile adds itself, so the sum is that of the
    // whole command.
    int cells = language::kFixedCells;
    // OR and NOT cost one cell each and are passed in more. With 27 of 30 cells used, a token of
    // two cells fits with NOT (30) but not with OR and NOT (31).
    const auto fits = [&](const language::Token& token, int more) {
        return cells + token.cells() + more <= language::kCommandCells;
    };
    const long conditions = random.between(0, 3);
    for (long i = 0; i < conditions; ++i) {
        const auto& token = anyToken(world, true);
        const bool orBefore = i > 0 && random.chance(25);
        const bool reversed = random.chance(20);
        // Tested before any line is written, so a token that does not fit leaves no OR without a
        // condition after it.
        if (!fits(token, (orBefore ? 1 : 0) + (reversed ? 1 : 0))) break;
        if (orBefore) lines.emplace_back("OR");
        lines.push_back((reversed ? "NOT " : "") + tokenLine(world, token));
        cells += token.cells() + (orBefore ? 1 : 0) + (reversed ? 1 : 0);
    }
    const long actions = random.between(0, 4);
    for (long i = 0; i < actions; ++i) {
        const auto& token = anyToken(world, false);
        if (!fits(token, 0)) break;
        lines.push_back(tokenLine(world, token));
        cells += token.cells();
        if (token.stops) break;
    }
    return lines;
}

// The closing donewithturn is written even when the last action already stops the command; its
// place is counted in kFixedCells.
GameFile commandFile(World& world, int number) {
    GameFile file{.name = std::to_string(number) + ".cmd"};
    file.lines = {"", "COMMAND " + commandText(world), "Atlocation " + world.numberAnswer(world.room())};
    for (auto& line : tokenLines(world)) file.lines.push_back(std::move(line));
    file.lines.emplace_back("donewithturn");
    file.lines.emplace_back("END_COMMAND");
    return file;
}

GameFile gameInfoFile(World& world) {
    GameFile file{.name = "game.inf"};
    // The order must match kKeywords, which is paired with it by index. Neither room is checked
    // against an odd answer, so a game can start in room "abc".
    const std::string answers[] = {world.numberAnswer(world.room()), world.smallNumber(100),
                                   world.numberAnswer(world.room()), world.smallNumber(5)};
    constexpr std::string_view kKeywords[] = {"STARTING_ROOM ", "MAXIMUM_SCORE ", "RESURRECTION_ROOM ",
                                              "MAX_LIVES "};
    for (std::size_t i = 0; i < std::size(kKeywords); ++i) {
        file.lines.emplace_back();
        file.lines.push_back(std::string(kKeywords[i]) + answers[i]);
    }
    file.lines.emplace_back();
    file.lines.emplace_back();
    return file;
}

GameFile titleFile(Random& random) {
    GameFile file{.name = "game.ttl"};
    const long count = random.between(0, 4);
    for (long i = 0; i < count; ++i) {
        // The first three title lines are favoured, so kTitleLines must have at least three. No
        // lines at all is possible and gives an empty file.
        file.lines.emplace_back(random.chance(70) ? words::kTitleLines[random.below(3)]
                                                  : random.word(words::kTitleLines));
    }
    return file;
}

// Makes one Thing for each number, in the same order. A few get an empty adjective or "none", and
// a few a name of two words, which then appear in their own file and in every command that names
// them.
std::vector<Thing> things(Random& random, std::vector<std::string> numbers,
                          std::span<const std::string_view> names,
                          std::span<const std::string_view> adjectives) {
    std::vector<Thing> made = {};
    for (auto& number : numbers) {
        Thing thing{.number = std::move(number),
                    .name = std::string(random.word(names)),
                    .adjective = std::string(random.word(adjectives))};
        if (random.chance(4)) thing.adjective = random.chance(50) ? "" : "none";
        if (random.chance(3)) thing.name += " " + std::string(random.word(names));
        made.push_back(std::move(thing));
    }
    return made;
}

}  // namespace

// The world must be complete before the first file is written, since any file may refer to any
// object. The game info and title files are sometimes left out, so a game without them has to be
// expected.
Game makeDesignerGame(std::uint64_t seed) {
    Random random(seed * 3 + 1);
    World world{.random = random,
                .oddPercent = random.chance(60) ? 0 : static_cast<int>(random.between(2, 10))};
    world.rooms = numbers(random, 2, 199, random.between(1, 6));
    world.nouns = things(random, numbers(random, 200, 299, random.between(0, 5)), words::kNounNames,
                         words::kAdjectives);
    world.creatures = things(random, numbers(random, 300, 399, random.between(0, 3)), words::kCreatureNames,
                             words::kCreatureAdjectives);
    world.messages = numbers(random, 1, 199, random.between(0, 4));
    // Done before any file is written, so the noun's file name (abc.non), its headings and the
    // references to it all agree.
    if (world.odd() && !world.nouns.empty()) world.nouns.back().number = "abc";

    Game game{.kind = GameKind::Designer, .form = GameForm::ObjectFiles, .seed = seed};
    for (const auto& room : world.rooms) game.files.push_back(roomFile(world, room));
    for (const auto& noun : world.nouns) game.files.push_back(nounFile(world, noun));
    for (const auto& creature : world.creatures) game.files.push_back(creatureFile(world, creature));
    for (const auto& message : world.messages) game.files.push_back(messageFile(world, message));
    const long commands = random.between(0, 5);
    for (long i = 1; i <= commands; ++i) game.files.push_back(commandFile(world, static_cast<int>(i)));
    if (random.chance(95)) game.files.push_back(gameInfoFile(world));
    if (random.chance(90)) game.files.push_back(titleFile(random));
    // An object answered anew: the designer kept what its file held before as NAME.~1~.
    if (random.chance(10)) {
        // A copy, so the current file keeps its own name and lines. The older one differs by one
        // missing line, such as 2.dta.~1~ beside 2.dta; an empty title file has no line to lose
        // and is copied as it is.
        GameFile older = game.files[random.below(game.files.size())];
        older.name += ".~1~";
        if (!older.lines.empty())
            older.lines.erase(older.lines.begin() + static_cast<long>(random.below(older.lines.size())));
        game.files.push_back(std::move(older));
    }
    return game;
}

}  // namespace differential
