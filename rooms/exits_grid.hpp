#pragma once

#include <cstdint>

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"
#include "rooms/room_editor_state.hpp"

namespace rooms {

struct GridTest;

/// The exits and room properties grid (room-menu key d): writes the room's body into the open room
/// file, each property at most once, and on q asks whether the directions are finished.
class ExitsGrid {
public:
    ExitsGrid(kit::Kit& kit, kit::DisplayScheme scheme, RoomEditorState& state, kit::ObjectFile& roomFile)
        : kit_(kit), scheme_(scheme), state_(state), roomFile_(roomFile) {}
    /// Runs the grid until q, then the finish question until y or n.
    void run();

private:
    void drawGrid();
    /// Runs the tests of one key in their order; returns when they are all done.
    void runTests(std::uint8_t key);
    bool holds(const GridTest& test) const;
    void carryOut(const GridTest& test);
    void makeSpecial();
    void askFinishQuestion();

    kit::Kit& kit_;
    kit::DisplayScheme scheme_;
    RoomEditorState& state_;
    kit::ObjectFile& roomFile_;
};

}  // namespace rooms
