#pragma once

#include <array>
#include <string_view>

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"

namespace commands {

/// The banner below the category panels, from column 1 of lines 12 to 23. The quit box and its shadow
/// cover columns 65-77 of lines 15-19, so lines 4 to 8 of the banner end before column 64, a column of
/// space before the box.
inline constexpr std::array<std::string_view, 12> kCategoryBanner = {
    " To build a command, press n, p, i, m or f and choose a token from",
    " its list; typing its first letters finds it. Conditions (the Noun",
    " Conditions and the flag, counter and variable tests) come first,",
    " then actions, which run only when the conditions hold.",
    " NOT reverses a condition: you are asked on each one.",
    " OR joins two conditions: choose it after a condition, and",
    " it goes in with the condition you choose next.",
    " Nothing runs after WinGame, EndGame, QuitThisCMD,",
    " QuitAllCMDs or RedirectTo: then only q is left. A command holds",
    " 30 cells, one for each token, NOT, OR and number; its location",
    " and the closing donewithturn take three of them.",
    " Press q to finish the command and go back to the main menu.",
};

/// Draws the category menu from scratch: the lower and the upper category panel with their rows, the
/// banner, and the quit box over the banner's right end. The quit box is the window when it returns.
void drawCategoryMenu(kit::Kit& ui, kit::DisplayScheme scheme);

}  // namespace commands
