/*
 * Reads one room file through a FragmentReader, to which the accepted property lines and
 * description blocks are given as tables. readRoom takes the file in order: header, name, body up
 * to END_ROOM, then the blocks. The steps are linked by closedAt, the number of the line that
 * closed the room, or 0 while none has; it decides which of them still run.
 */
#include "gather/room_reader.hpp"

#include <algorithm>

#include "gather/fragment_reader.hpp"

namespace gather {
namespace {

using language::ArgumentKind;
using enum ValueKind;

// The lines the exits and room properties grid writes.
constexpr Property kRoomProperties[] = {
    {.keyword = "ENTER", .value = Reference, .refers = ArgumentKind::Exit, .opensMessage = true},
    {.keyword = "EXIT", .value = Reference, .refers = ArgumentKind::Exit, .opensMessage = true},
    {.keyword = "NORTHWEST", .value = Reference, .refers = ArgumentKind::Exit, .opensMessage = true},
    {.keyword = "NORTHEAST", .value = Reference, .refers = ArgumentKind::Exit, .opensMessage = true},
    {.keyword = "SOUTHWEST", .value = Reference, .refers = ArgumentKind::Exit, .opensMessage = true},
    {.keyword = "SOUTHEAST", .value = Reference, .refers = ArgumentKind::Exit, .opensMessage = true},
    {.keyword = "UP", .value = Reference, .refers = ArgumentKind::Exit, .opensMessage = true},
    {.keyword = "DOWN", .value = Reference, .refers = ArgumentKind::Exit, .opensMessage = true},
    {.keyword = "NORTH", .value = Reference, .refers = ArgumentKind::Exit, .opensMessage = true},
    {.keyword = "SOUTH", .value = Reference, .refers = ArgumentKind::Exit, .opensMessage = true},
    {.keyword = "EAST", .value = Reference, .refers = ArgumentKind::Exit, .opensMessage = true},
    {.keyword = "WEST", .value = Reference, .refers = ArgumentKind::Exit, .opensMessage = true},
    {.keyword = "GAME_WIN"},
    {.keyword = "GAME_END"},
    {.keyword = "POINTS", .value = WholeNumber, .question = "How many points are there for being here?"},
    // LIGHT 1: any light source lights the room.
    {.keyword = "LIGHT",
     .value = Reference,
     .refers = ArgumentKind::Noun,
     .alsoTaken = 1,
     .question = "What is the number of the noun which provides the light?"},
    {.keyword = "SPECIAL", .value = Reference, .refers = ArgumentKind::Room, .opensMessage = true},
    // KEY 0: the special opens with a magic word, not with a noun.
    {.keyword = "KEY",
     .value = Reference,
     .refers = ArgumentKind::Noun,
     .alsoTaken = 0,
     .question = "Enter the noun number to use as the key."},
    {.keyword = "ROOM_SYNONYMS", .value = Text},
};

// SPECIAL is also a keyword of kRoomProperties: the same word is a property in the body and opens
// a block after it, so the two tables must stay separate. Its block is the one here with ownNumber
// off.
constexpr BlockKind kRoomBlocks[] = {
    {.opening = "ROOM_DESCR", .closing = "END_ROOM_DESCR"},
    {.opening = "HELP", .closing = "END_HELP"},
    {.opening = "SPECIAL", .closing = "END_SPECIAL", .ownNumber = false},
};

}  // namespace

void readRoom(Fragment& fragment, std::string_view bytes) {
    FragmentReader reader(fragment, bytes, "room");
    // The order matters: a header is looked for only when the file holds something.
    if (reader.holdsNothing() || !reader.readHeader("ROOM ")) return;
    const auto name = reader.readHeaderLine("name", false, "Empty room description");
    int closedAt = name && name->closes ? name->line : 0;
    if (closedAt == 0) reader.readBody(kRoomProperties, "END_ROOM", closedAt);
    // Tested again because readBody may have set it. A room that is still open ends here, so it
    // gets no further warning about its ROOM_DESCR.
    if (closedAt == 0) return;
    const auto blocks = reader.readBlocks(kRoomBlocks, "END_ROOM", closedAt);
    const bool described =
        std::ranges::any_of(blocks, [](const FoundBlock& block) { return block.opening == "ROOM_DESCR"; });
    if (!described)
        reader.warning(1, "the room has no ROOM_DESCR: the game shows nothing when the player comes in");
}

}  // namespace gather
