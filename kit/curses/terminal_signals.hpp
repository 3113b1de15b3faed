#pragma once

#include <string>

namespace kit {

/// Catches the signals that ask a program to end (SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE) and to stop
/// (SIGTSTP): they are kept for the terminal to act on at its next read or wait, so that the program ends
/// through its normal way out, or stops with the terminal given back. The fatal ones (SIGSEGV, SIGBUS,
/// SIGFPE, SIGILL, SIGABRT) restore the terminal at once and end the program as the signal would.
void installStopSignals();

/// The bytes that put the terminal back in its normal modes (attributes, cursor, keypad, screen), which
/// the fatal signals write before the program ends: the back end sets them once it knows its terminal.
void setTerminalReset(std::string bytes);

/// The signal that asked the program to end, once, or 0.
int takeStopSignal();
/// True, once, when SIGTSTP asked the program to stop.
bool takeSuspendRequest();
/// Stops the program as SIGTSTP does by default, and returns when it goes on (SIGCONT); at once where
/// no shell controls its process group, which nothing could continue.
void stopAsAsked();
/// True when a signal asked the program to end or to stop and the terminal has not yet acted on it.
bool signalPending();

}  // namespace kit
