#pragma once

#include <array>

#include "kit/bitmap.hpp"
#include "kit/screen_cells.hpp"

namespace kit {

/// The graphics screen as one text screen of braille characters (U+2800 to U+28FF), indexed
/// [line - 1][column - 1].
using BrailleScreen = std::array<std::array<char32_t, kColumns>, kLines>;

/// Each cell shows 2 x 4 dots and each dot stands for 4 x 2 pixels (the CGA pixel is twice as tall as
/// wide, so a dot is square like the pixels it stands for); a dot is raised when any of its pixels is set.
BrailleScreen brailleScreen(const Bitmap& bitmap);

}  // namespace kit
