/*
 * Turns a caught signal into a number that the run can look at, and later ends the process by that
 * same signal. The handler does nothing but store the number, and both classes save the earlier
 * state when made and restore it when destroyed.
 */
#include "gather/interruption.hpp"

#include <csignal>

namespace gather {
namespace {

constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t caught = 0;

extern "C" void keepSignal(int signal) {
    caught = signal;
}

sigset_t signalSet() {
    sigset_t set;
    ::sigemptyset(&set);
    for (const int signal : kSignals) ::sigaddset(&set, signal);
    return set;
}

}  // namespace

InterruptionCatcher::InterruptionCatcher() {
    caught = 0;
    struct sigaction keep {};
    keep.sa_handler = keepSignal;
    ::sigemptyset(&keep.sa_mask);
    // Without SA_RESTART: a wait that the signal cuts short returns, and the run looks at it.
    keep.sa_flags = 0;
    for (std::size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &keep, &before_[i]);
}

InterruptionCatcher::~InterruptionCatcher() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &before_[i], nullptr);
}

int interruption() {
    return caught;
}

void endIfInterrupted() {
    const int signal = caught;
    if (signal == 0) return;
    // The default action must be in place before the unblocking, since a waiting signal may be
    // delivered at once; a signal still blocked would not end the process when raised.
    std::signal(signal, SIG_DFL);
    const sigset_t set = signalSet();
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    std::raise(signal);
}

SignalsDeferred::SignalsDeferred() {
    const sigset_t set = signalSet();
    ::sigprocmask(SIG_BLOCK, &set, &before_);
}

SignalsDeferred::~SignalsDeferred() {
    ::sigprocmask(SIG_SETMASK, &before_, nullptr);
}

}  // namespace gather
