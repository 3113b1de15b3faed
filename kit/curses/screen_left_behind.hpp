#pragma once

#include <array>
#include <string>

#include "kit/screen_cells.hpp"

namespace kit {

/// What a terminal offers for the screen that a program leaves in it when it ends.
struct LeftBehindTerminal {
    bool unicode = false;  ///< shows UTF-8; otherwise "?" stands for every code but the printable ASCII ones
    /// For each attribute byte, the bytes that show it as the screen showed it, each starting afresh from
    /// no attribute; all empty on a terminal without colours, which is then given plain text.
    std::array<std::string, 256> attributes{};
    std::string reset{};       ///< ends every attribute and colour
    std::string clearToEnd{};  ///< clears the line from the cursor on, of what a program before left there
    std::string up{};          ///< moves the cursor one line up; empty when the terminal cannot
    bool wholeLines = false;   ///< the 80th cell of a line leaves the cursor on that line, so that a line
                               ///< of 80 cells and a line end make one line
    int lines = kLines;        ///< the terminal's height
};

/// The bytes that leave the cells in the terminal, from the start of the terminal's current line on, and
/// then put its cursor at the start of the line after the one that holds `cursor`, where a shell's prompt
/// comes, as on the console. The lines are written down to the cursor's and on to the last that holds
/// anything (a character, or with colours a background other than black). With colours, each line is
/// written in them (whole when `wholeLines`), every attribute ended before each line end; without, as
/// plain text without its trailing spaces. A line not written whole is cleared to its end, and so is the
/// prompt's line when the cursor goes back up to it. When the cursor must go up and the terminal cannot
/// move it there, it stays below the last line.
std::string screenLeftBehind(const ScreenCells& cells, Position cursor, const LeftBehindTerminal& terminal);

}  // namespace kit
