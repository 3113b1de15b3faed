/*
 * Turns a game's fragments into a map of rooms, exits and things, and finds notes on how the rooms
 * hang together. Fragments are first indexed by number, then each room's body lines are read into
 * exits, a special and a light need. Rooms that are led to but have no file are added next,
 * because the later walks look targets up with at(), which throws on an absent number. Things,
 * start and title follow. The notes are worked out from the finished map alone, by a breadth-first
 * walk and a set of exit keys.
 */
#include "gather/game_map.hpp"

#include <algorithm>
#include <deque>
#include <set>
#include <tuple>

#include "gather/source_text.hpp"
#include "language/object_numbers.hpp"

namespace gather {
namespace {

// Each opposite is spelled exactly as another entry's keyword, because mapNotes looks the opposite
// up as plain text in the exit keys. Exits keep pointers into this table, so it must stay in
// static storage.
constexpr Direction kDirections[] = {
    {.keyword = "NORTH", .opposite = "SOUTH"},
    {.keyword = "SOUTH", .opposite = "NORTH"},
    {.keyword = "EAST", .opposite = "WEST"},
    {.keyword = "WEST", .opposite = "EAST"},
    {.keyword = "NORTHEAST", .opposite = "SOUTHWEST"},
    {.keyword = "SOUTHWEST", .opposite = "NORTHEAST"},
    {.keyword = "NORTHWEST", .opposite = "SOUTHEAST"},
    {.keyword = "SOUTHEAST", .opposite = "NORTHWEST"},
    {.keyword = "UP", .opposite = "DOWN"},
    {.keyword = "DOWN", .opposite = "UP"},
    {.keyword = "ENTER", .opposite = "EXIT"},
    {.keyword = "EXIT", .opposite = "ENTER"},
};

// As the value of a room's LIGHT line, 1 means any light will do and is not looked up as a noun
// number.
constexpr long kAnyLight = 1;

std::optional<long> numberOf(std::string_view value) {
    return digitsNumber(trimmed(value));
}

// The first line with the keyword wins when a body repeats it. The pointer leads into the
// fragment's own body, so it lasts no longer than that.
const BodyLine* bodyLine(const Fragment& fragment, std::string_view keyword) {
    const auto found = std::ranges::find(fragment.body, keyword, &BodyLine::keyword);
    return found == fragment.body.end() ? nullptr : &*found;
}

// The line of a header after its first, trimmed: a room's name, a noun's or creature's name (1) or
// adjective (2).
std::string headerLine(const Fragment& fragment, std::size_t index) {
    // A file too short to have the line gives an empty string, which callers take as having no
    // name or no adjective.
    return index < fragment.lines.size() ? std::string(trimmed(fragment.lines[index])) : std::string();
}

/// The first file of each room, noun and creature number, and game.inf and game.ttl.
struct Objects {
    std::map<long, const Fragment*> rooms;
    std::map<long, const Fragment*> things;  // nouns and creatures
    const Fragment* gameInfo = nullptr;
    const Fragment* title = nullptr;
};

// Nouns and creatures share one table, so a creature with the number of an earlier noun is left
// out, just as a second noun would be. Later duplicates are dropped because try_emplace keeps what
// is there. The pointers lead into the span, which must outlive the result.
Objects objectsOf(std::span<const Fragment> fragments) {
    Objects objects;
    for (const Fragment& fragment : fragments) {
        switch (fragment.kind) {
            case FragmentKind::GameInfo:
                if (objects.gameInfo == nullptr) objects.gameInfo = &fragment;
                break;
            case FragmentKind::Title:
                if (objects.title == nullptr) objects.title = &fragment;
                break;
            case FragmentKind::Room:
                // A room without a number, or with one outside the room range, gets no entry; this
                // is the same range test that exit and special targets must pass.
                if (fragment.number && language::kRoomNumbers.contains(*fragment.number))
                    objects.rooms.try_emplace(*fragment.number, &fragment);
                break;
            case FragmentKind::Noun:
            case FragmentKind::Creature:
                if (fragment.number) objects.things.try_emplace(*fragment.number, &fragment);
                break;
            default:
                break;
        }
    }
    return objects;
}

std::string thingName(const Fragment& thing) {
    const std::string adjective = headerLine(thing, 2);
    const std::string name = headerLine(thing, 1);
    // An adjective line "brass" and a name line "lamp" give "brass lamp"; without the adjective
    // there is no leading space.
    return adjective.empty() ? name : adjective + " " + name;
}

// A noun by its name line, or by its number when the game has no file for it.
std::string nounName(const Objects& objects, long number) {
    const auto noun = objects.things.find(number);
    const std::string name = noun == objects.things.end() ? std::string() : headerLine(*noun->second, 1);
    // A noun file whose name line is blank falls back too, so number 205 is shown as "noun 205".
    return name.empty() ? "noun " + std::to_string(number) : name;
}

// Gives nothing unless SPECIAL holds a room number. What sets the special off is read from
// ROOM_SYNONYMS, and the plain word "special" stays when that line is absent or its form is not
// one of the two known here.
std::optional<MapSpecial> specialOf(const Fragment& room, const Objects& objects) {
    const BodyLine* special = bodyLine(room, "SPECIAL");
    if (special == nullptr) return std::nullopt;
    const auto target = numberOf(special->value);
    if (!target || !language::kRoomNumbers.contains(*target)) return std::nullopt;
    MapSpecial result{.line = special->line, .target = *target, .opener = "special"};
    const BodyLine* synonyms = bodyLine(room, "ROOM_SYNONYMS");
    if (synonyms == nullptr) return result;
    // The value is itself a keyword line. "MAGIC_WORD xyzzy" gives the opener "xyzzy" in quotes,
    // while "CHANGE_LOCATION pull" with a KEY naming the noun "lever" gives pull lever without
    // quotes.
    const KeywordLine opener = keywordLine(synonyms->value);
    if (sameWord(opener.keyword, "MAGIC_WORD") && !opener.value.empty()) {
        result.opener = "\"" + std::string(opener.value) + "\"";
    } else if (sameWord(opener.keyword, "CHANGE_LOCATION") && !opener.value.empty()) {
        result.opener = std::string(opener.value);
        const BodyLine* key = bodyLine(room, "KEY");
        const std::optional<long> keyNoun = key == nullptr ? std::nullopt : numberOf(key->value);
        // A KEY that is absent, unreadable or 0 names no noun, so the verb stands alone.
        if (keyNoun.value_or(0) != 0) result.opener += " " + nounName(objects, *keyNoun);
    }
    return result;
}

MapRoom roomOf(long number, const Fragment& room, const Objects& objects) {
    MapRoom result{.number = number, .file = room.file, .name = headerLine(room, 1)};
    for (const BodyLine& line : room.body) {
        const Direction* direction = directionOf(line.keyword);
        const auto target = numberOf(line.value);
        // Body lines of all sorts come through this loop, so a line counts as an exit only when
        // its keyword is a direction and its value is a number in the room range.
        if (direction == nullptr || !target || !language::kRoomNumbers.contains(*target))
            continue;  // 0 is no exit
        result.exits.push_back({.line = line.line, .direction = direction, .target = *target});
    }
    result.special = specialOf(room, objects);
    if (const BodyLine* light = bodyLine(room, "LIGHT")) {
        const auto noun = numberOf(light->value);
        if (noun) result.needsLight = *noun == kAnyLight ? "any light" : nounName(objects, *noun);
    }
    return result;
}

// Things come in number order because the table is sorted by number, and so they stand in each
// room's list. Run after addMissingRooms, this also puts things into rooms that have no file but
// are led to.
void placeThings(const Objects& objects, GameMap& map) {
    for (const auto& [number, thing] : objects.things) {
        const BodyLine* location = bodyLine(*thing, "LOCATION");
        const auto room = location == nullptr ? std::nullopt : numberOf(location->value);
        // The contains test must come before the indexing below, which would otherwise create a
        // room for a location that is not on the map.
        if (!room || !map.rooms.contains(*room)) continue;
        map.rooms[*room].things.push_back(
            {.number = number, .name = thingName(*thing), .light = bodyLine(*thing, "IS_LIGHT") != nullptr});
    }
}

// The rooms that exits and specials lead to but that have no file.
void addMissingRooms(GameMap& map) {
    // Targets are gathered first and added afterwards, so that the loop does not walk over entries
    // it has just made. Rooms already on the map are left as they are by try_emplace.
    std::set<long> targets;
    for (const auto& [number, room] : map.rooms) {
        for (const MapExit& exit : room.exits) targets.insert(exit.target);
        if (room.special) targets.insert(room.special->target);
    }
    for (const long target : targets) map.rooms.try_emplace(target, MapRoom{.number = target});
}

std::string firstTitleLine(const Fragment* title) {
    if (title == nullptr) return {};
    const auto line =
        std::ranges::find_if(title->lines, [](std::string_view text) { return !trimmed(text).empty(); });
    return line == title->lines.end() ? std::string() : std::string(trimmed(*line));
}

std::optional<long> startOf(const Fragment* gameInfo, const GameMap& map) {
    if (gameInfo == nullptr) return std::nullopt;
    const BodyLine* start = bodyLine(*gameInfo, "STARTING_ROOM");
    const auto number = start == nullptr ? std::nullopt : numberOf(start->value);
    // An absent number is turned into the end iterator, so the next test covers no number, an
    // unknown room and a room without a file together.
    const auto room = number ? map.rooms.find(*number) : map.rooms.end();
    if (room == map.rooms.end() || room->second.missing()) return std::nullopt;
    return number;
}

/// Every exit of the map as the room it leaves, the room it leads to and its direction.
using ExitKeys = std::set<std::tuple<long, long, std::string_view>>;

ExitKeys exitKeys(const GameMap& map) {
    ExitKeys keys;
    for (const auto& [number, room] : map.rooms) {
        for (const MapExit& exit : room.exits) keys.emplace(number, exit.target, exit.direction->keyword);
    }
    return keys;
}

// Breadth-first walk over exits and specials, with the start itself counted as reached. Rooms
// without a file have no exits here, so the walk ends at them.
std::set<long> reachedFrom(long start, const GameMap& map) {
    std::set<long> reached{start};
    std::deque<long> waiting{start};
    while (!waiting.empty()) {
        const MapRoom& room = map.rooms.at(waiting.front());
        waiting.pop_front();
        std::vector<long> targets;
        for (const MapExit& exit : room.exits) targets.push_back(exit.target);
        if (room.special) targets.push_back(room.special->target);
        for (const long target : targets) {
            // The insertion succeeds only the first time a room is met, so each room is queued
            // once and a loop such as 1 to 2 to 1 comes to an end.
            if (reached.insert(target).second) waiting.push_back(target);
        }
    }
    return reached;
}

Finding note(const MapRoom& room, int line, std::string message) {
    return {.file = room.file, .line = line, .severity = Severity::Note, .message = std::move(message)};
}

}  // namespace

const Direction* directionOf(std::string_view keyword) {
    const auto found = std::ranges::find_if(
        kDirections, [&](const Direction& direction) { return sameWord(direction.keyword, keyword); });
    return found == std::end(kDirections) ? nullptr : &*found;
}

GameMap buildGameMap(std::span<const Fragment> fragments) {
    const Objects objects = objectsOf(fragments);
    GameMap map;
    for (const auto& [number, room] : objects.rooms)
        map.rooms.emplace(number, roomOf(number, *room, objects));
    addMissingRooms(map);
    placeThings(objects, map);
    map.start = startOf(objects.gameInfo, map);
    map.title = firstTitleLine(objects.title);
    return map;
}

// Without a known start the reached set is empty and the reachability note is skipped; otherwise
// it would fall on every room with a file.
std::vector<Finding> mapNotes(const GameMap& map) {
    const std::set<long> reached = map.start ? reachedFrom(*map.start, map) : std::set<long>{};
    const ExitKeys exits = exitKeys(map);
    std::vector<Finding> notes;
    for (const auto& [number, room] : map.rooms) {
        if (room.missing()) continue;
        const std::string name = "room " + std::to_string(number);
        if (map.start && !reached.contains(number)) {
            notes.push_back(note(room, 1,
                                 name + " cannot be reached from the starting room " +
                                     std::to_string(*map.start) + " through exits and specials"));
        }
        for (const MapExit& exit : room.exits) {
            const MapRoom& target = map.rooms.at(exit.target);
            // The way back must use the opposite direction. If NORTH leads from 2 to 5, only SOUTH
            // from 5 to 2 counts; an EAST from 5 to 2 still leaves the NORTH exit noted as
            // one-way.
            const bool leadsBack = exits.contains({exit.target, number, exit.direction->opposite});
            if (target.missing() || exit.target == number || leadsBack) continue;
            const std::string targetName = "room " + std::to_string(exit.target);
            notes.push_back(note(room, exit.line,
                                 std::string(exit.direction->keyword) + " leads to " + targetName + ", but " +
                                     targetName + " has no " + std::string(exit.direction->opposite) +
                                     " back to " + name + ": a one-way exit"));
        }
    }
    return notes;
}

}  // namespace gather
