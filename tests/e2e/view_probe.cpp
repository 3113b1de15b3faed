// A small program on the real terminal, for the end-to-end tests of what a terminal shows of the screen:
// the 25 lines, each with its number, and the cursor on line 17. Keys: b writes on line 1 and puts the
// cursor on line 25, m puts it back on line 17, q ends.
#include <string>

#include "kit/program_entry.hpp"

int main() {
    return kit::runOnTerminal("view_probe", [](kit::Console& console, kit::FileSystem&) {
        for (int line = 1; line <= kit::kLines; ++line) {
            console.gotoXY(1, line);
            console.write("line " + std::to_string(line));
        }
        console.gotoXY(1, 17);
        for (;;) {
            switch (console.readKey()) {
                case 'b':
                    console.gotoXY(20, 1);
                    console.write("written while the cursor is on line 25");
                    console.gotoXY(1, 25);
                    break;
                case 'm':
                    console.gotoXY(1, 17);
                    break;
                case 'q':
                    return 0;
                default:
                    break;
            }
        }
    });
}
