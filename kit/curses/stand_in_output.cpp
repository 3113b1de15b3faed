#include "kit/curses/stand_in_output.hpp"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace kit {
namespace {

// A pseudo-terminal of the same size and modes as the terminal `like`, whose output nobody reads.
struct StandIn {
    int controller = -1;
    int terminal = -1;

    explicit StandIn(int like) : controller(::posix_openpt(O_RDWR | O_NOCTTY)) {
        char name[64];
        if (controller < 0 || ::grantpt(controller) != 0 || ::unlockpt(controller) != 0 ||
            ::ptsname_r(controller, name, sizeof name) != 0) {
            return;
        }
        terminal = ::open(name, O_RDWR | O_NOCTTY);
        winsize size{};
        termios modes{};
        if (terminal >= 0 &&
            (::ioctl(like, TIOCGWINSZ, &size) != 0 || ::ioctl(terminal, TIOCSWINSZ, &size) != 0 ||
             ::tcgetattr(like, &modes) != 0 || ::tcsetattr(terminal, TCSANOW, &modes) != 0)) {
            ::close(terminal);
            terminal = -1;
        }
    }
    ~StandIn() {
        if (terminal >= 0) ::close(terminal);
        if (controller >= 0) ::close(controller);
    }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
};

}  // namespace

bool withOutputToStandIn(int output, const std::function<void()>& work) {
    const StandIn standIn(output);
    if (standIn.terminal < 0) return false;
    // A resize meanwhile would be read from the stand-in and lost; it is taken after the swap instead.
    sigset_t resize;
    sigset_t before;
    sigemptyset(&resize);
    sigaddset(&resize, SIGWINCH);
    ::sigprocmask(SIG_BLOCK, &resize, &before);
    const int saved = ::dup(output);
    const bool swapped = saved >= 0 && ::dup2(standIn.terminal, output) >= 0;
    if (swapped) {
        work();
        ::dup2(saved, output);
    }
    if (saved >= 0) ::close(saved);
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    return swapped;
}

}  // namespace kit
