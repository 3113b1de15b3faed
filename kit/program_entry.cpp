/*
 * Runs a program's body between setting up the curses terminal and handing it back. The body draws
 * through a Console whose cells are still readable after the terminal is restored, so the last
 * screen can be printed as ordinary output. The stops and exceptions caught around the body become
 * a status first, then share one ending.
 */
#include "kit/program_entry.hpp"

#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "kit/curses/curses_terminal.hpp"
#include "kit/curses/screen_left_behind.hpp"
#include "kit/curses/terminal_signals.hpp"
#include "kit/stops.hpp"

namespace kit {

int runOnTerminal(std::string_view program, const std::function<int(Console&, FileSystem&)>& body) {
    std::setlocale(LC_ALL, "");
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
        std::fprintf(stderr, "%.*s: standard input and output must be a terminal\n",
                     static_cast<int>(program.size()), program.data());
        return 1;
    }
    installStopSignals();
    // Declared outside the try because the console is built on it and the ending still uses it
    // after the body has thrown.
    std::optional<CursesTerminal> terminal;
    try {
        terminal.emplace();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.size()), program.data(), failure.what());
        return 1;
    }
    Console console{*terminal};
    PosixFileSystem files;
    int status = 0;
    std::string failure;
    try {
        status = body(console, files);
    } catch (const RuntimeErrorStop& stop) {
        status = stop.code;
    } catch (const BreakStop&) {
        status = 255;
    } catch (const SignalStop& stop) {
        // SIGINT counts as Ctrl-Break; SIGTERM, signal 15, gives 143.
        status = stop.signal == SIGINT ? 255 : 128 + stop.signal;
    } catch (const std::exception& unexpected) {
        // Held back until the terminal is restored, so that the message follows the printed
        // screen.
        failure = unexpected.what();
        status = 70;
    }
    terminal->restore();
    const std::string screen = screenLeftBehind(console.cells(), console.cursor(), terminal->leftBehind());
    std::fwrite(screen.data(), 1, screen.size(), stdout);
    std::fflush(stdout);
    if (!failure.empty()) {
        std::fprintf(stderr, "%.*s: unexpected failure: %s\n", static_cast<int>(program.size()),
                     program.data(), failure.c_str());
    }
    return status;
}

}  // namespace kit
