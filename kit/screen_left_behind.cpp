#include "kit/screen_left_behind.hpp"

#include "kit/cp437.hpp"

namespace kit {

std::string screenLeftBehind(const Console& console, bool unicode) {
    int last = console.cursor().line - 1;
    for (int line = kLines; line > last; --line) {
        // The length 2 is needed because the NUL would otherwise end the set after the space.
        if (console.lineText(line).find_first_not_of(std::string(" \0", 2)) != std::string::npos) {
            last = line;
            break;
        }
    }
    std::string text;
    for (int line = 1; line <= last; ++line) {
        std::string row = console.lineText(line);
        for (char& c : row) {
            if (c == '\0') c = ' ';
            if (!unicode && static_cast<unsigned char>(c) >= 127) c = '?';
        }
        // On a blank row the search gives npos, which plus 1 wraps to 0, so the whole row is
        // erased.
        row.erase(row.find_last_not_of(' ') + 1);
        text += unicode ? utf8FromCp437(row) : row;
        text += '\n';
    }
    return text;
}

}  // namespace kit
