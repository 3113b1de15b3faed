/*
 * Fits the console's lines to the terminal's height, keeping the cursor's line in view.
 */
#include "kit/curses/screen_view.hpp"

#include <algorithm>

namespace kit {

ScreenView screenView(int terminalLines, int cursorLine) {
    const int lines = std::clamp(terminalLines, 1, kLines);
    return {.firstLine = std::clamp(cursorLine - lines + 1, 1, kLines - lines + 1), .lines = lines};
}

}  // namespace kit
