// The designer: start-up, main menu and the editors, on the real terminal.
#include <unistd.h>

#include "kit/graphics/graphics_screen.hpp"
#include "kit/kit.hpp"
#include "kit/terminal_program.hpp"
#include "shell/start_up.hpp"

int main() {
    // Without a terminal there is no graphics screen for the logo: the designer ends at once, silently.
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) return 1;
    return kit::runOnTerminal("designer", [](kit::Console& console, kit::FileSystem& files) {
        kit::Kit kit{console, files};
        return shell::runDesigner(kit, kit::installedFontFolder());
    });
}
