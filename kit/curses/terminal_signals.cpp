#include "kit/curses/terminal_signals.hpp"

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <utility>

#include "kit/write_all.hpp"

namespace kit {
namespace {

volatile std::sig_atomic_t gStopSignal = 0;
volatile std::sig_atomic_t gSuspendAsked = 0;
std::string gResetSequence;
struct termios gStartModes;
bool gHaveStartModes = false;

void keepStopSignal(int signal) {
    if (gStopSignal == 0) gStopSignal = signal;
}

void keepSuspend(int) {
    gSuspendAsked = 1;
}

void restoreAndDie(int signal) {
    // Only async-signal-safe calls here: the library cannot be trusted in the middle of a fault.
    writeAll(STDOUT_FILENO, gResetSequence);
    if (gHaveStartModes) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &gStartModes);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a waiting read returns, so the signal is acted on at once
    ::sigaction(signal, &action, nullptr);
}

}  // namespace

void installStopSignals() {
    gHaveStartModes = ::tcgetattr(STDIN_FILENO, &gStartModes) == 0;
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) handle(signal, keepStopSignal);
    // Caught before the library is set up, which then leaves it alone: its own handler would throw away
    // the keys typed ahead when the program goes on.
    handle(SIGTSTP, keepSuspend);
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) handle(signal, restoreAndDie);
}

void setTerminalReset(std::string bytes) {
    gResetSequence = std::move(bytes);
}

int takeStopSignal() {
    const int signal = gStopSignal;
    gStopSignal = 0;
    return signal;
}

bool takeSuspendRequest() {
    const bool asked = gSuspendAsked != 0;
    gSuspendAsked = 0;
    return asked;
}

void stopAsAsked() {
    struct sigaction kept {};
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    ::sigaction(SIGTSTP, &byDefault, &kept);
    std::raise(SIGTSTP);
    ::sigaction(SIGTSTP, &kept, nullptr);
}

bool signalPending() {
    return gStopSignal != 0 || gSuspendAsked != 0;
}

}  // namespace kit
