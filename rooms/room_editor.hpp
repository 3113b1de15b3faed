#pragma once

#include <string_view>

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"
#include "rooms/room_editor_state.hpp"

namespace rooms {

struct DescriptionBlock;

/// One room, into its number and ".dta": the room menu, the grid and the descriptions (main-menu key r).
class RoomEditor {
public:
    RoomEditor(kit::Kit& kit, kit::DisplayScheme scheme) : kit_(kit), scheme_(scheme) {}
    /// Runs the dialogue to its end; its file is closed when it returns.
    void run();

private:
    void drawMenuBar();
    void runDescriptionMenu(const RoomEditorState& state, kit::ObjectFile& roomFile);
    /// One description block, opened by its keyword followed by `opening`.
    void takeBlock(const DescriptionBlock& block, std::string_view opening, kit::ObjectFile& roomFile);

    kit::Kit& kit_;
    kit::DisplayScheme scheme_;
};

}  // namespace rooms
