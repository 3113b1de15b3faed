#pragma once

#include <filesystem>

#include "kit/console.hpp"
#include "kit/graphics/graphics_screen.hpp"

namespace designer {

/// The logo screen of the start-up on a graphics screen of the console's terminal, with the stroked fonts
/// of `fontFolder`: the maker's logo, a wait of a second, the welcome, one key read and not used. Returns
/// false, having shown nothing and read no key, when the terminal has no graphics screen.
bool runLogoScreen(kit::Console& console, const std::filesystem::path& fontFolder);

/// The same on a screen made by the caller, who can look at it afterwards.
bool runLogoScreen(kit::Console& console, kit::GraphicsScreen& screen);

}  // namespace designer
