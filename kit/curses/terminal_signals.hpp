#pragma once

#include <string>

namespace kit {

/// Catches the signals that ask a program to end (SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE): they are
/// kept for the terminal to act on at its next read or wait, so that the program ends through its normal
/// way out. The fatal ones (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) restore the terminal at once and
/// end the program as the signal would.
void installStopSignals();

/// The bytes that put the terminal back in its normal modes (attributes, cursor, keypad, screen), which
/// the fatal signals write before the program ends: the back end sets them once it knows its terminal.
void setTerminalReset(std::string bytes);

/// The signal that asked the program to end, once, or 0.
int takeStopSignal();
bool stopSignalPending();

}  // namespace kit
