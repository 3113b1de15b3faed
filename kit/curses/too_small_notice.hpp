#pragma once

#include <string>
#include <vector>

namespace kit {

/// True when a terminal of `columns` x `lines` cannot show the screen: fewer than 80 columns or fewer
/// than 24 lines (24 show the 25 lines around the cursor).
bool tooSmallForTheScreen(int columns, int lines);

/// A line of text at a place of the terminal, counted from 0 as the terminal library counts.
struct PlacedText {
    int line = 0;
    int column = 0;
    std::string text;
};

/// The notice that a terminal of `columns` x `lines` shows while it is too small: two lines, the size
/// wanted and its own, each centred (from the first column when it is wider than the terminal), the
/// first on the line above the middle.
std::vector<PlacedText> tooSmallNotice(int columns, int lines);

}  // namespace kit
