// Draws the designer's main menu, as the colour scheme shows it, into an SVG picture for the documentation:
// screen_picture OUTPUT.svg
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "designer/main_menu.hpp"
#include "kit/console.hpp"
#include "kit/kit.hpp"
#include "tests/support/memory_file_system.hpp"
#include "tests/support/scripted_terminal.hpp"
#include "tools/screen_picture/screen_svg.hpp"

namespace {

// The picture shows an author's game folder and a figure of free space that fits its panel, the same on
// every machine; the files, if any were made, stay in memory.
constexpr std::string_view kShownDirectory = "/home/author/games/castle";
constexpr std::int64_t kShownFreeSpace = 8'589'934'592;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: screen_picture OUTPUT.svg\n");
        return 2;
    }
    const std::string output = argv[1];
    std::string svg;
    {
        testing_support::ScriptedTerminal terminal;
        kit::Console console{terminal};
        testing_support::MemoryFileSystem fileSystem{kShownDirectory};
        fileSystem.setFreeSpace(kShownFreeSpace);
        kit::Kit ui{console};
        kit::ObjectFiles files{fileSystem, console};
        try {
            designer::runMainMenu(ui, files, kit::DisplayScheme::Colour);
            std::fprintf(stderr, "screen_picture: the main menu returned without waiting for a key\n");
            return 1;
        } catch (const testing_support::ScriptExhausted&) {
            // No keys: the menu has drawn its screen and waits for the first one.
        }
        svg = screen_picture::svgOfScreen(console.cells(), console.cursor());
    }
    std::ofstream out(output, std::ios::binary);
    out << svg;
    if (!out.flush()) {
        std::fprintf(stderr, "screen_picture: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
