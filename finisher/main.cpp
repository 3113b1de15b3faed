// The finisher: "game.inf" and the instructions for compiling the game, on the real terminal.
#include "finisher/game_info_writer.hpp"
#include "kit/kit.hpp"
#include "kit/terminal_program.hpp"

int main() {
    return kit::runOnTerminal("finisher", [](kit::Console& console, kit::FileSystem& files) {
        kit::Kit kit{console, files};
        finisher::runGameInfoWriter(kit);
        return 0;
    });
}
