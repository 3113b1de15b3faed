/*
 * Builds a game from a seed and spoils it in one chosen way, for runs that need faulty input with
 * a known place of damage. makeDamagedGame takes an entry of kDamages, generates a game and calls
 * the entry's function, which draws a spot from the shared Random, edits the lines or the file
 * list in memory and records the place in game.damaged. A function returns false when the game has
 * no fitting place, and the next attempt starts from a newly generated game. Spots point into
 * game.files, so they must be used up before files are added or removed.
 */
#include "tools/differential/damages.hpp"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/differential/designer_games.hpp"
#include "tools/differential/source_games.hpp"

namespace differential {
namespace {

/// A line of a game: its file and its index there.
struct Spot {
    // Points into game.files and owns nothing. Adding or erasing a file can leave it dangling.
    GameFile* file;
    // Counted from 0. atTopLevel also uses lines.size() here, meaning the place after the last
    // line.
    std::size_t line;
};

using LineTest = std::function<bool(const GameFile&, std::size_t)>;

bool objectFile(const GameFile& file) {
    constexpr std::string_view kData[] = {".dta", ".non", ".chr"};
    return std::ranges::any_of(kData, [&](std::string_view end) { return file.name.ends_with(end); });
}

bool designerGame(const Game& game) {
    return game.form == GameForm::ObjectFiles;
}

// Gathers all the lines that pass the test, over all files, and then draws one, so a file with
// many matching lines is drawn from more often than a file with few.
std::optional<Spot> pickLine(Game& game, Random& random, const LineTest& test) {
    std::vector<Spot> spots = {};
    for (GameFile& file : game.files) {
        for (std::size_t i = 0; i < file.lines.size(); ++i) {
            if (test(file, i)) spots.push_back({&file, i});
        }
    }
    // Returns before the draw, so random.below is not asked for a number below 0 and the random
    // sequence does not move on.
    if (spots.empty()) return std::nullopt;
    return spots[random.below(spots.size())];
}

/// A block of the game: its file and where it stands there.
struct BlockSpot {
    GameFile* file;
    Block block;
};

// With closed left at true, a returned block has its closing line in the file. The callers rely on
// that when they erase lines[close], copy up to and including it, or read the line after the
// opening one.
std::optional<BlockSpot> pickBlock(Game& game, Random& random, std::span<const std::string_view> keywords,
                                   bool closed = true) {
    std::vector<BlockSpot> spots = {};
    for (GameFile& file : game.files) {
        for (const Block& block : blocksOf(file)) {
            if (std::ranges::find(keywords, block.keyword) == keywords.end()) continue;
            // A close index at or past the line count means that the block has no closing line
            // that could be indexed.
            if (!closed || block.close < file.lines.size()) spots.push_back({&file, block});
        }
    }
    if (spots.empty()) return std::nullopt;
    return spots[random.below(spots.size())];
}

void mark(Game& game, const GameFile& file, std::size_t line) {
    game.damaged = {.file = file.name, .line = static_cast<int>(line) + 1};
}

// Puts the lines ahead of the line at index at, or after the last line when at equals the line
// count, and marks the first of them. The lines come by value because some callers copy them out
// of this same file, whose vector may reallocate while it grows.
void insert(Game& game, GameFile& file, std::size_t at, std::vector<std::string> lines) {
    file.lines.insert(file.lines.begin() + static_cast<long>(at), lines.begin(), lines.end());
    mark(game, file, at);
}

// Rewrites one drawn line in place and marks it. The line count stays the same, so other indexes
// into the file remain right. On false nothing has been changed, which lets callers chain a second
// way of doing the damage with ||.
bool replace(Game& game, Random& random, const LineTest& test,
             const std::function<std::string(std::string)>& change) {
    const auto spot = pickLine(game, random, test);
    if (!spot) return false;
    std::string& line = spot->file->lines[spot->line];
    line = change(line);
    mark(game, *spot->file, spot->line);
    return true;
}

// A line at the top level: between two blocks of a source, or at the end of a designer's room, noun or
// creature file or of game.inf.
bool atTopLevel(Game& game, Random& random, std::vector<std::string> lines) {
    std::vector<Spot> spots = {};
    for (GameFile& file : game.files) {
        if (designerGame(game)) {
            // The index after the last line, so that insert appends and the new lines fall outside
            // the file's own block.
            if (objectFile(file) || file.name == "game.inf") spots.push_back({&file, file.lines.size()});
            continue;
        }
        // Title files of a source are passed over. In the other files each block offers its
        // opening line as a spot, and the new lines go in ahead of it.
        if (file.name.ends_with(".TTL")) continue;
        for (const Block& block : blocksOf(file)) spots.push_back({&file, block.open});
    }
    if (spots.empty()) return false;
    const Spot spot = spots[random.below(spots.size())];
    insert(game, *spot.file, spot.line, std::move(lines));
    return true;
}

constexpr std::string_view kObjects[] = {"ROOM", "NOUN", "CREATURE"};
constexpr std::string_view kRooms[] = {"ROOM"};
// NOUN has to stay first: sizeWithoutNumber takes first(1) of this array to reach nouns alone.
constexpr std::string_view kThings[] = {"NOUN", "CREATURE"};
constexpr std::string_view kCommands[] = {"COMMAND"};
constexpr std::string_view kTextBlocks[] = {"ROOM_DESCR",     "HELP",       "NOUN_DESCR", "TEXT",
                                            "PUSH_DESCR",     "PULL_DESCR", "TURN_DESCR", "PLAY_DESCR",
                                            "CREATURE_DESCR", "TALK_DESCR", "ASK_DESCR",  "MESSAGE"};

// A keyword line of the game: a line beginning with one of the keywords, outside the texts.
LineTest keywordIs(std::vector<std::string> keywords) {
    // The list is moved into the closure, which therefore stays valid after keywordIs has
    // returned. The word is compared first, so inText is asked only about lines that match; a line
    // of prose that happens to begin with NORTH is turned down there.
    return [keywords = std::move(keywords)](const GameFile& file, std::size_t line) {
        return std::ranges::find(keywords, leadingWord(file.lines[line])) != keywords.end() &&
               !inText(file, line);
    };
}

// Lines inside an object, after its name lines.
bool inObject(Game& game, Random& random, std::span<const std::string_view> kinds,
              std::vector<std::string> lines) {
    const auto spot = pickBlock(game, random, kinds);
    if (!spot) return false;
    // A room has one name line after its opening line, a noun or a creature has three. New lines
    // put among them would be taken for names.
    const std::size_t nameLines = spot->block.keyword == "ROOM" ? 1 : 3;
    // For an opening line at index 10 this gives 12 in a room and 14 in a noun. The minimum keeps
    // the lines inside a block too short to hold all its name lines, by putting them just ahead of
    // the closing line.
    const std::size_t at = std::min(spot->block.open + nameLines + 1, spot->block.close);
    insert(game, *spot->file, at, std::move(lines));
    return true;
}

// Lines in a command, after its header (and the designer's Atlocation line).
bool inCommand(Game& game, Random& random, std::vector<std::string> lines) {
    const auto spot = pickBlock(game, random, kCommands);
    if (!spot) return false;
    std::size_t at = spot->block.open + 1;
    // The comparison with close comes first so that a command with nothing in it does not have its
    // closing line looked at. Stepping over the line keeps it directly below the header.
    if (at < spot->block.close && leadingWord(spot->file->lines[at]) == "ATLOCATION") ++at;
    insert(game, *spot->file, at, std::move(lines));
    return true;
}

// Deletes the closing line of a drawn block, so that the block runs on into whatever follows it in
// the file.
bool removeClosing(Game& game, Random& random, std::span<const std::string_view> kinds) {
    const auto spot = pickBlock(game, random, kinds);
    if (!spot) return false;
    auto& lines = spot->file->lines;
    lines.erase(lines.begin() + static_cast<long>(spot->block.close));
    // The mark goes on the opening line, since the closing one no longer exists. The opening line
    // stands before the erased one, so its index has not shifted.
    mark(game, *spot->file, spot->block.open);
    return true;
}

// The keyword's value replaced: "SIZE 2" becomes "SIZE big".
bool newValue(Game& game, Random& random, std::vector<std::string> keywords, std::string value) {
    // Keeps the indentation and the keyword and drops the rest of the line, an equals sign
    // included. In "  SIZE = 2" the word starts at 2 and ends at 6, so "  SIZE" is kept and "big"
    // gives "  SIZE big". An empty value leaves the bare keyword without a trailing space.
    return replace(game, random, keywordIs(std::move(keywords)), [&](std::string line) {
        const auto start = line.find_first_not_of(" \t");
        const auto end = line.find_first_of(" \t=", start);
        return line.substr(0, end == std::string::npos ? line.size() : end) +
               (value.empty() ? "" : " " + value);
    });
}

// Gives the digits as text, since the result goes straight back into a line. "ROOM 12" yields
// "12"; a line with the keyword but no digit is passed over, and the result is empty when no line
// has one.
std::string firstNumberOf(const Game& game, std::string_view keyword) {
    for (const GameFile& file : game.files) {
        for (const std::string& line : file.lines) {
            if (leadingWord(line) != keyword) continue;
            // Takes the first run of digits wherever it stands in the line. When the run reaches
            // the end of the line the search for its end gives npos, and substr cuts the oversized
            // count to what is left.
            const auto digit = line.find_first_of("0123456789");
            if (digit != std::string::npos)
                return line.substr(digit, line.find_first_not_of("0123456789", digit) - digit);
        }
    }
    return "";
}

// Full words and short forms together, shared by the damages to exits. It is a vector because
// newValue takes its keywords as one; each call hands over a copy.
const std::vector<std::string> kExitWords = {
    "NORTH", "SOUTH", "EAST",  "WEST", "NORTHEAST", "NORTHWEST", "SOUTHEAST", "SOUTHWEST",
    "UP",    "DOWN",  "ENTER", "EXIT", "N",         "S",         "E",         "W",
    "NE",    "NW",    "SE",    "SW",   "U",         "D",         "IN",        "OUT"};

// clang-format off
bool misspeltKeyword(Game& g, Random& r) {
    // Doubles the last letter of the keyword and leaves its value alone. In "NORTH 3" the word
    // ends at 5, so the letter at index 4 is repeated and the line becomes "NORTHH 3".
    return replace(g, r, keywordIs({"NORTH", "SOUTH", "EAST", "WEST", "SIZE", "WEIGHT", "POINTS", "UP", "DOWN"}),
                   [](std::string line) {
                       const auto start = line.find_first_not_of(" \t");
                       const auto end = line.find_first_of(" \t=", start);
                       // Without a value after it the keyword ends with the line, so the line's
                       // length stands in for the missing end.
                       const auto last = (end == std::string::npos ? line.size() : end) - 1;
                       return line.insert(last, 1, line[last]);
                   });
}
bool hostileInRoom(Game& g, Random& r) { return inObject(g, r, kRooms, {"HOSTILE"}); }
bool weightInCreature(Game& g, Random& r) {
    // An array of its own, because kThings would let the line land in a noun as well.
    constexpr std::string_view kCreatures[] = {"CREATURE"};
    return inObject(g, r, kCreatures, {"WEIGHT 5"});
}
bool unknownKeyword(Game& g, Random& r) { return inObject(g, r, kObjects, {"FROBNICATE 5"}); }
bool unknownDirective(Game& g, Random& r) { return atTopLevel(g, r, {"FROBNICATE"}); }
bool strayEnd(Game& g, Random& r) { return atTopLevel(g, r, {"END_ROOM"}); }
bool keywordAtTopLevel(Game& g, Random& r) { return atTopLevel(g, r, {"NORTH 3"}); }
bool unclosedRoom(Game& g, Random& r) { return removeClosing(g, r, kRooms); }
bool unclosedThing(Game& g, Random& r) { return removeClosing(g, r, kThings); }
bool unclosedCommand(Game& g, Random& r) { return removeClosing(g, r, kCommands); }
bool unclosedText(Game& g, Random& r) { return removeClosing(g, r, kTextBlocks); }
bool sizeWithoutNumber(Game& g, Random& r) {
    // An existing SIZE line is changed if there is one; otherwise a new line goes into a noun. The
    // failed first try has edited nothing, so the second starts from an undamaged game.
    return newValue(g, r, {"SIZE"}, "big") || inObject(g, r, std::span(kThings).first(1), {"SIZE big"});
}
bool objectWithoutNumber(Game& g, Random& r) { return newValue(g, r, {"ROOM", "NOUN", "CREATURE"}, ""); }
bool messageWithoutNumber(Game& g, Random& r) { return newValue(g, r, {"MESSAGE"}, ""); }
bool descriptionWithoutNumber(Game& g, Random& r) { return newValue(g, r, {"ROOM_DESCR", "NOUN_DESCR", "CREATURE_DESCR"}, ""); }
bool pointsWithoutNumber(Game& g, Random& r) { return newValue(g, r, {"POINTS"}, ""); }
bool locationNamedInWords(Game& g, Random& r) { return newValue(g, r, {"LOCATION"}, "the hall"); }
bool numberWithSign(Game& g, Random& r) { return newValue(g, r, {"POINTS", "WEIGHT", "SIZE"}, "-5"); }
bool numberWithFraction(Game& g, Random& r) { return newValue(g, r, {"POINTS", "WEIGHT", "SIZE"}, "1.5"); }
// The draw between a missing value and a word in its place is made before the line is picked, and
// is made even if no exit is found.
bool exitWithoutNumber(Game& g, Random& r) { return newValue(g, r, kExitWords, r.chance(50) ? "" : "xyz"); }
bool specialWithoutNumber(Game& g, Random& r) {
    // Falls back to adding a bare SPECIAL to a room when the game has no such line to strip.
    return newValue(g, r, {"SPECIAL"}, "") || inObject(g, r, kRooms, {"SPECIAL"});
}
bool exitOutOfRange(Game& g, Random& r) { return newValue(g, r, kExitWords, "999"); }
bool exit1000(Game& g, Random& r) { return inObject(g, r, kRooms, {"EXIT 1000"}); }
bool numberAbove32767(Game& g, Random& r) { return newValue(g, r, {"ROOM", "NOUN", "CREATURE"}, "40000"); }
bool nounNumberZero(Game& g, Random& r) { return newValue(g, r, {"NOUN"}, "0"); }
bool messageZero(Game& g, Random& r) { return newValue(g, r, {"MESSAGE"}, "0"); }
bool nounBelowRooms(Game& g, Random& r) {
    const std::string room = firstNumberOf(g, "ROOM");
    // With "ROOM 2" as the first numbered room, a noun becomes "NOUN 2". The test for an empty
    // string matters: newValue would take it as a request to remove the noun's number, which is
    // the damage of objectWithoutNumber.
    return !room.empty() && newValue(g, r, {"NOUN"}, room);
}
bool roomsAcross1000(Game& g, Random& r) { return newValue(g, r, {"ROOM"}, "1001"); }
bool nameBeginsWithComment(Game& g, Random& r) {
    const auto spot = pickBlock(g, r, kThings);
    if (!spot) return false;
    // The name is the first line below the opening one. The index is in range because pickBlock
    // offers closed blocks here, which have at least their closing line after the opening.
    std::string& name = spot->file->lines[spot->block.open + 1];
    name = "!" + name;
    mark(g, *spot->file, spot->block.open + 1);
    return true;
}
bool twoWordsInName(Game& g, Random& r) {
    const auto spot = pickBlock(g, r, kThings);
    if (!spot) return false;
    // Changes the name line in place, so the block's indexes hold and the mark can use the same
    // open + 1.
    spot->file->lines[spot->block.open + 1] += " thing";
    mark(g, *spot->file, spot->block.open + 1);
    return true;
}
bool nameBeginsWithEnd(Game& g, Random& r) {
    const auto spot = pickBlock(g, r, kThings);
    if (!spot) return false;
    // The prefix gives the name the look of a closing line: "lamp" becomes "END_lamp".
    spot->file->lines[spot->block.open + 1] = "END_" + spot->file->lines[spot->block.open + 1];
    mark(g, *spot->file, spot->block.open + 1);
    return true;
}
bool controlCharacterInName(Game& g, Random& r) {
    const auto spot = pickBlock(g, r, kObjects);
    if (!spot) return false;
    // The hex escape stops at the bracket, which is not a hex digit. The name thus gains the
    // escape character followed by "[31m", a terminal's colour sequence.
    spot->file->lines[spot->block.open + 1] += "\x1b[31m";
    mark(g, *spot->file, spot->block.open + 1);
    return true;
}
// A line inside a text block, after its opening line.
bool intoText(Game& g, Random& r, std::string line) {
    const auto spot = pickBlock(g, r, kTextBlocks);
    if (!spot) return false;
    // This holds for an empty text too: open + 1 is then the closing line, and the new line goes
    // in ahead of it.
    insert(g, *spot->file, spot->block.open + 1, {std::move(line)});
    return true;
}
bool endLineInText(Game& g, Random& r) { return intoText(g, r, "END_OF_TEXT"); }
bool hashLineInText(Game& g, Random& r) { return intoText(g, r, "# a remark"); }
bool defineInText(Game& g, Random& r) { return intoText(g, r, "#define x 5"); }
// The length is given because the string would otherwise end at the NUL, after six characters.
// Twelve counts the NUL and the five characters behind it, and has to follow any change to the
// text.
bool nulInText(Game& g, Random& r) { return intoText(g, r, std::string("a NUL \0 here", 12)); }
// The CR is stored as part of the line, apart from the file's own line end in file.end.
bool crCrLf(Game& g, Random& r) { return intoText(g, r, "a line that ends CR CR LF\r"); }
bool duplicateDescription(Game& g, Random& r, bool emptyFirst) {
    const auto spot = pickBlock(g, r, kTextBlocks);
    // A drawn text with no lines is refused, since its copy would not differ from the empty block
    // of the other variant. The whole game is given up then, not just this block.
    if (!spot || spot->block.close == spot->block.open + 1) return false;
    auto& lines = spot->file->lines;
    if (emptyFirst) {
        insert(g, *spot->file, spot->block.open, {lines[spot->block.open], lines[spot->block.close]});
    } else {
        // The + 1 takes the closing line along. A block at 10 to 14 gives five lines, which go in
        // at 15, so the full text comes twice in a row and the second one is marked.
        std::vector<std::string> copy(lines.begin() + static_cast<long>(spot->block.open),
                                      lines.begin() + static_cast<long>(spot->block.close) + 1);
        insert(g, *spot->file, spot->block.close + 1, std::move(copy));
    }
    return true;
}
bool duplicateWithText(Game& g, Random& r) { return duplicateDescription(g, r, false); }
bool duplicateEmptyFirst(Game& g, Random& r) { return duplicateDescription(g, r, true); }
bool duplicateObject(Game& g, Random& r) {
    // Any object will do, and its number is copied unchanged, so two blocks of the game claim the
    // same one.
    const auto spot = pickBlock(g, r, kObjects);
    if (!spot) return false;
    const auto& lines = spot->file->lines;
    std::vector<std::string> copy(lines.begin() + static_cast<long>(spot->block.open),
                                  lines.begin() + static_cast<long>(spot->block.close) + 1);
    if (designerGame(g)) {
        // In a designer's game the copy gets a file of its own, with a zero put before the name:
        // "5.dta" gives "05.dta", a different name with the same number. The new entry is complete
        // before push_back runs, so reading the name through spot is still valid there.
        g.files.push_back({.name = "0" + spot->file->name, .lines = std::move(copy)});
        // Names the file through back(), because spot and lines may dangle once the list has
        // grown.
        g.damaged = {.file = g.files.back().name, .line = 1};
    } else {
        insert(g, *spot->file, spot->block.close + 1, std::move(copy));
    }
    return true;
}
bool undefinedLabel(Game& g, Random& r) { return inObject(g, r, kRooms, {"NORTH [Nowhere]"}); }
bool labelOfWrongKind(Game& g, Random& r) {
    // Looks for a room that is defined by a label in brackets, outside the texts. A game that only
    // numbers its rooms gives false.
    const auto spot = pickLine(g, r, [](const GameFile& file, std::size_t line) {
        return leadingWord(file.lines[line]) == "ROOM" && file.lines[line].find('[') != std::string::npos && !inText(file, line);
    });
    if (!spot) return false;
    const std::string& room = spot->file->lines[spot->line];
    // From the bracket on, the room's label is used where a message belongs: "ROOM [Hall]" leads
    // to "PrintMessage [Hall]". The mark goes to this new line in the command; the room itself
    // stays as it was. The text is built before the insertion, which may move the line that room
    // refers to.
    return inCommand(g, r, {"PrintMessage " + room.substr(room.find('['))});
}
bool bareDefine(Game& g, Random& r) { return atTopLevel(g, r, {"#define x 5"}); }
bool hashLineInTitle(Game& g, Random& r) {
    for (GameFile& file : g.files) {
        if (file.name == "game.ttl" || file.name.ends_with(".TTL")) {
            // The + 1 lets the line also land after the last title line, and gives an empty file
            // its one possible place.
            const std::size_t at = r.below(file.lines.size() + 1);
            insert(g, file, at, {r.chance(50) ? "#define x 5" : "# a title line"});
            // Only the first title file found is touched.
            return true;
        }
    }
    // Reached when the game has no separate title file; the title is then looked for as a block in
    // a source.
    const auto spot = pickBlock(g, r, std::array<std::string_view, 1>{"TITLE"});
    if (!spot) return false;
    insert(g, *spot->file, spot->block.open + 1, {"#title"});
    return true;
}
bool headerNamesNoObject(Game& g, Random& r) {
    return replace(g, r, keywordIs({"COMMAND"}), [](const std::string& line) {
        // Seven is the length of COMMAND, so the indentation and the keyword stay and the rest of
        // the header is replaced: "COMMAND get lamp" becomes "COMMAND open frobbox".
        return line.substr(0, line.find("COMMAND") + 7) + " open frobbox";
    });
}
bool adjectiveOfAnother(Game& g, Random& r) {
    return replace(g, r, keywordIs({"COMMAND"}), [](const std::string& line) {
        // Cut in the same way as in headerNamesNoObject, but the new header has an adjective
        // before its noun.
        return line.substr(0, line.find("COMMAND") + 7) + " get brass troll";
    });
}
bool notBeforeAction(Game& g, Random& r) { return inCommand(g, r, {"NOT PrintMessage 1"}); }
bool orAfterOr(Game& g, Random& r) { return inCommand(g, r, {"FlagON 1", "OR", "OR", "FlagON 2"}); }
bool notAtEnd(Game& g, Random& r) {
    const auto spot = pickBlock(g, r, kCommands);
    if (!spot) return false;
    // Inserting at close makes NOT the last line inside the command, with no token after it to
    // apply to.
    insert(g, *spot->file, spot->block.close, {"NOT"});
    return true;
}
bool rangeHighToLow(Game& g, Random& r) { return inCommand(g, r, {"GetNumberInput 9 3"}); }
bool unknownToken(Game& g, Random& r) { return inCommand(g, r, {"FrobnicateIt 3"}); }
// The pair goes in just below the header, so the command's own tokens follow the stop as well.
bool tokenAfterStop(Game& g, Random& r) { return inCommand(g, r, {"QuitThisCMD", "PrintMessage 1"}); }
// The parentheses choose the constructor that takes a count and a value: thirty equal lines,
// placed ahead of those the command already has.
bool tooManyCells(Game& g, Random& r) { return inCommand(g, r, std::vector<std::string>(30, "PlusScore 1")); }
bool redirectUnknownVerb(Game& g, Random& r) { return !designerGame(g) && inCommand(g, r, {"RedirectTo frobnicate lamp"}); }
bool roomSynonymsWithoutVerb(Game& g, Random& r) { return inObject(g, r, kRooms, {"ROOM_SYNONYMS frobble xyzzy"}); }
bool scoreOptionTooBig(Game& g, Random& r) { return atTopLevel(g, r, {"SCORE_OPTION 9"}); }
bool startingRoomNotARoom(Game& g, Random& r) {
    // Without a STARTING_ROOM line to change, one is added at the top level.
    return newValue(g, r, {"STARTING_ROOM"}, "150") || atTopLevel(g, r, {"STARTING_ROOM 150"});
}
bool missingInclude(Game& g, Random& r) { return atTopLevel(g, r, {"#include nothere.agt"}); }
bool commentWithoutEnd(Game& g, Random& r) { return atTopLevel(g, r, {"#comment"}); }
bool unknownCompilerDirective(Game& g, Random& r) { return atTopLevel(g, r, {"#frobnicate"}); }
bool descriptionInsideObject(Game& g, Random& r) {
    return inObject(g, r, kRooms, {"ROOM_DESCR 2", "Some text", "END_ROOM_DESCR"});
}
bool crAloneLineEnds(Game& g, Random& r) {
    GameFile& file = g.files[r.below(g.files.size())];
    // Draws one file and does not look for another: if it already ends its lines with CR, or has
    // none, the damage fails for this game.
    if (file.end == "\r" || file.lines.empty()) return false;
    file.end = "\r";
    // The change concerns every line of the file; its first line stands for them all.
    mark(g, file, 0);
    return true;
}
bool lastLineUnended(Game& g, Random& r) {
    GameFile& file = g.files[r.below(g.files.size())];
    // The test for an empty file also protects the size() - 1 below, which would wrap around at
    // zero. A last line that is already unended would leave nothing to damage.
    if (file.lines.empty() || !file.lastLineEnded) return false;
    file.lastLineEnded = false;
    mark(g, file, file.lines.size() - 1);
    return true;
}
// Designer games only: files of the folder.
bool emptyObjectFile(Game& g, Random&) {
    // A second entry of the same name would make two files of one, so a game that has it is
    // refused.
    if (g.file("299.non") != nullptr) return false;
    g.files.push_back({.name = "299.non"});
    g.damaged = {.file = "299.non", .line = 0};
    return true;
}
bool fileNamedForAnother(Game& g, Random& r) {
    std::vector<GameFile*> rooms = {};
    for (GameFile& file : g.files) {
        if (file.name.ends_with(".dta")) rooms.push_back(&file);
    }
    // Refused as well when the name is taken, since two files could not both bear it.
    if (rooms.empty() || g.file("150.dta") != nullptr) return false;
    GameFile* room = rooms[r.below(rooms.size())];
    // Only the file's name changes. The lines keep their old room number, so name and contents no
    // longer agree.
    room->name = "150.dta";
    // Comes after the renaming, so that the record holds the new name.
    mark(g, *room, 0);
    return true;
}
bool withoutFile(Game& g, std::string_view name) {
    const auto found = std::ranges::find(g.files, name, &GameFile::name);
    if (found == g.files.end()) return false;
    g.files.erase(found);
    g.damaged = {.file = std::string(name), .line = 0};
    return true;
}
bool noGameInf(Game& g, Random&) { return withoutFile(g, "game.inf"); }
bool noTitle(Game& g, Random&) { return withoutFile(g, "game.ttl"); }
bool tooManyDummyVerbs(Game& g, Random&) {
    // Adds 901.cmd to 951.cmd, each with one command for a verb of its own, frob1 to frob51.
    for (int i = 1; i <= 51; ++i) {
        g.files.push_back({.name = std::to_string(900 + i) + ".cmd",
                           .lines = {"", "COMMAND frob" + std::to_string(i), "Atlocation 2", "donewithturn", "END_COMMAND"}});
    }
    g.damaged = {.file = "951.cmd", .line = 2};
    return true;
}
bool labelInDesignerExit(Game& g, Random& r) { return newValue(g, r, kExitWords, "[12]"); }
// Hand-written sources only.
bool mixedLabelsAndNumbers(Game& g, Random& r) {
    // Needs a room with a label in brackets. That whole line gives way to a plain number, while
    // the other definitions keep their labels.
    return replace(g, r, [](const GameFile& file, std::size_t line) {
        return leadingWord(file.lines[line]) == "ROOM" && file.lines[line].find('[') != std::string::npos && !inText(file, line);
    }, [](const std::string&) { return std::string("ROOM 77"); });
}
bool versionNotFirst(Game& g, Random& r) { return atTopLevel(g, r, {"VERSION CLASSIC"}); }
bool invalidVersion(Game& g, Random&) {
    // Goes ahead of everything in the first file, so that the wrong number is the only thing odd
    // about the line and not its place.
    g.files.front().lines.insert(g.files.front().lines.begin(), "VERSION 2.0");
    mark(g, g.files.front(), 0);
    return true;
}
bool duplicateStandard(Game& g, Random& r) {
    const auto spot = pickBlock(g, r, std::array<std::string_view, 1>{"STANDARD"});
    if (!spot) return false;
    const auto& lines = spot->file->lines;
    std::vector<std::string> copy(lines.begin() + static_cast<long>(spot->block.open),
                                  lines.begin() + static_cast<long>(spot->block.close) + 1);
    // The copy follows the original directly, and the mark falls on the opening line of the copy.
    insert(g, *spot->file, spot->block.close + 1, std::move(copy));
    return true;
}
bool includeInsideBlock(Game& g, Random& r) { return inObject(g, r, kRooms, {"#include part.agt"}); }

// The order counts: without a name, makeDamagedGame takes the entry at seed modulo the table's
// length, so seed 0 gives misspelt-keyword and seed 7 unclosed-room. Adding or moving an entry
// changes which seed gives which damage. The names have to be unique, because a search by name
// stops at the first match. base settles which generator makes the game.
constexpr DamageKind kDamages[] = {
    {.name = "misspelt-keyword", .base = DamageBase::Either, .apply = misspeltKeyword},
    {.name = "hostile-in-a-room", .base = DamageBase::Either, .apply = hostileInRoom},
    {.name = "weight-in-a-creature", .base = DamageBase::Either, .apply = weightInCreature},
    {.name = "unknown-keyword", .base = DamageBase::Either, .apply = unknownKeyword},
    {.name = "unknown-directive", .base = DamageBase::Either, .apply = unknownDirective},
    {.name = "stray-end", .base = DamageBase::Either, .apply = strayEnd},
    {.name = "keyword-at-top-level", .base = DamageBase::Either, .apply = keywordAtTopLevel},
    {.name = "unclosed-room", .base = DamageBase::Either, .misread = true, .apply = unclosedRoom},
    {.name = "unclosed-noun-or-creature", .base = DamageBase::Either, .misread = true, .apply = unclosedThing},
    {.name = "unclosed-command", .base = DamageBase::Either, .misread = true, .apply = unclosedCommand},
    {.name = "unclosed-text", .base = DamageBase::Either, .misread = true, .apply = unclosedText},
    {.name = "size-without-number", .base = DamageBase::Either, .apply = sizeWithoutNumber},
    {.name = "object-without-number", .base = DamageBase::Either, .apply = objectWithoutNumber},
    {.name = "message-without-number", .base = DamageBase::Either, .apply = messageWithoutNumber},
    {.name = "description-without-number", .base = DamageBase::Either, .apply = descriptionWithoutNumber},
    {.name = "points-without-number", .base = DamageBase::Either, .apply = pointsWithoutNumber},
    {.name = "location-in-words", .base = DamageBase::Either, .apply = locationNamedInWords},
    {.name = "number-with-a-sign", .base = DamageBase::Either, .apply = numberWithSign},
    {.name = "number-with-a-fraction", .base = DamageBase::Either, .apply = numberWithFraction},
    {.name = "exit-without-number", .base = DamageBase::Either, .misread = true, .apply = exitWithoutNumber},
    {.name = "special-without-number", .base = DamageBase::Either, .misread = true, .apply = specialWithoutNumber},
    {.name = "exit-out-of-range", .base = DamageBase::Either, .apply = exitOutOfRange},
    {.name = "exit-1000", .base = DamageBase::Either, .apply = exit1000},
    {.name = "number-above-32767", .base = DamageBase::Either, .apply = numberAbove32767},
    {.name = "noun-number-0", .base = DamageBase::Either, .apply = nounNumberZero},
    {.name = "message-0", .base = DamageBase::Either, .apply = messageZero},
    {.name = "noun-below-the-rooms", .base = DamageBase::Either, .apply = nounBelowRooms},
    {.name = "rooms-across-1000", .base = DamageBase::Either, .apply = roomsAcross1000},
    {.name = "name-begins-with-a-comment", .base = DamageBase::Either, .misread = true, .apply = nameBeginsWithComment},
    {.name = "two-words-in-a-name", .base = DamageBase::Either, .apply = twoWordsInName},
    {.name = "name-begins-with-end", .base = DamageBase::Either, .apply = nameBeginsWithEnd},
    {.name = "control-character-in-a-name", .base = DamageBase::Either, .apply = controlCharacterInName},
    {.name = "end-line-in-a-text", .base = DamageBase::Either, .apply = endLineInText},
    {.name = "hash-line-in-a-text", .base = DamageBase::Either, .apply = hashLineInText},
    {.name = "define-in-a-text", .base = DamageBase::Either, .apply = defineInText},
    {.name = "nul-in-a-text", .base = DamageBase::Either, .apply = nulInText},
    {.name = "cr-cr-lf", .base = DamageBase::Either, .apply = crCrLf},
    {.name = "duplicate-description-with-text", .base = DamageBase::Either, .apply = duplicateWithText},
    {.name = "duplicate-description-empty-first", .base = DamageBase::Either, .apply = duplicateEmptyFirst},
    {.name = "duplicate-object", .base = DamageBase::Either, .apply = duplicateObject},
    {.name = "undefined-label", .base = DamageBase::Either, .apply = undefinedLabel},
    {.name = "label-of-another-kind", .base = DamageBase::Source, .apply = labelOfWrongKind},
    {.name = "bare-define", .base = DamageBase::Either, .apply = bareDefine},
    {.name = "hash-line-in-a-title", .base = DamageBase::Either, .apply = hashLineInTitle},
    {.name = "header-names-no-object", .base = DamageBase::Either, .apply = headerNamesNoObject},
    {.name = "adjective-of-another-object", .base = DamageBase::Either, .apply = adjectiveOfAnother},
    {.name = "not-before-an-action", .base = DamageBase::Either, .apply = notBeforeAction},
    {.name = "or-after-or", .base = DamageBase::Either, .apply = orAfterOr},
    {.name = "not-at-the-end", .base = DamageBase::Either, .apply = notAtEnd},
    {.name = "range-high-to-low", .base = DamageBase::Either, .apply = rangeHighToLow},
    {.name = "unknown-token", .base = DamageBase::Either, .apply = unknownToken},
    {.name = "token-after-a-stop", .base = DamageBase::Either, .apply = tokenAfterStop},
    {.name = "too-many-cells", .base = DamageBase::Either, .apply = tooManyCells},
    {.name = "redirect-to-an-unknown-verb", .base = DamageBase::Source, .apply = redirectUnknownVerb},
    {.name = "room-synonyms-without-a-verb", .base = DamageBase::Either, .apply = roomSynonymsWithoutVerb},
    {.name = "score-option-too-big", .base = DamageBase::Either, .apply = scoreOptionTooBig},
    {.name = "starting-room-not-a-room", .base = DamageBase::Either, .apply = startingRoomNotARoom},
    {.name = "missing-include", .base = DamageBase::Either, .apply = missingInclude},
    {.name = "comment-without-end", .base = DamageBase::Either, .apply = commentWithoutEnd},
    {.name = "unknown-compiler-directive", .base = DamageBase::Either, .apply = unknownCompilerDirective},
    {.name = "description-inside-an-object", .base = DamageBase::Either, .apply = descriptionInsideObject},
    {.name = "cr-alone-line-ends", .base = DamageBase::Either, .apply = crAloneLineEnds},
    {.name = "last-line-unended", .base = DamageBase::Either, .apply = lastLineUnended},
    {.name = "empty-object-file", .base = DamageBase::Designer, .apply = emptyObjectFile},
    {.name = "file-named-for-another-number", .base = DamageBase::Designer, .apply = fileNamedForAnother},
    {.name = "no-game-inf", .base = DamageBase::Designer, .apply = noGameInf},
    {.name = "no-title", .base = DamageBase::Designer, .apply = noTitle},
    {.name = "too-many-dummy-verbs", .base = DamageBase::Designer, .apply = tooManyDummyVerbs},
    {.name = "label-in-an-exit", .base = DamageBase::Designer, .apply = labelInDesignerExit},
    {.name = "mixed-labels-and-numbers", .base = DamageBase::Source, .apply = mixedLabelsAndNumbers},
    {.name = "version-not-first", .base = DamageBase::Source, .apply = versionNotFirst},
    {.name = "invalid-version", .base = DamageBase::Source, .apply = invalidVersion},
    {.name = "duplicate-standard", .base = DamageBase::Source, .apply = duplicateStandard},
    {.name = "include-inside-a-block", .base = DamageBase::Source, .apply = includeInsideBlock},
};
// clang-format on

}  // namespace

std::span<const DamageKind> damageKinds() {
    // The table is static, so the span stays valid for the whole run.
    return kDamages;
}

// only is either empty or one of the names in kDamages. The same seed and name lead to the same
// draws here.
Game makeDamagedGame(std::uint64_t seed, std::string_view only) {
    Random random(seed * 7 + 3);
    // Seeds that follow each other take the damages in turn, so that a run of as many games has each.
    const DamageKind& damage = only.empty() ? kDamages[seed % std::size(kDamages)]
                                            : *std::ranges::find(kDamages, only, &DamageKind::name);
    // A game that offers no place for the damage gives way to another.
    constexpr std::uint64_t kAttempts = 1000;
    // Random is not seeded again between attempts, so each one goes on with fresh draws as well as
    // with another game.
    for (std::uint64_t attempt = 0; attempt < kAttempts; ++attempt) {
        // A draw is used up only for damages that fit either form; the form may therefore differ
        // from one attempt to the next.
        const bool designer =
            damage.base == DamageBase::Designer || (damage.base == DamageBase::Either && random.chance(50));
        // Seed 2 tries the games 262, 263 and so on, while seed 1 starts at 131 and gets to 262
        // only at attempt 131. Neighbouring seeds thus start from different games.
        Game game = designer ? makeDesignerGame(seed * 131 + attempt) : makeSourceGame(seed * 131 + attempt);
        // The damage is to the game: a numbered copy (NAME.~1~), which gather does not read, is none of it.
        std::vector<GameFile> copies;
        // The copies are taken out before the damage is applied, so that no spot can be drawn in
        // them.
        std::erase_if(game.files, [&](GameFile& file) {
            if (file.name.find(".~") == std::string::npos) return false;
            copies.push_back(std::move(file));
            return true;
        });
        // Whatever the function returns, its pointers into game.files are no longer in use after
        // this line, so the list may grow again below.
        const bool applied = damage.apply(game, random);
        // The copies come back at the end of the list. game.damaged holds a file name and a line
        // number, not a position in the list, so it stays right.
        std::ranges::move(copies, std::back_inserter(game.files));
        if (!applied) continue;
        game.kind = GameKind::Damaged;
        // This is the caller's seed, not the number the game was generated from, so passing it in
        // again with the same name repeats the result.
        game.seed = seed;
        game.damage = std::string(damage.name);
        game.misread = damage.misread;
        return game;
    }
    // Reached when none of the attempts offered a place, for instance when a damage asks for a
    // block that the generated games do not contain.
    throw std::runtime_error("no game of " + std::to_string(kAttempts) + " takes the damage " +
                             std::string(damage.name));
}

}  // namespace differential
