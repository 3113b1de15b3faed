#pragma once

#include <signal.h>

#include <array>

// SIGINT, SIGTERM and SIGHUP while gather runs: kept, so that it ends what it started and removes what it
// staged before it ends by the signal, and held back while it renames a set of files into place.
namespace gather {

/// While it lives, the three signals are caught and kept instead of ending the process at once: the
/// run looks at interruption() between its steps, and a program it waits for is ended.
class InterruptionCatcher {
  public:
    InterruptionCatcher();
    /// Puts back the handlers there were before.
    ~InterruptionCatcher();
    InterruptionCatcher(const InterruptionCatcher&) = delete;
    InterruptionCatcher& operator=(const InterruptionCatcher&) = delete;

  private:
    std::array<struct sigaction, 3> before_{};
};

/// The signal caught while a catcher lives, or 0.
int interruption();

/// Ends the process by the signal caught, as the signal would have ended it uncaught; returns when none
/// was caught.
void endIfInterrupted();

/// While it lives the three signals wait, blocked, so that a step that must not be cut is not: one that
/// came meanwhile is acted on when it goes.
class SignalsDeferred {
  public:
    SignalsDeferred();
    ~SignalsDeferred();
    SignalsDeferred(const SignalsDeferred&) = delete;
    SignalsDeferred& operator=(const SignalsDeferred&) = delete;

  private:
    sigset_t before_{};
};

}  // namespace gather
