/*
 * Tells whether a terminal can hold the screen, and lays out the notice for one that cannot.
 */
#include "kit/curses/too_small_notice.hpp"

#include "kit/screen_cells.hpp"

namespace kit {

bool tooSmallForTheScreen(int columns, int lines) {
    return lines < kLines - 1 || columns < kColumns;
}

std::vector<PlacedText> tooSmallNotice(int columns, int lines) {
    const std::string texts[] = {
        "This program needs a terminal of at least 80 x 24.",
        "This one is " + std::to_string(columns) + " x " + std::to_string(lines) + ": please make it larger.",
    };
    std::vector<PlacedText> notice;
    // 10 lines give 4, but a single line gives -1, so whoever draws the notice must skip lines
    // outside the terminal.
    int line = lines / 2 - 1;
    for (const std::string& text : texts) {
        const int width = static_cast<int>(text.size());
        notice.push_back(
            {.line = line++, .column = columns > width ? (columns - width) / 2 : 0, .text = text});
    }
    return notice;
}

}  // namespace kit
