/*
 * Runs kit::withOutputToStandIn against a real pseudo-terminal and against a pipe. The work passed
 * in writes to the terminal's descriptor while the call is running, and the controller side then
 * tells what really arrived there. A pipe is no terminal, so the call must return false without
 * running the work.
 */
#include "kit/curses/stand_in_output.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// A pseudo-terminal in raw mode: the program's side as the output, the other side to read what a
// terminal would be shown.
struct PseudoTerminal {
    int controller = -1;
    int terminal = -1;

    PseudoTerminal() : controller(::posix_openpt(O_RDWR | O_NOCTTY)) {
        // On failure terminal stays -1, which the test asserts on; the destructor still closes a
        // controller that was opened.
        if (controller < 0 || ::grantpt(controller) != 0 || ::unlockpt(controller) != 0) return;
        terminal = ::open(::ptsname(controller), O_RDWR | O_NOCTTY);
        termios modes{};
        if (terminal >= 0 && ::tcgetattr(terminal, &modes) == 0) {
            ::cfmakeraw(&modes);
            ::tcsetattr(terminal, TCSANOW, &modes);
        }
    }
    ~PseudoTerminal() {
        if (terminal >= 0) ::close(terminal);
        if (controller >= 0) ::close(controller);
    }
    // A copy would close the same two descriptors a second time.
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // Everything the terminal has been sent, waiting up to a second for the first byte.
    std::string shown() const {
        std::string bytes;
        pollfd input{.fd = controller, .events = POLLIN, .revents = 0};
        // After the first bytes the wait drops to 100 ms, so reading ends once the terminal has
        // been quiet that long.
        for (int wait = 1000; ::poll(&input, 1, wait) > 0; wait = 100) {
            char buffer[256];
            const auto got = ::read(controller, buffer, sizeof buffer);
            if (got <= 0) break;
            bytes.append(buffer, static_cast<std::size_t>(got));
        }
        return bytes;
    }
};

void send(int output, std::string_view bytes) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(::write(output, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

TEST(StandInOutput, WhatTheWorkWritesNeverReachesTheTerminal) {
    const PseudoTerminal pty;
    ASSERT_GE(pty.terminal, 0) << "no pseudo-terminal";
    bool ran = false;
    EXPECT_TRUE(kit::withOutputToStandIn(pty.terminal, [&] {
        ran = true;
        send(pty.terminal, "repainted out of sight");
    }));
    EXPECT_TRUE(ran);
    // The exact match on this marker proves two things: nothing from the work came before it, and
    // the descriptor reaches the terminal again.
    send(pty.terminal, "after");
    EXPECT_EQ(pty.shown(), "after");
}

TEST(StandInOutput, AnOutputThatIsNoTerminalHasNoStandInAndTheWorkDoesNotRun) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    bool ran = false;
    EXPECT_FALSE(kit::withOutputToStandIn(pipeEnds[1], [&] { ran = true; }));
    EXPECT_FALSE(ran);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
}

}  // namespace
