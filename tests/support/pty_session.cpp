/*
 * Runs a program under a pseudo-terminal and keeps a libvterm screen of what it shows, so that
 * tests can type at it and look at cells. Bytes go from the program through the master descriptor
 * into readAvailable, which feeds the emulator; the query methods then read the emulator's cells,
 * not the program. Nothing is read in the background: the screen moves on only inside the wait
 * methods, and inside send while the input is full. The waits share terminalClosed_, set when the
 * program's side is gone, and ended_, set when the process has been reaped. Idleness is judged
 * from the process's files under /proc, against a run count that send records.
 */
#include "tests/support/pty_session.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>
#include <vterm.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "kit/utf8.hpp"
#include "kit/write_all.hpp"

extern char** environ;

namespace testing_support {
namespace {

using Clock = std::chrono::steady_clock;

// The message comes from errno, so this has to be called straight after the failing call, before
// another call can overwrite it.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

// The caller's environment with the program's settings over it, without LINES and COLUMNS.
std::vector<std::string> environmentFor(const PtyProgram& program) {
    // "TERM=xterm" gives "TERM"; an entry without '=' is its own name as a whole, since substr
    // then takes the full text.
    auto nameOf = [](const std::string& setting) { return setting.substr(0, setting.find('=')); };
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string setting = *entry;
        const std::string name = nameOf(setting);
        if (name == "LINES" || name == "COLUMNS") continue;
        bool replaced = false;
        for (const std::string& own : program.environment) replaced = replaced || nameOf(own) == name;
        if (!replaced) result.push_back(setting);
    }
    result.insert(result.end(), program.environment.begin(), program.environment.end());
    return result;
}

// The pointers lead into the strings themselves, so the vector passed in must outlive them and
// stay unchanged. The null at the end is what execve takes as the end of the list.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::string procFile(pid_t pid, const char* name) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The colour is taken by value because the conversion to RGB overwrites it in place. The default
// flag and the palette index therefore have to be read before the conversion, after which only the
// RGB values can be taken from it.
TerminalColour colourOf(const VTermScreen* screen, VTermColor colour, bool foreground) {
    TerminalColour result;
    result.isDefault = foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour);
    if (VTERM_COLOR_IS_INDEXED(&colour)) result.index = colour.indexed.idx;
    vterm_screen_convert_color_to_rgb(screen, &colour);
    result.red = colour.rgb.red;
    result.green = colour.rgb.green;
    result.blue = colour.rgb.blue;
    return result;
}

}  // namespace

bool operator==(const TerminalSettings& a, const TerminalSettings& b) {
    const termios& x = a.modes;
    const termios& y = b.modes;
    return x.c_iflag == y.c_iflag && x.c_oflag == y.c_oflag && x.c_cflag == y.c_cflag &&
           x.c_lflag == y.c_lflag && x.c_line == y.c_line &&
           std::memcmp(x.c_cc, y.c_cc, sizeof x.c_cc) == 0 && cfgetispeed(&x) == cfgetispeed(&y) &&
           cfgetospeed(&x) == cfgetospeed(&y);
}

std::ostream& operator<<(std::ostream& out, const TerminalSettings& settings) {
    const termios& t = settings.modes;
    out << std::hex << "iflag " << t.c_iflag << " oflag " << t.c_oflag << " cflag " << t.c_cflag << " lflag "
        << t.c_lflag << " cc";
    // cc_t is a character type: without the cast the control characters would be printed raw. In
    // hex, 127 comes out as 7f.
    for (const cc_t c : t.c_cc) out << ' ' << static_cast<int>(c);
    // The hex setting sticks to the stream, so it is put back to decimal for whatever the caller
    // prints next.
    return out << std::dec;
}

std::ostream& operator<<(std::ostream& out, const ExitStatus& status) {
    if (status.exited) {
        out << "exit status " << status.code;
    } else {
        out << "signal " << status.signal << " (" << strsignal(status.signal) << ")";
    }
    return out;
}

// libvterm's calls back into the session.
struct PtySession::Callbacks {
    // Called from within vterm_input_write, that is, while readAvailable is handing over output.
    // The descriptor is -1 once closeTerminal has run.
    static void output(const char* bytes, std::size_t length, void* user) {
        // The terminal's answers to the program's queries go back to the program as input.
        auto* session = static_cast<PtySession*>(user);
        if (session->master_ >= 0) kit::writeAll(session->master_, {bytes, length});
    }

    // Keeps the two properties that the session reports and ignores the others; returning 1 tells
    // libvterm that the property was accepted.
    static int setProperty(VTermProp property, VTermValue* value, void* user) {
        auto* session = static_cast<PtySession*>(user);
        if (property == VTERM_PROP_ALTSCREEN) session->alternateScreen_ = value->boolean != 0;
        if (property == VTERM_PROP_CURSORVISIBLE) session->cursorVisible_ = value->boolean != 0;
        return 1;
    }

    // libvterm keeps the pointer to this table and not a copy, so the table must be static. A null
    // entry is an event that is not reported.
    static constexpr VTermScreenCallbacks kScreen = {
        .damage = nullptr,
        .moverect = nullptr,
        .movecursor = nullptr,
        .settermprop = setProperty,
        .bell = nullptr,
        .resize = nullptr,
        .sb_pushline = nullptr,
        .sb_popline = nullptr,
    };
};

// The emulator comes first: if it cannot be made, no program has been started yet.
PtySession::PtySession(const PtyProgram& program) : columns_(program.columns), rows_(program.rows) {
    setUpTerminal();
    startChild(program);
}

PtySession::~PtySession() {
    if (!ended_ && pid_ > 0) {
        ::kill(pid_, SIGKILL);
        // The wait blocks, but SIGKILL has just been sent, and without it the dead child would
        // stay behind as a zombie.
        reap(true);
    }
    if (master_ >= 0) ::close(master_);
    if (pidDescriptor_ >= 0) ::close(pidDescriptor_);
    vterm_free(vterm_);
}

void PtySession::setUpTerminal() {
    vterm_ = vterm_new(rows_, columns_);
    if (vterm_ == nullptr) throw std::runtime_error("cannot make the terminal emulator");
    vterm_set_utf8(vterm_, 1);
    vterm_output_set_callback(vterm_, Callbacks::output, this);
    screen_ = vterm_obtain_screen(vterm_);
    vterm_screen_set_callbacks(screen_, &Callbacks::kScreen, this);
    vterm_screen_enable_altscreen(screen_, 1);
    // The emulator needs a hard reset before its first use. It comes after the callbacks are set,
    // so the properties it announces already reach the session.
    vterm_screen_reset(screen_, 1);
}

void PtySession::startChild(const PtyProgram& program) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns_);
    size.ws_row = static_cast<unsigned short>(rows_);
    // The parent closes its copy right after the fork. If it kept it, the master would never
    // report that the program's side is gone, and readAvailable would never set terminalClosed_.
    int replica = -1;
    // The size is set at creation, so the program finds the right one however early it asks.
    if (::openpty(&master_, &replica, nullptr, nullptr, &size) != 0) fail("cannot open a pseudo-terminal");
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    if (::tcgetattr(replica, &settingsAtStart_.modes) != 0) fail("cannot read the terminal's settings");

    // Everything the child needs is made before the fork: after it, the child only calls the system.
    std::vector<std::string> arguments{program.path};
    arguments.insert(arguments.end(), program.arguments.begin(), program.arguments.end());
    std::vector<std::string> environment = environmentFor(program);
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<char*> envp = pointersTo(environment);
    const std::string directory = program.directory.string();
    const std::string cannotRun = "cannot run " + program.path + ": ";

    startedAt_ = Clock::now();
    pid_ = ::fork();
    if (pid_ < 0) fail("cannot start " + program.path);
    if (pid_ == 0) {
        ::close(master_);
        // Makes the child the leader of a new session with the replica as its controlling terminal
        // and as its standard input, output and error. This is what lets the terminal turn "\x03"
        // into SIGINT and a new size into SIGWINCH for the program.
        if (::login_tty(replica) != 0) ::_exit(127);
        // Has to follow login_tty, which would otherwise put the terminal back on standard input.
        if (!program.inputIsTerminal) {
            const int nothing = ::open("/dev/null", O_RDONLY);
            ::dup2(nothing, STDIN_FILENO);
            ::close(nothing);
        }
        // A blocked signal stays blocked across execve, so a mask set by the test runner would
        // reach the program.
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        // execve resets handlers but keeps ignored signals ignored, hence the explicit default for
        // each. SIGKILL and SIGSTOP cannot be changed.
        for (int signal = 1; signal < NSIG; ++signal) {
            if (signal != SIGKILL && signal != SIGSTOP) std::signal(signal, SIG_DFL);
        }
        // The directory changes before execve, so a relative program path is looked up from the
        // new directory. PATH is not searched.
        if (!directory.empty() && ::chdir(directory.c_str()) != 0) ::_exit(127);
        ::execve(argv[0], argv.data(), envp.data());
        // Reached only when execve has failed. errno is read before the writes can change it, and
        // the message goes to the terminal, where the test finds it on the screen.
        const char* reason = std::strerror(errno);
        [[maybe_unused]] ssize_t ignored = ::write(STDERR_FILENO, cannotRun.data(), cannotRun.size());
        ignored = ::write(STDERR_FILENO, reason, std::strlen(reason));
        ::_exit(127);
    }
    ::close(replica);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    // Called by number, without a library wrapper. Where the kernel does not have it the result is
    // -1, and waitReadable falls back to short polls.
    pidDescriptor_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
}

void PtySession::send(std::string_view bytes) {
    if (master_ < 0) throw std::logic_error("the terminal is closed");
    // The count is taken before the write: the program may run as soon as the first byte arrives,
    // and a later count could already include that run, leaving waitUntilIdle waiting for another
    // one.
    if (const auto now = scheduling()) runsAtSend_ = now->runs;
    while (!bytes.empty()) {
        const ssize_t written = ::write(master_, bytes.data(), bytes.size());
        if (written > 0) {
            // A write may take only part of the bytes; the rest goes in the next round.
            bytes.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        if (written < 0 && errno != EAGAIN && errno != EINTR) fail("cannot send to the program");
        // The program's input is full: read its output meanwhile, so that it is never stuck writing.
        readAvailable();
        pollfd ready{.fd = master_, .events = POLLOUT, .revents = 0};
        ::poll(&ready, 1, 100);
    }
}

// Reads until the master has nothing more, which relies on the O_NONBLOCK set in startChild: on a
// blocking descriptor the last read would hang. Returns whether anything arrived, which
// waitUntilIdle uses to tell that the program was not finished.
bool PtySession::readAvailable() {
    bool readSome = false;
    std::array<char, 8192> buffer;
    while (master_ >= 0 && !terminalClosed_) {
        const ssize_t count = ::read(master_, buffer.data(), buffer.size());
        if (count > 0) {
            bytesWritten_ += static_cast<std::uint64_t>(count);
            vterm_input_write(vterm_, buffer.data(), static_cast<std::size_t>(count));
            readSome = true;
            continue;
        }
        if (count < 0 && errno == EINTR) continue;
        // EIO (or end of file): every holder of the program's side has closed it.
        if (count == 0 || errno != EAGAIN) terminalClosed_ = true;
        break;
    }
    // Pending screen changes are flushed once per batch and not after each chunk.
    if (readSome) vterm_screen_flush_damage(screen_);
    return readSome;
}

// Waits until there is output to read, the deadline passes or, with `withProgramEnd`, the program ends.
void PtySession::waitReadable(Clock::time_point deadline, bool withProgramEnd) {
    std::array<pollfd, 2> watched{};
    nfds_t count = 0;
    if (master_ >= 0 && !terminalClosed_) watched[count++] = {.fd = master_, .events = POLLIN, .revents = 0};
    if (withProgramEnd && pidDescriptor_ >= 0 && !ended_) {
        watched[count++] = {.fd = pidDescriptor_, .events = POLLIN, .revents = 0};
    }
    // Rounded up, so that 0.4 ms left becomes a poll of 1 ms and not of 0, which would make the
    // callers spin until the deadline.
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Without a process descriptor the end of the program is checked for between short polls.
    if (withProgramEnd && pidDescriptor_ < 0) left = std::min<decltype(left)>(left, 10);
    if (left <= 0) return;
    // With no descriptor to watch, the poll below is useful only as a sleep between two checks for
    // the program's end.
    if (count == 0 && !(withProgramEnd && pidDescriptor_ < 0)) return;
    ::poll(watched.data(), count, static_cast<int>(left));
}

// Output is read before the condition is tested, and the condition before the limit. So a timeout
// of zero still gets one full check, and the last output of a program that has closed its terminal
// is still considered.
bool PtySession::waitFor(const std::function<bool(const PtySession&)>& condition,
                         std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        readAvailable();
        if (condition(*this)) return true;
        if (terminalClosed_ || Clock::now() >= deadline) return false;
        waitReadable(deadline, false);
    }
}

bool PtySession::waitForText(std::string_view text, std::chrono::milliseconds timeout) {
    return waitFor([text](const PtySession& session) { return session.screenContains(text); }, timeout);
}

// Example: send records 12 runs. The key wakes the program, the count becomes 13, and the program
// blocks in a read again. If the count is still 13 after a quiet millisecond, the program is idle;
// while it stays at 12, the program has not yet looked at the key.
bool PtySession::waitUntilIdle(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        readAvailable();
        if (ended_ || terminalClosed_) return false;
        const auto now = scheduling();
        if (!now) return false;
        pollfd ready{.fd = master_, .events = POLLIN, .revents = 0};
        // Blocked in a read after running since the send, with nothing more to read. What it wrote last
        // reaches this side a moment after it was written, so it counts as idle only when a further
        // millisecond brings nothing and it has not run again.
        if (now->runs != runsAtSend_ && blockedReadingInput() && !readAvailable()) {
            const auto later = ::poll(&ready, 1, 1) == 0 ? scheduling() : std::nullopt;
            if (later && later->runs == now->runs) return true;
            continue;
        }
        if (Clock::now() >= deadline) return false;
        // The program's state is not something to wait on, so it is looked at again after a short poll.
        ::poll(&ready, 1, 1);
    }
}

std::optional<ExitStatus> PtySession::waitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        readAvailable();
        if (!ended_) reap(false);
        // Once the program has ended, what it wrote last is read until its side of the terminal is gone.
        if (ended_ && (terminalClosed_ || master_ < 0)) return ended_;
        // At the limit the status can be known although the terminal is still open, as when a
        // background process left by the program holds it; it is returned all the same.
        if (Clock::now() >= deadline) return ended_;
        waitReadable(deadline, true);
    }
}

// Collects the child's status and usage once. Without `block`, wait4 returns 0 while the program
// runs, and the result is false. After success the process number may be given to another process,
// which is why kill and the /proc lookups are guarded by ended_.
bool PtySession::reap(bool block) {
    int status = 0;
    rusage usage{};
    const pid_t result = ::wait4(pid_, &status, block ? 0 : WNOHANG, &usage);
    if (result != pid_) return false;
    ExitStatus ended;
    ended.exited = WIFEXITED(status);
    ended.code = ended.exited ? WEXITSTATUS(status) : -1;
    ended.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    // 1 s and 250000 µs become 1250000 µs; user and system time are added up this way.
    auto microseconds = [](const timeval& t) {
        return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec);
    };
    ended.cpuTime = microseconds(usage.ru_utime) + microseconds(usage.ru_stime);
    ended.peakResidentKilobytes = usage.ru_maxrss;
    ended_ = ended;
    return true;
}

std::optional<PtySession::Scheduling> PtySession::scheduling() const {
    if (ended_) return std::nullopt;
    std::istringstream fields(procFile(pid_, "schedstat"));
    long long cpu = 0;
    long long waited = 0;
    std::uint64_t runs = 0;
    // A file that is absent or unreadable gives an empty text, so the extraction fails and the
    // answer is nullopt.
    if (!(fields >> cpu >> waited >> runs)) return std::nullopt;
    return Scheduling{.cpu = std::chrono::nanoseconds(cpu), .runs = runs};
}

bool PtySession::blockedReadingInput() const {
    const std::string stat = procFile(pid_, "stat");
    // The name in parentheses may itself hold spaces and parentheses, so the last ") " is searched
    // for: in "42 (a) b) S 1" the state is the S after the second one. S is an interruptible
    // sleep.
    const auto afterName = stat.rfind(") ");
    if (afterName == std::string::npos || stat.compare(afterName + 2, 1, "S") != 0) return false;
    std::istringstream call(procFile(pid_, "syscall"));
    long number = -1;
    std::string firstArgument;
    // For a process that is not blocked the file holds the word "running", which does not parse as
    // a number.
    if (!(call >> number >> firstArgument)) return false;
    // The arguments are in hex, so "0x0" is descriptor 0, standard input. A read from another
    // descriptor, such as a pipe, does not count as waiting for a key.
    if (number == SYS_read) return firstArgument == "0x0";
    // These calls count whatever descriptors they watch, since their first argument does not tell.
    // Some architectures lack the older two, hence the conditions.
    for (const long waiting : {
#ifdef SYS_poll
             static_cast<long>(SYS_poll),
#endif
#ifdef SYS_select
             static_cast<long>(SYS_select),
#endif
             static_cast<long>(SYS_ppoll), static_cast<long>(SYS_pselect6)}) {
        if (number == waiting) return true;
    }
    return false;
}

std::string PtySession::lineText(int line) const {
    std::string text;
    for (int column = 1; column <= columns_; ++column) {
        VTermScreenCell cell{};
        vterm_screen_get_cell(screen_, VTermPos{.row = line - 1, .col = column - 1}, &cell);
        if (cell.chars[0] == static_cast<std::uint32_t>(-1)) continue;  // the right half of a wide character
        if (cell.chars[0] == 0) {
            text += ' ';
            continue;
        }
        // A cell holds a base character and its combining marks, ended by a zero unless the array
        // is full, so both limits are needed.
        for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
            kit::appendUtf8(text, cell.chars[i]);
        }
    }
    // On a blank line nothing is found, npos + 1 wraps to 0 and the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string PtySession::screenText() const {
    std::ostringstream text;
    for (int line = 1; line <= rows_; ++line) text << std::setw(2) << line << "|" << lineText(line) << "\n";
    return text.str();
}

// lineText cuts trailing spaces, so a text that ends in a space, such as "$ ", is not found when
// only blanks follow it on the line.
bool PtySession::screenContains(std::string_view text) const {
    for (int line = 1; line <= rows_; ++line) {
        if (lineText(line).find(text) != std::string::npos) return true;
    }
    return false;
}

bool PtySession::showsCharacterIn(char32_t first, char32_t last) const {
    for (int line = 1; line <= rows_; ++line) {
        for (int column = 1; column <= columns_; ++column) {
            VTermScreenCell cell{};
            vterm_screen_get_cell(screen_, VTermPos{.row = line - 1, .col = column - 1}, &cell);
            // The marker in the right half of a wide character, 0xFFFFFFFF, lies above all code
            // points and so outside a range of real characters.
            for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
                if (cell.chars[i] >= first && cell.chars[i] <= last) return true;
            }
        }
    }
    return false;
}

// Goes cell by cell, so a wide character is followed by a space for its right half, which lineText
// leaves out. The range stops at the right edge: from column 79 of 80, a length of 5 gives two
// cells.
std::string PtySession::textAt(int column, int line, int length) const {
    std::string text;
    for (int c = column; c < column + length && c <= columns_; ++c) text += cellAt(c, line).text;
    return text;
}

TerminalCell PtySession::cellAt(int column, int line) const {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{.row = line - 1, .col = column - 1}, &cell);
    TerminalCell result;
    if (cell.chars[0] == 0 || cell.chars[0] == static_cast<std::uint32_t>(-1)) {
        result.text = " ";
    } else {
        for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
            kit::appendUtf8(result.text, cell.chars[i]);
        }
    }
    result.foreground = colourOf(screen_, cell.fg, true);
    result.background = colourOf(screen_, cell.bg, false);
    result.bold = cell.attrs.bold != 0;
    result.blink = cell.attrs.blink != 0;
    result.reverse = cell.attrs.reverse != 0;
    result.underline = cell.attrs.underline != 0;
    return result;
}

ScreenPosition PtySession::cursor() const {
    VTermPos position{};
    vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
    return {.column = position.col + 1, .line = position.row + 1};
}

// The kernel's size is changed first, so a failure leaves the emulator and the stored size as they
// were. Output not yet read at this point is laid out at the new size.
void PtySession::resize(int columns, int rows) {
    if (master_ < 0) throw std::logic_error("the terminal is closed");
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    if (::ioctl(master_, TIOCSWINSZ, &size) != 0) fail("cannot resize the terminal");
    vterm_set_size(vterm_, rows, columns);
    columns_ = columns;
    rows_ = rows;
}

TerminalSettings PtySession::settingsNow() const {
    if (master_ < 0) throw std::logic_error("the terminal is closed");
    TerminalSettings settings;
    // On Linux, asking the master gives the settings of the program's side, so changes the program
    // makes are seen here.
    if (::tcgetattr(master_, &settings.modes) != 0) fail("cannot read the terminal's settings");
    return settings;
}

std::chrono::nanoseconds PtySession::cpuTime() const {
    const auto now = scheduling();
    return now ? now->cpu : std::chrono::nanoseconds{0};
}

void PtySession::sendSignal(int signal) {
    if (!ended_) ::kill(pid_, signal);
}

// Asked on the master, FIONREAD would count the program's output, so the program's side is opened
// for a moment. O_NOCTTY keeps it from becoming the test's controlling terminal, and it is closed
// again at once because an open copy would hide the program's end from readAvailable.
long PtySession::unreadInput() const {
    char name[64];
    if (master_ < 0 || ::ptsname_r(master_, name, sizeof name) != 0) return -1;
    const int terminal = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (terminal < 0) return -1;
    int waiting = 0;
    const bool seen = ::ioctl(terminal, FIONREAD, &waiting) == 0;
    ::close(terminal);
    return seen ? waiting : -1;
}

// The -1 keeps the destructor from closing the descriptor twice and makes send, resize and
// settingsNow throw. Waits no longer expect output, but waitForExit can still collect the status.
void PtySession::closeTerminal() {
    if (master_ >= 0) ::close(master_);
    master_ = -1;
    terminalClosed_ = true;
}

}  // namespace testing_support
