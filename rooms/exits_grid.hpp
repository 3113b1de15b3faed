#pragma once

#include <string_view>

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"
#include "rooms/room_editor_state.hpp"

namespace rooms {

/// The exits and room properties grid (room-menu key d): writes the room's body into the open room
/// file, each property at most once, until q; then asks whether the directions are finished until y
/// or n. An exit, the points, the light or a special whose number is answered without a digit is not
/// written: a notice says so, and its key asks again. With an old file (--edit) the grid lists at its
/// right the old body's exits and properties that are left; the key of one offers it again, taking
/// the old lines before it as they stood, and q keeps those left.
void runExitsGrid(kit::Kit& ui, kit::DisplayScheme scheme, RoomEditorState& state, kit::ObjectFile& roomFile);

/// True when the line is one that the grid writes: an exit, the points, the light, a marker, a special's.
bool gridWrites(std::string_view line);

/// Writes the old body's lines that are left as they stood, and its END_ROOM when the old file has one
/// that is not written again yet.
void keepOldRoomBody(RoomEditorState& state, kit::ObjectFile& roomFile);

/// Writes END_ROOM and its empty line: the directions are finished.
void writeEndOfRoom(RoomEditorState& state, kit::ObjectFile& roomFile);

}  // namespace rooms
