// A small terminal program for the tests of the pseudo-terminal session: each mode does one thing a
// full-screen program does, and shows on the terminal what it saw.
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "kit/write_all.hpp"

namespace {

void show(std::string_view text) {
    kit::writeAll(STDOUT_FILENO, text);
}

// Raw mode until a q, each read shown as its bytes in hexadecimal, then the terminal as it was.
int echoKeys() {
    termios saved{};
    ::tcgetattr(STDIN_FILENO, &saved);
    termios raw = saved;
    ::cfmakeraw(&raw);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    show("ready\r\n");
    for (;;) {
        char keys[64];
        const ssize_t count = ::read(STDIN_FILENO, keys, sizeof keys);
        if (count <= 0) break;
        std::string line = "keys";
        char hex[4];
        for (ssize_t i = 0; i < count; ++i) {
            std::snprintf(hex, sizeof hex, " %02x", static_cast<unsigned char>(keys[i]));
            line += hex;
        }
        show(line + "\r\n");
        if (std::memchr(keys, 'q', static_cast<std::size_t>(count)) != nullptr) break;
    }
    ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    return 0;
}

// Raw mode, left so.
int leaveRaw() {
    termios raw{};
    ::tcgetattr(STDIN_FILENO, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    return 0;
}

void showSize() {
    winsize size{};
    ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);
    show("size " + std::to_string(size.ws_col) + "x" + std::to_string(size.ws_row) + "\r\n");
}

// The size at the start and after each change, until a line is typed.
int reportSizes() {
    sigset_t changes;
    sigemptyset(&changes);
    sigaddset(&changes, SIGWINCH);
    ::sigprocmask(SIG_BLOCK, &changes, nullptr);
    showSize();
    for (;;) {
        int signal = 0;
        if (::sigwait(&changes, &signal) != 0) return 1;
        showSize();
    }
}

// The alternate screen with a text on it until a key, then the normal screen with another.
int alternateScreen() {
    leaveRaw();
    show("\x1b[?1049h\x1b[Hinside\r\n");
    char key = 0;
    if (::read(STDIN_FILENO, &key, 1) != 1) return 1;
    show("\x1b[?1049lafter\r\n");
    return 0;
}

int writeBytes(int count) {
    show(std::string(static_cast<std::size_t>(count), 'a'));
    return 0;
}

int showWhereAndWhat() {
    char directory[4096] = "";
    if (::getcwd(directory, sizeof directory) == nullptr) return 1;
    const char* term = std::getenv("TERM");
    const char* lines = std::getenv("LINES");
    show(std::string("directory ") + directory + "\r\n");
    show(std::string("term ") + (term ? term : "-") + " lines " + (lines ? lines : "-") + "\r\n");
    show(std::string("input ") + (::isatty(STDIN_FILENO) ? "terminal" : "not a terminal") + "\r\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "keys") return echoKeys();
    if (mode == "raw") return leaveRaw();
    if (mode == "sizes") return reportSizes();
    if (mode == "alternate") return alternateScreen();
    if (mode == "write" && argc > 2) return writeBytes(std::atoi(argv[2]));
    if (mode == "where") return showWhereAndWhat();
    if (mode == "exit" && argc > 2) return std::atoi(argv[2]);
    if (mode == "wait") {
        show("waiting\r\n");
        for (;;) ::pause();
    }
    return 2;
}
