/*
 * Renders the cell codes as text without their attributes, padding line numbers below 10 with a
 * space so that the bars stay aligned.
 */
#include "kit/screen_cells.hpp"

#include "kit/cp437.hpp"

namespace kit {

std::string screenDump(const ScreenCells& cells) {
    std::string text;
    for (int line = 1; line <= kLines; ++line) {
        std::string codes;
        for (const Cell& cell : cells[line - 1]) codes += static_cast<char>(cell.code);
        if (line < 10) text += ' ';
        text += std::to_string(line);
        text += '|';
        text += utf8FromCp437(codes);
        text += "|\n";
    }
    return text;
}

}  // namespace kit
