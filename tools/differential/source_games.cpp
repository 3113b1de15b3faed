/*
 * Turns a seed into a random AGT source game whose statements mostly refer to things the game
 * declares. One random generator feeds every choice, so the order of draws decides what a seed
 * makes, and a draw that is added or moved changes what follows it. A shared record holds the
 * layout habits, the objects and the declared names, while small writers append finished lines to
 * the file being built. Objects and message references are chosen first, because options, exits
 * and commands name them before or after their blocks are written. The preamble then records its
 * defines, verbs, flags and counters as it writes them, so it has to run before the commands that
 * use them.
 */
#include "tools/differential/source_games.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "language/tokens.hpp"
#include "tools/differential/random.hpp"
#include "tools/differential/words.hpp"

namespace differential {
namespace {

using language::ArgumentKind;

// clang-format off
constexpr std::string_view kSourceNames[] = {"MYGAME", "CASTLE", "LAKE", "ADVENT", "CAVE"};
constexpr std::string_view kExits[] = {
    "NORTH", "SOUTH", "EAST", "WEST", "NORTHEAST", "NORTHWEST", "SOUTHEAST", "SOUTHWEST", "UP", "DOWN",
    "ENTER", "EXIT", "N", "S", "E", "W", "NE", "NW", "SE", "SW", "U", "D", "IN", "OUT"};
constexpr std::string_view kRoomMarkers[] = {
    "GAME_END", "NOT_GAME_END", "GAME_WIN", "NOT_GAME_WIN", "KILLPLAYER", "NO_KILLPLAYER", "PLAYER_DEAD",
    "NO_PLAYER_DEAD", "LOCKED_DOOR"};
// Each marker is drawn on its own, so one noun can carry a word and its opposite, such as OPEN and
// CLOSED, or both spellings of the same marker.
constexpr std::string_view kNounMarkers[] = {
    "MOVABLE", "UNMOVABLE", "MOVEABLE", "UNMOVEABLE", "READABLE", "UNREADABLE", "CLOSABLE", "UNCLOSABLE",
    "CLOSEABLE", "UNCLOSEABLE", "OPENABLE", "UNOPENABLE", "OPEN", "CLOSED", "LOCKABLE", "UNLOCKABLE", "LOCKED",
    "UNLOCKED", "EDIBLE", "INEDIBLE", "DRINKABLE", "UNDRINKABLE", "POISONOUS", "NONPOISONOUS", "ON", "OFF",
    "PUSHABLE", "NOT_PUSHABLE", "PULLABLE", "NOT_PULLABLE", "PLAYABLE", "NOT_PLAYABLE", "TURNABLE",
    "NOT_TURNABLE", "IS_LIGHT", "NOT_IS_LIGHT", "GAME_WIN", "NOT_GAME_WIN", "CAN_SHOOT", "NOT_CAN_SHOOT",
    "WEARABLE", "UNWEARABLE", "PLURAL", "SINGULAR", "PROPER", "NOT_PROPER", "GLOBAL", "NOT_GLOBAL"};
constexpr std::string_view kCreatureMarkers[] = {
    "HOSTILE", "FRIENDLY", "GROUPMEMBER", "NOT_GROUPMEMBER", "GLOBAL", "NOT_GLOBAL", "PROPER", "NOT_PROPER",
    "THING", "MALE", "MAN", "FEMALE", "WOMAN"};
constexpr std::string_view kGenders[] = {"THING", "MALE", "MAN", "FEMALE", "WOMAN"};
constexpr std::string_view kNounBlocks[] = {"NOUN_DESCR", "TEXT", "PUSH_DESCR", "PULL_DESCR", "TURN_DESCR", "PLAY_DESCR"};
constexpr std::string_view kCreatureBlocks[] = {"CREATURE_DESCR", "TALK_DESCR", "ASK_DESCR"};
constexpr std::string_view kVersions[] = {"MAGX", "CLASSIC", "GAGS", "MASTERS", "1.83", "classic"};
constexpr std::string_view kFlagOptions[] = {"NO_DEBUG", "FREEZE", "MILITARY_TIME", "INTRO_FIRST", "TITLE_BOX",
                                             "NO_TITLE_BOX", "LONG_STRING"};
constexpr std::string_view kCommentStarts[] = {"!", ";", "*", ">", "  !", "REM"};
// Names may hold a space, as "Your Bed" does. They may also be drawn twice, so objects() adds a
// prefix and an index to keep labels apart.
constexpr std::string_view kLabelNames[] = {"Hall", "Cellar", "Your Bed", "Garden", "Tower", "Vault", "Crypt", "Dock"};
// The words after the first are taken as new verbs by verbSection(), which splits at single
// spaces. Two spaces in a row would give it an empty verb.
constexpr std::string_view kVerbLines[] = {"EXAMINE STUDY", "GET GRAB SNATCH", "LOOK PEER", "ENTER LEAP", "HELP HINT"};
// clang-format on

/// One object of the game: how the source names it (a label or a number) and its words.
struct Object {
    std::string reference = {};  ///< "[Hall]" or "12"
    std::string label = {};      ///< the label's name, empty for a numbered object
    std::string name = {};
    std::string adjective = {};
    std::vector<std::string> synonyms = {};
};

// What the writing functions share: the generator, the layout habits and everything that a later
// line may refer to. The generator is held by reference, so it must outlive the Source, and draws
// made through either name advance the same state.
struct Source {
    Random& random;
    bool labels = false;         ///< objects by [label]
    bool labelMessages = false;  ///< messages by [label]
    bool tabs = false;
    bool comments = false;
    // Never empty once chooseObjects() has run. room() relies on that, as it has no fallback for a
    // game without rooms.
    std::vector<Object> rooms = {};
    std::vector<Object> nouns = {};
    std::vector<Object> creatures = {};
    std::vector<std::string> messages = {};  ///< references
    // Kept with their brackets, unlike the names in defines and roomDefine, which get brackets
    // only where they are used.
    std::vector<std::string> flags = {};     ///< labels of declared flags
    std::vector<std::string> variables = {};
    std::vector<std::string> counters = {};
    std::vector<std::string> numbers = {};  ///< labels that the LABEL statement gives numbers
    std::vector<std::string> verbs = {};    ///< the game's own verb words, declared in its VERB section
    std::vector<std::string> defines = {};  ///< names of defines that hold a text
    std::string roomDefine = {};            ///< a define that names a room, empty for none
    // Stays 0 when messages go by label, which also keeps exitValue() from making an exit number
    // for them.
    int highestMessage = 0;                 ///< of the numbered messages

    bool chance(int percent) { return random.chance(percent); }
    std::string room() { return rooms[random.below(rooms.size())].reference; }
    // Needs at least one noun or creature. With both present, creatures are taken in 30 of 100
    // draws; with only one kind, that kind is always taken.
    const Object& anyThing() {
        const bool creature = nouns.empty() || (!creatures.empty() && chance(30));
        const auto& things = creature ? creatures : nouns;
        return things[random.below(things.size())];
    }
    // "0" stands for no thing at all. No object has that reference, since numbered objects start
    // at 2 or higher and labels are in brackets, so argument() can test for it.
    std::string thing() { return nouns.empty() && creatures.empty() ? "0" : anyThing().reference; }
    std::string noun() { return nouns.empty() ? "0" : nouns[random.below(nouns.size())].reference; }

    /// A keyword line as authors lay it out: indented, with a comment after it now and then.
    std::string keyword(std::string text) {
        if (tabs && chance(40)) text = (chance(50) ? "\t" : "   ") + text;
        if (comments && chance(15)) text += chance(50) ? "   ! a remark" : " ; why";
        // Puts the aside between the keyword and its value: "LOCATION 5" becomes "LOCATION (*
        // aside *) 5". The search starts at the first character that is not blank, so an indent is
        // not taken for the end of the keyword. A line that is one bare word has no such place and
        // stays as it is.
        if (comments && chance(5)) {
            const auto word = text.find_first_not_of(" \t");
            const auto after =
                text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_", word);
            if (after != std::string::npos) text.insert(after, " (* aside *)");
        }
        return text;
    }
    std::string commentLine() {
        const std::string start(random.word(kCommentStarts));
        return start + " " + std::string(random.word(words::kTextLines));
    }
    std::vector<std::string> text() {
        std::vector<std::string> lines = {};
        const long count = random.between(1, 3);
        for (long i = 0; i < count; ++i) {
            std::string line(random.word(words::kTextLines));
            // Defines are recorded in preamble(), so only text drawn after that point can name
            // one.
            if (!defines.empty() && chance(15)) line += " [" + defines[random.below(defines.size())] + "]";
            if (chance(5)) line = "\t" + line;
            // Nothing in the game declares this name, so the text also holds brackets that refer
            // to nothing.
            if (chance(3)) line += " [unknown]";
            lines.push_back(std::move(line));
        }
        return lines;
    }
};

// Appends to a vector it does not own, which must outlive it. Several writers let the same block
// functions fill the main file, an included file or a command file.
struct Writer {
    std::vector<std::string>& lines;
    void add(std::string line) { lines.push_back(std::move(line)); }
    // The text must not be the writer's own vector, since a vector cannot insert a range of
    // itself.
    void block(const std::string& opening, const std::vector<std::string>& text, const std::string& closing) {
        add(opening);
        lines.insert(lines.end(), text.begin(), text.end());
        add(closing);
    }
};

std::string number(Random& random, long low, long high) {
    return std::to_string(random.between(low, high));
}

// An exit's value: a room, nothing, a message written in place, a define, or a message's exit number.
std::string exitValue(Source& source) {
    Random& random = source.random;
    // Six of the ten draws go straight to a room. Cases 2 and 3 also end there when the game has
    // no room define or too few numbered messages, so the function always has a value to give.
    switch (random.below(10)) {
        case 0:
            return "0";
        case 1:
            return "\"You cannot go that way.\"";
        case 2:
            if (!source.roomDefine.empty()) return "[" + source.roomDefine + "]";
            break;
        case 3:
            // The draw runs from 1 to highestMessage - 1, so at least two messages are needed for
            // the range to hold anything. With three messages the value is 1001 or 1002.
            if (!source.labelMessages && source.highestMessage > 1) {
                return std::to_string(1000 + random.between(1, source.highestMessage - 1));
            }
            break;
        default:
            break;
    }
    return source.room();
}

void initial(Source& source, Writer& out) {
    // Gives the three forms of INITIAL: a message's reference, a text in quotes on the same line,
    // or a block with its own end line. Without messages the first form falls through to the
    // second, which is then twice as likely as the block.
    switch (source.random.below(3)) {
        case 0:
            if (!source.messages.empty()) return out.add(source.keyword("INITIAL " + source.messages[0]));
            [[fallthrough]];
        case 1:
            return out.add(source.keyword("INITIAL \"You notice it at once.\""));
        default:
            out.block("INITIAL", source.text(), "END_INITIAL");
    }
}

// Writes the reference and the name, then up to eight properties in random order, then the end
// line. The properties are drawn independently, so a room may repeat one or give the same exit two
// different values.
void roomBlock(Source& source, const Object& room, Writer& out) {
    Random& random = source.random;
    out.add("ROOM " + room.reference);
    out.add(room.name);
    std::vector<std::string_view> exits(std::begin(kExits), std::end(kExits));
    const long count = random.between(0, 8);
    for (long i = 0; i < count; ++i) {
        switch (random.below(12)) {
            case 0:
            case 1:
            case 2:
            case 3: {
                const std::size_t which = random.below(exits.size());
                // One exit in ten is joined to its value by an equals sign, as in "NORTH=5"
                // instead of "NORTH 5".
                const std::string exit = std::string(exits[which]) + (source.chance(10) ? "=" : " ");
                out.add(source.keyword(exit + exitValue(source)));
                break;
            }
            case 4:
                out.add(source.keyword("SPECIAL " + source.room()));
                break;
            case 5: {
                const std::string points = source.chance(50) ? "POINTS " : "SCORE ";
                out.add(source.keyword(points + number(random, 0, 20)));
                break;
            }
            case 6:
                out.add(source.keyword(std::string(random.word(kRoomMarkers))));
                break;
            case 7:
                // noun() gives "0" in a game without nouns, so the line has a value in that case
                // too.
                out.add(source.keyword("LIGHT " + (source.chance(30) ? std::string("1") : source.noun())));
                break;
            case 8: {
                constexpr std::string_view kKeywords[] = {"KEY ", "CLASS ", "FLAGS ", "AUTOEXEC "};
                const std::string_view keyword = random.word(kKeywords);
                std::string value = keyword == "KEY "     ? source.noun()
                                    : keyword == "CLASS " ? source.room()
                                                          : "";
                if (keyword == "FLAGS ") {
                    // The two numbers are drawn in separate statements, which fixes their order.
                    // Within one expression C++ leaves the order of the two calls open, and the
                    // same seed could then give different games under different compilers.
                    value = number(random, 1, 32);
                    value += " " + number(random, 1, 32);
                }
                if (keyword == "AUTOEXEC ") value = std::string(random.word(words::kBuiltInVerbs));
                out.add(source.keyword(std::string(keyword) + value));
                break;
            }
            case 9:
                out.add(source.keyword("ROOM_SYNONYMS MAGIC_WORD " +
                                       std::string(random.word(words::kMagicWords))));
                break;
            case 10:
                initial(source, out);
                break;
            default:
                // These remarks do not depend on source.comments, so a game without comments
                // elsewhere can still have them inside its rooms.
                out.add(source.chance(50) ? "REM " + std::string(random.word(words::kTextLines))
                                          : source.commentLine());
        }
    }
    out.add(source.chance(90) ? "END_ROOM" : "End_Room");
}

// Each synonym brings its own leading space, so an empty list would leave a bare keyword. The
// callers skip the line in that case.
std::string synonymLine(std::string_view keyword, const Object& thing) {
    std::string line(keyword);
    for (const auto& synonym : thing.synonyms) line += " " + synonym;
    return line;
}

// The name, the adjective and the one-line description come first, in fixed places and without a
// keyword. Only the lines after them are optional or random, so nothing may be added between these
// four.
void nounBlock(Source& source, const Object& noun, Writer& out) {
    Random& random = source.random;
    out.add("NOUN " + noun.reference);
    out.add(noun.name);
    out.add(noun.adjective);
    // The adjective "none" keeps its own line above but is left out of the sentence, so a noun
    // named lamp with no adjective reads "A lamp." and not "A none lamp."
    out.add("A " + (noun.adjective == "none" ? std::string() : noun.adjective + " ") + noun.name + ".");
    if (source.chance(85)) {
        // Of the nouns that get a LOCATION, 70 in 100 are in a room, and the rest split evenly
        // between "1" and "0", about 15 each. The other nouns have no such line at all.
        const std::string place = source.chance(70) ? source.room() : source.chance(50) ? "1" : "0";
        out.add(source.keyword("LOCATION " + place));
    }
    if (!noun.synonyms.empty()) out.add(source.keyword(synonymLine("NOUN_SYNONYMS", noun)));
    const long count = random.between(0, 7);
    for (long i = 0; i < count; ++i) {
        switch (random.below(9)) {
            case 0:
                out.add(source.keyword("SIZE " + number(random, 0, 30)));
                break;
            case 1:
                out.add(source.keyword("WEIGHT " + number(random, 0, 30)));
                break;
            case 2:
                out.add(source.keyword("POINTS " + number(random, 0, 25)));
                break;
            case 3:
                out.add(source.keyword("RELATED_NAME " + std::string(random.word(words::kNounNames))));
                break;
            case 4:
                out.add(source.keyword("POSITION on the shelf"));
                break;
            case 5:
                initial(source, out);
                break;
            case 6: {
                constexpr std::string_view kKeywords[] = {"NUM_SHOTS ", "KEY ", "CLASS ", "FLAG "};
                const std::string_view keyword = random.word(kKeywords);
                // KEY and CLASS refer to a noun, by label or number as the game does, while
                // NUM_SHOTS and FLAG take a plain number.
                const std::string value =
                    keyword == "KEY " || keyword == "CLASS " ? source.noun() : number(random, 0, 9);
                out.add(source.keyword(std::string(keyword) + value));
                break;
            }
            default:
                out.add(source.keyword(std::string(random.word(kNounMarkers))));
        }
    }
    out.add("END_NOUN");
}

void creatureBlock(Source& source, const Object& creature, Writer& out) {
    Random& random = source.random;
    out.add("CREATURE " + creature.reference);
    out.add(creature.name);
    out.add(creature.adjective);
    out.add("A " + creature.adjective + " " + creature.name + ".");
    // Unlike a noun, a creature always has a LOCATION line, and it always names a room.
    out.add(source.keyword("LOCATION " + source.room()));
    if (!creature.synonyms.empty()) {
        out.add(
            source.keyword(synonymLine(source.chance(50) ? "CREATURE_SYNONYMS" : "NOUN_SYNONYMS", creature)));
    }
    const long count = random.between(0, 6);
    for (long i = 0; i < count; ++i) {
        // Draws 6 and 7 both reach the default, so about a quarter of the properties are markers.
        switch (random.below(8)) {
            case 0:
                out.add(source.keyword("WEAPON " + source.noun()));
                break;
            case 1: {
                // Both spellings of the keyword are written, each half of the time.
                const std::string threshold = source.chance(50) ? "THRESHOLD " : "THRESHHOLD ";
                out.add(source.keyword(threshold + number(random, 1, 9)));
                break;
            }
            case 2:
                out.add(source.keyword(source.chance(70) ? "TIME_THRESH " + number(random, 1, 20)
                                                         : "CLASS " + source.thing()));
                break;
            case 3:
                out.add(source.keyword("FLAG " + number(random, 1, 32)));
                break;
            case 4:
                out.add(source.keyword("GENDER " + std::string(random.word(kGenders))));
                break;
            case 5:
                initial(source, out);
                break;
            default:
                out.add(source.keyword(std::string(random.word(kCreatureMarkers))));
        }
    }
    out.add("END_CREATURE");
}

// A description block of the object: its text, then an END_ line of its name or END_ alone.
void textBlock(Source& source, Writer& out, std::string_view keyword, const std::string& reference) {
    const std::vector<std::string> text = source.text();
    // One block in five ends with a bare "END_" instead of, for example, "END_ROOM_DESCR".
    const std::string closing = source.chance(80) ? "END_" + std::string(keyword) : std::string("END_");
    out.block(std::string(keyword) + " " + reference, text, closing);
}

// Goes through the objects already chosen and uses their references, so each block belongs to
// something the game declares. Each description is optional, which leaves some objects without any
// text.
void descriptions(Source& source, Writer& out) {
    for (const Object& room : source.rooms) {
        if (source.chance(90)) textBlock(source, out, "ROOM_DESCR", room.reference);
        if (source.chance(20)) textBlock(source, out, "HELP", room.reference);
    }
    for (const Object& noun : source.nouns) {
        for (const std::string_view block : kNounBlocks) {
            // The main description is likely and the other blocks are rare, yet each is drawn
            // separately, so a noun can have PUSH_DESCR without NOUN_DESCR.
            if (source.chance(block == "NOUN_DESCR" ? 85 : 15)) textBlock(source, out, block, noun.reference);
        }
    }
    for (const Object& creature : source.creatures) {
        for (const std::string_view block : kCreatureBlocks) {
            if (source.chance(block == "CREATURE_DESCR" ? 85 : 20))
                textBlock(source, out, block, creature.reference);
        }
    }
    if (source.chance(10)) textBlock(source, out, "SPECIAL", source.room());
    if (source.chance(5)) out.add("");
}

// A noun phrase of a command: an object's name, a synonym, its adjective and name, ANY, ALL, DOOR.
std::string nounPhrase(Source& source) {
    // anyThing() needs something to pick from, so a game without nouns and creatures leaves here
    // with a word that names no object.
    if (source.nouns.empty() && source.creatures.empty()) return source.chance(50) ? "door" : "any";
    const Object& thing = source.anyThing();
    // Cases 0 and 1 break out when the thing has no usable adjective or no synonym. They then end
    // at the plain name, as draws 4 to 8 do.
    switch (source.random.below(9)) {
        case 0:
            if (thing.adjective != "none" && !thing.adjective.empty())
                return thing.adjective + " " + thing.name;
            break;
        case 1:
            if (!thing.synonyms.empty()) return thing.synonyms[source.random.below(thing.synonyms.size())];
            break;
        case 2:
            return "the " + thing.name;
        case 3:
            return source.chance(50) ? "ANY" : "all";
        default:
            break;
    }
    return thing.name;
}

std::string header(Source& source) {
    Random& random = source.random;
    if (random.chance(4)) return "ANY";
    std::string verb = {};
    // Own verbs exist only if the VERB section was written earlier. Without them a built-in verb
    // is used every time.
    if (!source.verbs.empty() && random.chance(40)) {
        verb = source.verbs[random.below(source.verbs.size())];
    } else {
        verb = std::string(random.word(words::kBuiltInVerbs));
    }
    std::string text = verb;
    if (random.chance(80)) text += " " + nounPhrase(source);
    if (random.chance(20)) {
        text += " " + std::string(random.word(words::kPrepositions));
        text += " " + nounPhrase(source);
    }
    // These two lines replace the whole command built so far, and the second can replace the
    // first. The earlier draws are still spent, so the generator moves on in the same way whether
    // or not their text is kept.
    if (random.chance(4)) text = "look at " + nounPhrase(source);
    if (random.chance(3)) text = "pick up " + nounPhrase(source);
    // Comes last so that a creature can be addressed with any of the forms above, giving its name,
    // a comma and then the command. The early return for ANY means that word is never addressed to
    // anyone.
    if (random.chance(5) && !source.creatures.empty()) {
        text = source.creatures[random.below(source.creatures.size())].name + ", " + text;
    }
    return text;
}

// Finds a value that suits the kind of argument a token takes. Where the game has nothing of that
// kind it falls back to a number or to text in place, so the line still has its argument.
std::string argument(Source& source, ArgumentKind kind) {
    Random& random = source.random;
    switch (kind) {
        case ArgumentKind::Room:
            return source.room();
        case ArgumentKind::Noun:
            // With no nouns in the game, a number from this range belongs to no object: room
            // numbers stay far below it and creatures start at 300. The fallback for creatures
            // works in the same way.
            return source.nouns.empty() ? number(random, 200, 299) : source.noun();
        case ArgumentKind::Creature:
            return source.creatures.empty()
                       ? number(random, 300, 399)
                       : source.creatures[random.below(source.creatures.size())].reference;
        case ArgumentKind::Object:
        case ArgumentKind::RoomOrObject:
            // The first call only tests whether there is any noun or creature. The second draws
            // again, so the thing that is written need not be the one that was tested.
            return source.thing() == "0" ? source.room() : source.thing();
        case ArgumentKind::Location:
        case ArgumentKind::RoomObjectOrPlayer:
        case ArgumentKind::RoomObjectPlayerOrWorn:
            return source.chance(20) ? "1" : source.room();
        case ArgumentKind::Message:
            if (source.chance(20)) return "\"Said in place.\"";
            return source.messages.empty() ? "\"Said in place.\""
                                           : source.messages[random.below(source.messages.size())];
        case ArgumentKind::Question:
            return "1";
        case ArgumentKind::Flag:
            // Even when flags are declared, about a third of the arguments are plain numbers, so
            // one game mixes both ways of naming a flag. Counters and variables work alike.
            return source.flags.empty() || source.chance(30)
                       ? number(random, 1, 30)
                       : source.flags[random.below(source.flags.size())];
        case ArgumentKind::Counter:
            return source.counters.empty() || source.chance(30)
                       ? number(random, 0, 9)
                       : source.counters[random.below(source.counters.size())];
        case ArgumentKind::Variable:
        case ArgumentKind::VariableRoom:
        case ArgumentKind::VariableObject:
        case ArgumentKind::VariableLocation:
        case ArgumentKind::VariableMessage:
            return source.variables.empty() || source.chance(30)
                       ? number(random, 0, 9)
                       : source.variables[random.below(source.variables.size())];
        case ArgumentKind::Direction:
            return number(random, 1, 12);
        case ArgumentKind::Exit:
            return source.room();
        case ArgumentKind::Number:
            return source.numbers.empty() || source.chance(70) ? number(random, 0, 100) : source.numbers[0];
        case ArgumentKind::CommandText:
            // header() writes words only and never calls back here, so a command inside a command
            // goes no deeper than this.
            return header(source);
        case ArgumentKind::None:
            break;
    }
    return "";
}

// Draws until a token fits, so the language tables must hold at least one token of the wanted sort
// or the loop would not end. Tokens that join others are passed over, and commandBlock() writes OR
// and NOT itself. The category is picked before the token, so a token's odds depend on how many
// share its category.
const language::Token& anyToken(Source& source, bool condition) {
    for (;;) {
        const auto& category = source.random.pick(language::categories());
        const auto& token = source.random.pick(category.tokens);
        if (token.joins || token.condition != condition || token.range) continue;
        // A message written in place needs its own lines when it is left empty: not among two arguments.
        return token;
    }
}

std::string tokenLine(Source& source, const language::Token& token) {
    std::string line(token.name);
    if (source.chance(20)) {
        // Only the token's name is lowered, as the arguments are added afterwards. The cast to
        // unsigned char is needed because tolower is undefined for negative character values.
        for (char& c : line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (int i = 0; i < token.argumentCount(); ++i) {
        line += " " + argument(source, token.arguments[static_cast<std::size_t>(i)]);
    }
    return line;
}

void commandBlock(Source& source, Writer& out) {
    Random& random = source.random;
    out.add(source.keyword("COMMAND " + header(source)));
    if (random.chance(50)) out.add(source.keyword("AtLocation " + source.room()));
    const long conditions = random.between(0, 3);
    for (long i = 0; i < conditions; ++i) {
        // A declared flag can stand alone as a condition, on a line that has only its bracketed
        // label.
        if (!source.flags.empty() && random.chance(15)) {
            out.add(source.flags[random.below(source.flags.size())]);
            continue;
        }
        const std::string line = tokenLine(source, anyToken(source, true));
        // The first condition drawn here never gets an OR, since none of the drawn conditions
        // stands before it.
        const bool orBefore = i > 0 && random.chance(25);
        const bool reversed = random.chance(20);
        // When a condition is both joined and reversed, half of the time this is written on one
        // line as "OR NOT ..." and otherwise as an OR line followed by a "NOT ..." line. Both ways
        // have to be kept when the draws here are changed.
        if (orBefore && reversed && random.chance(50)) {
            out.add(source.keyword("OR NOT " + line));
            continue;
        }
        if (orBefore) out.add(source.keyword("OR"));
        out.add(source.keyword((reversed ? "NOT " : "") + line));
    }
    const long actions = random.between(1, 4);
    for (long i = 0; i < actions; ++i) {
        if (random.chance(5)) {
            out.block("PrintMessage", source.text(), "END_PRINTMESSAGE");
            continue;
        }
        const auto& token = anyToken(source, false);
        out.add(source.keyword(tokenLine(source, token)));
        // Nothing drawn follows an action that stops, so the list may be shorter than the count.
        // The DoneWithTurn below can still come after it.
        if (token.stops) break;
    }
    if (random.chance(70)) out.add(source.keyword(random.chance(50) ? "DoneWithTurn" : "donewithturn"));
    out.add("END_COMMAND");
}

std::vector<Object> objects(Source& source, long count, long first, std::span<const std::string_view> names,
                            std::span<const std::string_view> adjectives, std::string_view labelPrefix) {
    std::vector<Object> made = {};
    long next = first;
    for (long i = 0; i < count; ++i) {
        Object object;
        // A label is made of the prefix, a name and the index, as in "R Hall0". The index keeps
        // labels apart within one kind, and the prefix keeps rooms, nouns and creatures apart from
        // each other.
        if (source.labels) {
            object.label =
                std::string(labelPrefix) + std::string(source.random.word(kLabelNames)) + std::to_string(i);
            object.reference = "[" + object.label + "]";
        } else {
            object.reference = std::to_string(next);
            // Numbers always rise, so no two objects of one call share one, but some are skipped:
            // from 12, steps of 1 and 4 give 12, 13 and 17.
            next += source.chance(70) ? 1 : source.random.between(2, 5);
        }
        object.name = std::string(source.random.word(names));
        object.adjective = source.chance(10) ? "none" : std::string(source.random.word(adjectives));
        if (source.chance(40)) object.synonyms.emplace_back(source.random.word(names));
        // The synonym comes from the same list as the name and may be the same word. Removing it
        // can leave the list empty, which the callers check before writing a synonym line.
        std::erase(object.synonyms, object.name);
        made.push_back(std::move(object));
    }
    return made;
}

// Each label is stored in the source as well as written out, and argument() reads it from there. A
// declaration that is only written would never be used by a command.
void declarations(Source& source, Writer& out) {
    Random& random = source.random;
    if (random.chance(40)) {
        source.flags = {"[Door Open]", "[Seen Troll]"};
        if (random.chance(50)) {
            out.add("FLAG [Door Open] [Seen Troll]");
        } else {
            out.block("FLAG", {"[Door Open]", "[Seen Troll] \"seen\" \"unseen\""}, "END_FLAG");
        }
    }
    if (random.chance(30)) {
        source.variables = {"[Tries]"};
        out.add("VARIABLE [Tries]");
    }
    if (random.chance(30)) {
        source.counters = {"[Timer]"};
        out.add("COUNTER [Timer]");
    }
    if (random.chance(20)) {
        source.numbers = {"[Five]"};
        out.add("LABEL [Five] number 5");
    }
}

// Options are drawn independently, so one may appear twice with different values. The rooms must
// already be chosen, as several options name one.
void options(Source& source, Writer& out) {
    Random& random = source.random;
    const long count = random.between(0, 5);
    for (long i = 0; i < count; ++i) {
        switch (random.below(9)) {
            case 0:
                out.add(source.keyword("STARTING_ROOM " + source.room()));
                break;
            case 1:
                out.add(source.keyword("RESURRECTION_ROOM " + source.room()));
                break;
            case 2:
                out.add(source.keyword("MAX_LIVES " + number(random, 1, 9)));
                break;
            case 3:
                out.add(source.keyword("MAXIMUM_SCORE " + number(random, 0, 500)));
                break;
            case 4:
                out.add(source.keyword("SCORE_OPTION " + number(random, 0, 8)));
                break;
            case 5:
                out.add(source.keyword("STATUS_OPTION " + number(random, 0, 5)));
                break;
            case 6: {
                constexpr std::string_view kTimes[] = {"STARTING_TIME ", "DELTA_TIME ", "HOURS ", "MINUTES "};
                const std::string_view time = random.word(kTimes);
                // The upper bound depends on the keyword. STARTING_TIME and DELTA_TIME take any
                // number up to 2400, so values such as 1275, with more than 59 minutes, come up
                // too.
                out.add(source.keyword(std::string(time) + number(random, 0,
                                                                  time == "HOURS "     ? 12
                                                                  : time == "MINUTES " ? 59
                                                                                       : 2400)));
                break;
            }
            case 7:
                out.add(source.keyword(source.chance(50)
                                           ? "TREASURE_ROOM " + source.room()
                                           : std::string(source.chance(50) ? "AM_TIME" : "PM_TIME")));
                break;
            default:
                out.add(source.keyword(std::string(random.word(kFlagOptions))));
        }
    }
}

// Returns the section's lines, or none when the game has no such section, and adds its new words
// to source.verbs as it goes. header() can then use those words in commands.
std::vector<std::string> verbSection(Source& source) {
    Random& random = source.random;
    std::vector<std::string> lines = {};
    if (!random.chance(60)) return lines;
    lines.emplace_back(random.chance(80) ? "VERB" : "VERBS");
    if (random.chance(50)) {
        const std::string line(random.word(kVerbLines));
        lines.push_back(line);
        // Takes the words after the first. For "GET GRAB SNATCH" the space at 3 and the next at 8
        // give "grab", then the space at 8 with none after it gives "snatch". GET itself is not
        // recorded as an own verb.
        for (std::size_t at = line.find(' '); at != std::string::npos; at = line.find(' ', at + 1)) {
            const auto end = line.find(' ', at + 1);
            std::string word =
                line.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
            for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            source.verbs.push_back(word);
        }
    }
    const long dummies = random.between(1, 3);
    for (long i = 1; i <= dummies; ++i) {
        // Each round uses its own pair of words: round 1 takes words 0 and 1, round 3 takes 4 and
        // 5. The list therefore needs at least six words, and more if the count of rounds is
        // raised.
        const std::string first(words::kOwnVerbs[static_cast<std::size_t>(2 * i - 2)]);
        const std::string second(words::kOwnVerbs[static_cast<std::size_t>(2 * i - 1)]);
        source.verbs.push_back(first);
        if (random.chance(50)) {
            lines.push_back("DUMMY_VERB" + std::to_string(i) + " " + first + " " + second);
            // The second word is recorded only in this branch, because the other one does not
            // declare it.
            source.verbs.push_back(second);
        } else {
            lines.push_back(first);  // a new word: a dummy verb of its own
        }
    }
    lines.emplace_back("END_VERB");
    return lines;
}

std::vector<std::string> titleLines(Random& random) {
    std::vector<std::string> lines = {};
    const long count = random.between(1, 3);
    // The index is fixed to the first four title lines, so the list must not become shorter than
    // that. A line may be drawn twice.
    for (long i = 0; i < count; ++i) lines.emplace_back(words::kTitleLines[random.below(4)]);
    return lines;
}

// Must run before anything is written, since the options, a define and the exits all name rooms.
void chooseObjects(Source& source) {
    Random& random = source.random;
    const long rooms = random.between(1, 6);
    source.rooms = objects(source, rooms, random.between(2, 20), words::kRoomNames, words::kAdjectives, "R ");
    for (Object& room : source.rooms) room.name = std::string(random.word(words::kRoomNames));
    // The starts keep numbers apart between kinds. Six rooms from 20 with steps of at most 5 end
    // at 45 or lower, and five nouns from 200 end at 220 or lower, below the creatures at 300.
    // More objects or wider steps need these checked again.
    const long nounStart = random.chance(50) ? 200 : 100;
    source.nouns =
        objects(source, random.between(0, 5), nounStart, words::kNounNames, words::kAdjectives, "N ");
    source.creatures =
        objects(source, random.between(0, 3), 300, words::kCreatureNames, words::kCreatureAdjectives, "C ");
    const long messageCount = random.between(0, 4);
    for (long i = 1; i <= messageCount; ++i) {
        source.messages.push_back(source.labelMessages ? "[Message " + std::to_string(i) + "]"
                                                       : std::to_string(i));
    }
    // Only plain numbers can be turned into an exit's message number, so a game with labelled
    // messages records none.
    source.highestMessage = source.labelMessages ? 0 : static_cast<int>(messageCount);
}

// What a source holds before its rooms: VERSION, defines, comments, the VERB section, declarations, the
// options, TITLE, INTRODUCTION, INSTRUCTIONS, a question.
void preamble(Source& source, std::string_view name, Writer& out) {
    Random& random = source.random;
    if (random.chance(40)) out.add("VERSION " + std::string(random.word(kVersions)));
    if (source.comments) out.add("! " + std::string(name) + ", written by hand");
    if (random.chance(40)) {
        // Recorded before any text of the game is drawn, so the introduction and later blocks can
        // already refer to it.
        source.defines.emplace_back("Hint");
        out.add("#define [Hint] a small hint");
    }
    if (random.chance(30)) {
        source.roomDefine = "Far";
        out.add("#define [Far] " + source.room());
    }
    // The block holds a line that looks like the start of a room, with no END_ROOM after it. It
    // shows whether a program really leaves the block out instead of reading statements in it.
    if (random.chance(20)) out.block("#comment", {"ROOM 999", "all of this is left out"}, "#end_comment");
    if (random.chance(10)) out.add("#comment a line left out");
    for (auto& line : verbSection(source)) out.add(std::move(line));
    declarations(source, out);
    options(source, out);
    if (random.chance(40)) out.block("TITLE", titleLines(random), "END_TITLE");
    if (random.chance(30)) {
        const std::string_view opening = random.chance(50) ? "INTRODUCTION" : "INTRO";
        out.block(std::string(opening), source.text(), "END_INTRO");
    }
    if (random.chance(15)) out.block("INSTRUCTIONS", source.text(), "END_INSTRUCTIONS");
    if (random.chance(15)) {
        // argument() always gives 1 for a question, so this is the number commands refer to,
        // whether or not the question was written.
        out.add("QUESTION 1 What is the answer?");
        out.add("ANSWER 1 forty two");
    }
}

std::vector<std::string> standardMessages(Source& source) {
    std::vector<std::string> lines = {"! standard messages"};
    Writer{lines}.block("STANDARD " + number(source.random, 1, 20), source.text(), "END_STANDARD");
    return lines;
}

}  // namespace

Game makeSourceGame(std::uint64_t seed) {
    // Multiplying by an odd number and adding a constant gives each 64-bit seed a different start,
    // even where the product wraps. The game itself keeps the seed as it was passed in.
    Random random(seed * 5 + 2);
    // Initializers in braces are evaluated from left to right, so the four draws have a fixed
    // order. Reordering these fields would change the game that a seed makes.
    Source source{.random = random,
                  .labels = random.chance(40),
                  .labelMessages = random.chance(30),
                  .tabs = random.chance(40),
                  .comments = random.chance(60)};
    Game game{.kind = GameKind::Source,
              .form = random.chance(60) ? GameForm::SingleFile : GameForm::FileSet,
              .seed = seed,
              .name = std::string(random.word(kSourceNames))};
    constexpr std::string_view kEnds[] = {"\r\n", "\n", "\r"};
    // Half of the games end lines with CR LF. The second draw splits the other half, which makes
    // about 40 in 100 LF and 10 in 100 CR. All files of one game share the choice.
    const std::string end(kEnds[random.chance(50) ? 0 : random.chance(80) ? 1 : 2]);
    chooseObjects(source);

    std::vector<std::string> main = {};
    Writer out{main};
    preamble(source, game.name, out);
    // Rooms go first, some of them in a file of their own that the main file includes.
    std::vector<std::string> included = {};
    Writer part{included};
    // 0 means no included file. Otherwise the count runs from 1 to all the rooms: with four rooms
    // and a count of 2, the first two go to the included file and the last two stay in the main
    // one.
    const std::size_t inPart = random.chance(20) ? random.below(source.rooms.size()) + 1 : 0;
    for (std::size_t i = 0; i < source.rooms.size(); ++i) {
        roomBlock(source, source.rooms[i], i < inPart ? part : out);
        if (source.comments && random.chance(20)) out.add(source.commentLine());
        if (random.chance(20)) out.add("");
    }
    if (inPart > 0) out.add("#include part.agt");
    for (const Object& noun : source.nouns) nounBlock(source, noun, out);
    for (const Object& creature : source.creatures) creatureBlock(source, creature, out);
    descriptions(source, out);

    std::vector<std::string> commands = {};
    // Both choices are named vectors, so the writer refers to one of them directly and not to a
    // copy. In a single file the commands thus follow the descriptions in main.
    Writer commandOut{game.form == GameForm::SingleFile ? main : commands};
    const long commandCount = random.between(0, 6);
    for (long i = 0; i < commandCount; ++i) commandBlock(source, commandOut);
    std::vector<std::string> messages = {};
    Writer messageOut{game.form == GameForm::SingleFile ? main : messages};
    for (const std::string& message : source.messages) {
        // Drawn ahead of the call because the order in which a call's arguments are evaluated is
        // not fixed, and the end line needs a draw too.
        const std::vector<std::string> text = source.text();
        messageOut.block("MESSAGE " + message, text, random.chance(80) ? "END_MESSAGE" : "END_MSG");
    }

    // Takes over the lines that callers move in. The writers above still refer to those vectors,
    // so nothing may be written through them after this point.
    const auto add = [&](std::string name, std::vector<std::string> lines) {
        game.files.push_back({.name = std::move(name), .lines = std::move(lines), .end = end});
    };
    if (game.form == GameForm::SingleFile) {
        add(game.name + ".AGT", std::move(main));
    } else {
        // The three files of a set are added even when the game has no commands or messages, in
        // which case the file has no lines. Only the title file is optional.
        add(game.name + ".DAT", std::move(main));
        add(game.name + ".CMD", std::move(commands));
        add(game.name + ".MSG", std::move(messages));
        if (random.chance(80)) add(game.name + ".TTL", titleLines(random));
    }
    if (inPart > 0) add("PART.AGT", std::move(included));
    if (random.chance(30)) {
        // The lines are made before the file's name is drawn, which keeps the order of draws
        // fixed.
        std::vector<std::string> standard = standardMessages(source);
        add(random.chance(50) ? game.name + ".STD" : "AGT.STD", std::move(standard));
    }
    return game;
}

}  // namespace differential
