#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "kit/kit.hpp"

namespace rooms {

/// The twelve exits of a room, in the order of the grid's keys 1-6, u, d, n, s, e, w.
enum class Direction : std::uint8_t {
    Enter,
    Exit,
    Northwest,
    Northeast,
    Southwest,
    Southeast,
    Up,
    Down,
    North,
    South,
    East,
    West,
};

inline constexpr std::size_t kDirectionCount = 12;

/// Everything of one run of the room editor, shared by the room menu and the grid. A fresh state has
/// all eighteen flags false and empty answers.
struct RoomEditorState {
    kit::Answer roomNumber;
    kit::Answer roomName;
    /// The room that the room's special sends the player to.
    kit::Answer specialTarget;

    /// The finish question has been answered y: "END_ROOM" has been written.
    bool directionsFinished = false;
    /// The special dialogue has been started.
    bool specialMade = false;
    bool gameEndWritten = false;
    bool gameWinWritten = false;
    bool pointsWritten = false;
    bool lightWritten = false;
    std::array<bool, kDirectionCount> directionWritten{};

    bool& written(Direction direction) { return directionWritten[static_cast<std::size_t>(direction)]; }
    bool written(Direction direction) const { return directionWritten[static_cast<std::size_t>(direction)]; }
};

}  // namespace rooms
