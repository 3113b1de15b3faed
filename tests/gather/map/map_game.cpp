/*
 * Supplies a sample game for the map and turns any list of game files into a map. mapGame() puts
 * raw object texts into the clean game; mapOf() gathers the files and passes the compiled model,
 * the compiled files and the title to buildGameMap(). The texts refer to one another by number, so
 * changing an exit, key or location in one changes what the map shows of others.
 */
#include "tests/gather/map/map_game.hpp"

#include <algorithm>

#include "tests/gather/clean_game.hpp"

namespace gather_testing {
namespace {

constexpr const char* kRoom2 =
    "ROOM 2\r\nHall\r\nNORTH 10\r\nEAST 3\r\nLIGHT 200\r\nEND_ROOM\r\n\r\n\r\nROOM_DESCR 2\r\nA bare "
    "hall.\r\n"
    "END_ROOM_DESCR\r\n\r\n";

constexpr const char* kRoom3 =
    "ROOM 3\r\nThe \"Cook's\" <b>&\\ kitchen\r\nWEST 2\r\nUP 3\r\nDOWN 12\r\nSPECIAL 4\r\nKEY 201\r\n"
    "ROOM_SYNONYMS CHANGE_LOCATION unlock\r\nEND_ROOM\r\n\r\n\r\nROOM_DESCR 3\r\nA kitchen.\r\n"
    "END_ROOM_DESCR\r\n\r\n\r\nSPECIAL  4\r\nThe trapdoor opens.\r\nEND_SPECIAL\r\n\r\n";

constexpr const char* kRoom4 =
    "ROOM 4\r\nCaf\x82\r\nNORTH 3\r\nEND_ROOM\r\n\r\n\r\nROOM_DESCR 4\r\nA "
    "caf\x82.\r\nEND_ROOM_DESCR\r\n\r\n";

constexpr const char* kRoom5 =
    "ROOM 5\r\nAttic\r\nEND_ROOM\r\n\r\n\r\nROOM_DESCR 5\r\nDust.\r\nEND_ROOM_DESCR\r\n\r\n";

constexpr const char* kNoun201 =
    "NOUN 201\r\nkey\r\nrusty\r\nA rusty key.\r\nLOCATION 4\r\nEND_NOUN\r\n\r\nNOUN_DESCR 201\r\nA key.\r\n"
    "END_NOUN_DESCR\r\n\r\n";

}  // namespace

std::vector<gather::SourceFile> mapGame() {
    std::vector<gather::SourceFile> files = cleanGame();
    // The clean game must contain a 2.dta, as the result of find is used directly. Replacing its
    // bytes keeps room 2 defined once.
    std::ranges::find(files, std::string("2.dta"), &gather::SourceFile::name)->bytes = kRoom2;
    files.push_back({.name = "3.dta", .bytes = kRoom3});
    files.push_back({.name = "4.dta", .bytes = kRoom4});
    files.push_back({.name = "5.dta", .bytes = kRoom5});
    files.push_back({.name = "201.non", .bytes = kNoun201});
    return files;
}

gather::GameMap mapOf(const std::vector<gather::SourceFile>& files) {
    const gather::Gathering gathering = gather::gatherGame(files);
    // Without a game.ttl the title is an empty view; otherwise it points into files, which must
    // stay alive during the call.
    const auto title = std::ranges::find(files, std::string("game.ttl"), &gather::SourceFile::name);
    return gather::buildGameMap(gathering.compilation.model, gathering.compilation.files,
                                title == files.end() ? std::string_view() : std::string_view(title->bytes));
}

}  // namespace gather_testing
