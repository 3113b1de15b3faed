#pragma once

#include <string>

#include "kit/screen_cells.hpp"

namespace screen_picture {

/// The 80 x 25 cells as an SVG picture: each cell's background as a rectangle and its character in a
/// monospace font, in the CGA palette of the console's 16 colours, with the cursor as a bar under its
/// cell. Blink is not shown.
std::string svgOfScreen(const kit::ScreenCells& cells, kit::Position cursor);

}  // namespace screen_picture
