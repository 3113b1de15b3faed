// The designer: start-up, main menu and the editors, on the real terminal.
#include <unistd.h>

#include <iostream>
#include <span>

#include "kit/command_line.hpp"
#include "kit/graphics/graphics_screen.hpp"
#include "kit/kit.hpp"
#include "kit/terminal/terminal_program.hpp"
#include "shell/designer_options.hpp"
#include "shell/main_menu.hpp"
#include "shell/start_up.hpp"

int main(int argc, char** argv) {
    const std::span<const char* const> arguments{argv, static_cast<std::size_t>(argc)};
    if (const auto status = kit::answerCommandLine(shell::kDesigner, arguments, std::cout, std::cerr)) {
        return *status;
    }
    const auto oldFiles =
        kit::hasOption(arguments, shell::kEditOption) ? shell::OldFiles::Offered : shell::OldFiles::Ignored;
    // Without a terminal there is no graphics screen for the logo: the designer ends at once, silently.
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) return 1;
    return kit::runOnTerminal("designer", [oldFiles](kit::Console& console, kit::FileSystem& files) {
        kit::Kit ui{console, files};
        return shell::runDesigner(ui, kit::installedFontFolder(), oldFiles);
    });
}
