#pragma once

#include "kit/screen_cells.hpp"

// What the command editor's screens share besides the kit's colour roles.

namespace commands {

/// The panel in the middle of the screen, where the editor asks its own questions and the token entry
/// shows its notices, and the panel's text area.
inline constexpr kit::Rect kMiddlePanel{9, 7, 69, 14};
inline constexpr kit::Rect kMiddleText{10, 8, 68, 13};

}  // namespace commands
