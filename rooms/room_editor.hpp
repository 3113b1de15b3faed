#pragma once

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"

namespace rooms {

/// One room, into its number and ".dta": the room menu, the grid and the descriptions (main-menu key r).
class RoomEditor {
public:
    RoomEditor(kit::Kit& kit, kit::DisplayScheme scheme) : kit_(kit), scheme_(scheme) {}
    /// Runs the dialogue to its end; its file is closed when it returns.
    void run();

private:
    kit::Kit& kit_;
    kit::DisplayScheme scheme_;
};

}  // namespace rooms
