// The designer: start-up, main menu and the editors, on the real terminal.
#include <unistd.h>

#include <iostream>
#include <span>

#include "designer/designer_options.hpp"
#include "designer/start_up.hpp"
#include "kit/command_line.hpp"
#include "kit/graphics/graphics_screen.hpp"
#include "kit/kit.hpp"
#include "kit/program_entry.hpp"

int main(int argc, char** argv) {
    const std::span<const char* const> arguments{argv, static_cast<std::size_t>(argc)};
    if (const auto status = kit::answerCommandLine(designer::kDesigner, arguments, std::cout, std::cerr)) {
        return *status;
    }
    const auto oldFiles = kit::hasOption(arguments, designer::kEditOption) ? designer::OldFiles::Offered
                                                                           : designer::OldFiles::Ignored;
    // Without a terminal there is no graphics screen for the logo: the designer ends at once, silently.
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) return 1;
    return kit::runOnTerminal("designer", [oldFiles](kit::Console& console, kit::FileSystem& fileSystem) {
        kit::Kit ui{console};
        kit::ObjectFiles files{fileSystem, console};
        return designer::runDesigner(ui, files, kit::installedFontFolder(), oldFiles);
    });
}
