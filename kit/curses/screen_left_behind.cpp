#include "kit/curses/screen_left_behind.hpp"

#include <algorithm>

#include "kit/colour.hpp"
#include "kit/cp437.hpp"

namespace kit {
namespace {

bool blank(Cell cell) {
    return cell.code == ' ' || cell.code == 0;
}

bool coloured(const LeftBehindTerminal& terminal) {
    return std::ranges::any_of(terminal.attributes, [](const std::string& bytes) { return !bytes.empty(); });
}

// True when the line shows anything: a character, or in colour a background other than black.
bool holdsSomething(const std::array<Cell, kColumns>& row, bool colours) {
    return std::ranges::any_of(row, [colours](Cell cell) {
        return !blank(cell) || (colours && Attribute::fromByte(cell.attribute).background != 0);
    });
}

std::string glyph(std::uint8_t code, bool unicode) {
    if (code == 0) return " ";
    if (unicode) return utf8FromCp437(std::string(1, static_cast<char>(code)));
    return std::string(1, code >= 32 && code < 127 ? static_cast<char>(code) : '?');
}

std::string lineBytes(const std::array<Cell, kColumns>& row, const LeftBehindTerminal& terminal,
                      bool colours) {
    const bool whole = colours && terminal.wholeLines;
    int length = kColumns;
    if (!whole) {
        while (length > 0 && blank(row[length - 1])) --length;
    }
    std::string bytes;
    int attribute = -1;
    for (int column = 0; column < length; ++column) {
        const Cell cell = row[column];
        if (colours && cell.attribute != attribute) {
            attribute = cell.attribute;
            bytes += terminal.attributes[cell.attribute];
        }
        bytes += glyph(cell.code, terminal.unicode);
    }
    if (attribute >= 0) bytes += terminal.reset;
    // A line written whole leaves the cursor on its last cell, which a clear would take away.
    if (!whole) bytes += terminal.clearToEnd;
    return bytes;
}

}  // namespace

std::string screenLeftBehind(const ScreenCells& cells, Position cursor, const LeftBehindTerminal& terminal) {
    const bool colours = coloured(terminal);
    int last = cursor.line;
    for (int line = kLines; line > last; --line) {
        if (holdsSomething(cells[line - 1], colours)) last = line;
    }
    std::string bytes;
    for (int line = 1; line <= last; ++line) {
        if (line > 1) bytes += '\n';
        bytes += lineBytes(cells[line - 1], terminal, colours);
    }
    // Once the last line is written, the terminal shows at most its height of them above its cursor.
    const int upward = std::min(last - cursor.line - 1, terminal.lines - 1);
    if (upward < 0 || (upward > 0 && terminal.up.empty())) return bytes + '\n';
    bytes += '\r';
    for (int i = 0; i < upward; ++i) bytes += terminal.up;
    // The prompt's line was written above: the shell's prompt starts on it cleared, the lines below stay.
    return bytes + terminal.clearToEnd;
}

}  // namespace kit
