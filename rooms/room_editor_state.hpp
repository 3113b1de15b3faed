#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>

#include "kit/kit.hpp"
#include "language/objects.hpp"

namespace rooms {

using language::Direction;

/// The eighteen flags of one run of the room editor: each is set once and stays set, but SpecialMade,
/// which the grid takes back when the special's room is no number.
enum class RoomFlag : std::uint8_t {
    /// The finish question has been answered y: "END_ROOM" has been written.
    DirectionsFinished,
    /// The special dialogue has been started.
    SpecialMade,
    GameEndWritten,
    GameWinWritten,
    PointsWritten,
    LightWritten,
    /// One flag for each direction whose exit has been written, in the order of `Direction`.
    NorthWritten,
    SouthWritten,
    EastWritten,
    WestWritten,
    NortheastWritten,
    NorthwestWritten,
    SoutheastWritten,
    SouthwestWritten,
    UpWritten,
    DownWritten,
    EnterWritten,
    ExitWritten,
};

inline constexpr std::size_t kRoomFlagCount = 18;

/// The flag's bit in a `RoomFlags`.
constexpr std::size_t bitOf(RoomFlag flag) {
    return static_cast<std::size_t>(flag);
}

/// The written flag of the direction.
constexpr RoomFlag writtenFlag(Direction direction) {
    return static_cast<RoomFlag>(bitOf(RoomFlag::NorthWritten) + static_cast<std::size_t>(direction));
}
static_assert(writtenFlag(Direction::Exit) == RoomFlag::ExitWritten);
static_assert(bitOf(RoomFlag::ExitWritten) + 1 == kRoomFlagCount);

/// A set of room flags, one bit each.
using RoomFlags = std::bitset<kRoomFlagCount>;

/// Everything of one run of the room editor, shared by the room menu and the grid. A fresh state has
/// no flag set, empty answers and no old file.
struct RoomEditorState {
    kit::Answer roomNumber;
    kit::Answer roomName;
    /// The room that the room's special sends the player to.
    kit::Answer specialTarget;
    RoomFlags flags;
    /// The lines of the room's old file (--edit) that are left: those of its body, which the grid offers
    /// again, and those after its END_ROOM, the description blocks among them.
    kit::OldLines oldBody;
    kit::OldLines oldAfter;
    /// The old file's END_ROOM is not written again yet.
    bool oldEndRoomLeft = false;

    bool has(RoomFlag flag) const { return flags[bitOf(flag)]; }
    void set(RoomFlag flag) { flags.set(bitOf(flag)); }
};

}  // namespace rooms
