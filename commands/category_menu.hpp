#pragma once

#include <array>
#include <string_view>

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"

namespace commands {

/// The banner below the category panels, from column 1 of lines 12 to 23. The quit box and its shadow
/// cover columns 65-77 of lines 15-19, so lines 4 to 8 of the banner end before column 65.
inline constexpr std::array<std::string_view, 12> kCategoryBanner = {
    " To build a command, press n, p, i, m or f and choose a token from",
    " the list: it goes into the command file once its numbers are in.",
    "",
    " Conditions come first, then actions: the actions run only",
    " when the conditions hold. Conditions are the Noun Conditions",
    " and the flag, counter and variable tests; the rest are actions.",
    " NOT reverses a condition: you are asked on each one.",
    " OR, first of the Noun Conditions, lets either side hold.",
    "",
    " A command holds 30 cells: one for each token, NOT, OR and number.",
    " Its location and the closing donewithturn take three of them.",
    " Press q to finish the command and go back to the main menu.",
};

/// Draws the category menu from scratch: the lower and the upper category panel with their rows, the
/// banner, and the quit box over the banner's right end. The quit box is the window when it returns.
void drawCategoryMenu(kit::Kit& kit, kit::DisplayScheme scheme);

}  // namespace commands
