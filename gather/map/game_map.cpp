/*
 * Draws a map from the compiler's model of a game and finds notes on how its rooms hang together.
 * Rooms are made from the model first, then those that are only led to are added, since the later
 * walks look targets up with at(), which throws on an absent number. Things, the start room and
 * the title follow. The notes need nothing but the finished map: a breadth-first walk finds the
 * rooms out of reach, and a set of exit keys shows which exits have a way back.
 */
#include "gather/map/game_map.hpp"

#include <algorithm>
#include <deque>
#include <set>
#include <tuple>

#include "language/words.hpp"

namespace gather {
namespace {

using language::joinedWords;
using language::sameWord;
using language::trimmed;

constexpr int kAnyLight = 1;

// The rooms of the map: the game's, and those the exits lead to that the game lacks.
bool isRoom(const compiler::GameModel& model, int number) {
    return std::ranges::any_of(model.rooms,
                               [&](const compiler::GameModel::Room& room) { return room.number == number; });
}

const compiler::GameModel::Thing* thingNumbered(const compiler::GameModel& model, int number) {
    const auto found = std::ranges::find_if(
        model.things, [&](const compiler::GameModel::Thing& thing) { return thing.number == number; });
    return found == model.things.end() ? nullptr : &*found;
}

// A noun by its name, or by its number when the game has no such noun.
std::string nounName(const compiler::GameModel& model, int number) {
    const compiler::GameModel::Thing* thing = thingNumbered(model, number);
    // A noun without a name is treated like an absent one, giving for example "noun 205".
    return thing == nullptr || thing->name.empty() ? "noun " + std::to_string(number) : thing->name;
}

std::optional<MapSpecial> specialOf(const compiler::GameModel::Room& room, const compiler::GameModel& model,
                                    int target, int line) {
    MapSpecial special{.line = line, .target = target, .opener = "special"};
    // The verb decides how the words are shown: with "magic_word" they are quoted, as something
    // the player says, and with "change_location" they are followed by the key noun, so "pull" and
    // a key named "lever" give pull lever. Without synonyms the opener stays "special".
    if (sameWord(room.synonymVerb, "magic_word") && !room.synonyms.empty()) {
        special.opener =
            "\"" + joinedWords(std::vector<std::string_view>(room.synonyms.begin(), room.synonyms.end())) +
            "\"";
    } else if (sameWord(room.synonymVerb, "change_location") && !room.synonyms.empty()) {
        special.opener =
            joinedWords(std::vector<std::string_view>(room.synonyms.begin(), room.synonyms.end()));
        if (room.key != 0) special.opener += " " + nounName(model, room.key);
    }
    return special;
}

MapRoom roomOf(const compiler::GameModel::Room& room, const compiler::GameModel& model,
               const std::vector<std::string>& files) {
    // The room's place holds an index into `files`, and at() throws if it is out of range.
    MapRoom result{.number = room.number,
                   .file = files.at(static_cast<std::size_t>(room.place.file)),
                   .name = room.name};
    for (const compiler::GameModel::Exit& exit : room.exits) {
        // As written: an exit to a room that the game lacks is drawn to it.
        if (exit.written <= 0 || exit.written >= model.exitMessageBase) continue;  // no exit, or a message
        // The special sits among the room's exits under an index of its own. It is taken out here
        // because it has no direction to look up and is kept apart from the exits.
        if (exit.direction == language::kSpecialExitIndex) {
            result.special = specialOf(room, model, exit.written, exit.place.line);
        } else {
            result.exits.push_back(
                {.line = exit.place.line,
                 .direction = &language::direction(static_cast<language::Direction>(exit.direction)),
                 .target = exit.written});
        }
    }
    if (room.light != 0)
        result.needsLight = room.light == kAnyLight ? "any light" : nounName(model, room.light);
    return result;
}

// Pointers are sorted instead of the model, which stays as it is. Each room then lists its things
// by number, and things with the same number keep the model's order.
void placeThings(const compiler::GameModel& model, GameMap& map) {
    std::vector<const compiler::GameModel::Thing*> things;
    for (const auto& thing : model.things) things.push_back(&thing);
    std::ranges::stable_sort(things, {}, &compiler::GameModel::Thing::number);
    for (const compiler::GameModel::Thing* thing : things) {
        const auto room = map.rooms.find(thing->location);
        // A thing is left out when its location is not on the map, and also when that room is one
        // the game lacks.
        if (room == map.rooms.end() || room->second.missing()) continue;
        const std::string name =
            thing->adjective.empty() ? thing->name : thing->adjective + " " + thing->name;
        room->second.things.push_back({.number = thing->number, .name = name, .light = thing->light});
    }
}

// The rooms that exits and specials lead to but that the game lacks.
void addMissingRooms(GameMap& map) {
    // Targets are gathered first and added afterwards, so that the loop does not walk over entries
    // it has just made; try_emplace leaves the game's own rooms untouched.
    std::set<long> targets;
    for (const auto& [number, room] : map.rooms) {
        for (const MapExit& exit : room.exits) targets.insert(exit.target);
        if (room.special) targets.insert(room.special->target);
    }
    for (const long target : targets) map.rooms.try_emplace(target, MapRoom{.number = target});
}

/// Every exit of the map as the room it leaves, the room it leads to and its direction.
using ExitKeys = std::set<std::tuple<long, long, language::Direction>>;

ExitKeys exitKeys(const GameMap& map) {
    ExitKeys keys;
    for (const auto& [number, room] : map.rooms) {
        for (const MapExit& exit : room.exits) keys.emplace(number, exit.target, exit.direction->direction);
    }
    return keys;
}

// Breadth-first walk over exits and specials, with the start itself counted as reached. Rooms that
// the game lacks have no exits here, so the walk ends at them.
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
            // The insertion succeeds only the first time a room is met, so each is queued once and
            // circular routes come to an end.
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
    const auto found = std::ranges::find_if(language::kDirections, [&](const Direction& direction) {
        return sameWord(direction.keyword, keyword);
    });
    return found == std::end(language::kDirections) ? nullptr : &*found;
}

GameMap buildGameMap(const compiler::GameModel& model, const std::vector<std::string>& files,
                     std::string_view title) {
    GameMap map;
    // When the model has two rooms with one number, the first is kept.
    for (const compiler::GameModel::Room& room : model.rooms)
        map.rooms.try_emplace(room.number, roomOf(room, model, files));
    addMissingRooms(map);
    placeThings(model, map);
    // Asked of the model and not of the map, which by now also holds rooms that the game lacks.
    if (isRoom(model, model.startRoom)) map.start = model.startRoom;
    std::string_view rest = title;
    while (!rest.empty()) {
        // Splitting at either character makes CR LF give an extra empty line, which does no harm
        // as blank lines are passed over: "\r\n Cave \r\n" gives two empty lines and then "Cave".
        const std::size_t end = rest.find_first_of("\r\n");
        const std::string_view line = trimmed(rest.substr(0, end));
        if (!line.empty()) {
            map.title = std::string(line);
            break;
        }
        // Without a further line end the rest is dropped whole; end + 1 would wrap round to 0
        // there, and the loop would not finish.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return map;
}

std::vector<Finding> mapNotes(const GameMap& map) {
    // Without a start nothing counts as reached, so the test below asks for the start first and
    // gives no reachability notes.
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
            // The way back must use the opposite direction: for NORTH from 2 to 5, only SOUTH from
            // 5 to 2 will do. Specials are not among the keys, so a return by a special does not
            // count.
            const bool leadsBack = exits.contains({exit.target, number, exit.direction->opposite});
            // An exit back into its own room, or into a room that the game lacks, gets no note.
            if (target.missing() || exit.target == number || leadsBack) continue;
            const std::string targetName = "room " + std::to_string(exit.target);
            notes.push_back(note(room, exit.line,
                                 std::string(exit.direction->keyword) + " leads to " + targetName + ", but " +
                                     targetName + " has no " +
                                     std::string(language::direction(exit.direction->opposite).keyword) +
                                     " back to " + name + ": a one-way exit"));
        }
    }
    return notes;
}

}  // namespace gather
