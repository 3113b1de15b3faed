#pragma once

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"
#include "rooms/room_editor_state.hpp"

namespace rooms {

/// The exits and room properties grid (room-menu key d): writes the room's body into the open room
/// file, each property at most once, until q; then asks whether the directions are finished until y
/// or n. An exit or a special whose room is answered without a digit is not written: a notice says so,
/// and its key asks again.
void runExitsGrid(kit::Kit& ui, kit::DisplayScheme scheme, RoomEditorState& state, kit::ObjectFile& roomFile);

}  // namespace rooms
