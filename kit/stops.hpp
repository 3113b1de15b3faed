#pragma once

namespace kit {

// The ways a program ends from inside a dialogue. Only the kit throws them; each program's main
// catches them, so that destructors close files and the terminal is restored on the way out.

/// A console or file operation failed: "Runtime error ..." has been written; the status is the code.
struct RuntimeErrorStop {
    int code;
};

/// Ctrl-Break: "^C" has been written; the status is 255.
struct BreakStop {};

/// A signal asked the program to end, or the terminal went away (SIGHUP); the status is 128 + signal.
struct SignalStop {
    int signal;
};

}  // namespace kit
