#pragma once

#include <filesystem>

#include "designer/main_menu.hpp"
#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"

namespace designer {

/// The banner and its question, drawn anew until the key y (monochrome) or n (colour).
kit::DisplayScheme askDisplayScheme(kit::Kit& ui);

/// The 499 splash texts over the banner: random colours from a seeded generator in the colour scheme,
/// blinking white at the unseeded generator's places in the monochrome one; about five seconds.
void playSplash(kit::Console& console, kit::DisplayScheme scheme);

/// The designer from start to end: logo, scheme question, splash, main menu, whose editors offer the old
/// files' answers when `oldFiles` says so. Returns the exit status: 1 when the graphics screen of the logo
/// cannot be opened, else 0 after the main menu's key e.
int runDesigner(kit::Kit& ui, kit::ObjectFiles& files, const std::filesystem::path& fontFolder,
                OldFiles oldFiles = OldFiles::Ignored);

}  // namespace designer
