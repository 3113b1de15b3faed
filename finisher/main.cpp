// The finisher: "game.inf" and the instructions for compiling the game, on the real terminal.
#include <iostream>

#include "finisher/game_info_writer.hpp"
#include "kit/command_line.hpp"
#include "kit/kit.hpp"
#include "kit/program_entry.hpp"

namespace {

// The help is a raw string, so its line breaks are part of the text and have to be set by hand.
// The four numbers it lists follow kGameInfoQuestions in order and need changing with it.
constexpr kit::ProgramDescription kFinisher = {
    .name = "finisher",
    .help = R"(The last step of making an AGT text adventure with the designer: started in the
folder that holds the game's object files, it asks four game-wide numbers on an
80 x 25 text screen (the starting room, the maximum score, the room a dead
player comes back in and the number of lives), writes them to game.inf there,
and tells how to compile the game. Every old version of game.inf is kept as
game.inf.~N~, the highest number the newest (ls game.inf.~* lists them, and
cp game.inf.~2~ game.inf has the second back). A second finisher in the same
folder stops with runtime error 32, and a game.inf that is not a regular file
(a FIFO, a device, a directory) with runtime error 5. Then gather joins the
files for an AGT compiler.

The questions, the keys, the file and the exit statuses: man agt-finisher
(in the source tree: man -l man/finisher.1).
)",
};

}  // namespace

int main(int argc, char** argv) {
    // A status here means that the command line was the whole job, and the program ends with it
    // before the terminal is taken. Without one the dialogue starts.
    if (const auto status =
            kit::answerCommandLine(kFinisher, {argv, static_cast<std::size_t>(argc)}, std::cout, std::cerr)) {
        return *status;
    }
    // The kit and the object files share one console and live until the dialogue returns; 0 is
    // given only then.
    return kit::runOnTerminal("finisher", [](kit::Console& console, kit::FileSystem& fileSystem) {
        kit::Kit ui{console};
        kit::ObjectFiles files{fileSystem, console};
        finisher::runGameInfoWriter(ui, files);
        return 0;
    });
}
