// The designer: start-up, main menu and the editors, on the real terminal.
#include <unistd.h>

#include <iostream>

#include "designer/start_up.hpp"
#include "kit/command_line.hpp"
#include "kit/graphics/graphics_screen.hpp"
#include "kit/kit.hpp"
#include "kit/program_entry.hpp"

namespace {

constexpr kit::ProgramDescription kDesigner = {
    .name = "designer",
    .help = R"(Asks the questions of one object of an AGT text adventure at a time (a room, a
noun, a creature, a message, a command or the title screen) on an 80 x 25 text
screen, and writes the answers as one AGT source file per object into the
current directory: NUMBER.dta, NUMBER.non, cNUMBER.chr, NUMBER.mes, NUMBER.cmd
and game.ttl. Every old version of a file written anew is kept as NAME.~N~,
the highest number the newest: ls 12.dta.~* lists those of room 12, and
cp 12.dta.~3~ 12.dta has the third back. A second designer on an object that
another has open stops with runtime error 32, and a name that is not a regular
file (a FIFO, a device, a directory) with runtime error 5. Start it in the
folder that should hold the game; then the finisher writes game.inf, and
gather joins the files for an AGT compiler.

The keys of every screen, the files and the exit statuses: man agt-designer
(in the source tree: man -l man/designer.1).
)",
};

}  // namespace

int main(int argc, char** argv) {
    if (const auto status =
            kit::answerCommandLine(kDesigner, {argv, static_cast<std::size_t>(argc)}, std::cout, std::cerr)) {
        return *status;
    }
    // Without a terminal there is no graphics screen for the logo: the designer ends at once, silently.
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) return 1;
    return kit::runOnTerminal("designer", [](kit::Console& console, kit::FileSystem& fileSystem) {
        kit::Kit ui{console};
        kit::ObjectFiles files{fileSystem, console};
        return designer::runDesigner(ui, files, kit::installedFontFolder());
    });
}
