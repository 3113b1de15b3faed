#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace testing_support {

/// How long a wait lasts when no limit is given: long enough for a loaded machine, since a wait ends as
/// soon as what it waits for is there.
inline constexpr std::chrono::milliseconds kDefaultTimeout{30'000};

/// A program to run in a pseudo-terminal.
struct PtyProgram {
    std::string path;
    std::vector<std::string> arguments;  ///< without the program name
    std::filesystem::path directory;     ///< its working directory; empty: the caller's
    /// NAME=value settings added to the caller's environment (replacing a variable of the same name).
    /// LINES and COLUMNS are always removed, so that the program takes its size from the terminal.
    std::vector<std::string> environment{"TERM=xterm-256color", "LANG=C.UTF-8", "LC_ALL=C.UTF-8"};
    int columns = 80;
    int rows = 25;
    bool inputIsTerminal = true;  ///< false: standard input is /dev/null, the output still the terminal
};

/// A colour of a cell as the terminal holds it.
struct TerminalColour {
    bool isDefault = false;  ///< the terminal's default colour: none was set
    int index = -1;          ///< the palette index (0-255) when the colour was given by one, else -1
    std::uint8_t red = 0;    ///< the colour as shown, palette colours looked up in the terminal's palette
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const TerminalColour&, const TerminalColour&) = default;
};

/// One cell of the terminal's screen.
struct TerminalCell {
    std::string text;  ///< its character in UTF-8; a space for an empty cell
    TerminalColour foreground;
    TerminalColour background;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool underline = false;

    friend bool operator==(const TerminalCell&, const TerminalCell&) = default;
};

/// The termios of the pseudo-terminal, compared by flags, line discipline, control characters and speeds.
struct TerminalSettings {
    termios modes{};
    friend bool operator==(const TerminalSettings& a, const TerminalSettings& b);
    friend std::ostream& operator<<(std::ostream& out, const TerminalSettings& settings);
};

/// How a program ended, with what it used.
struct ExitStatus {
    bool exited = false;  ///< true: ended by exit with `code`; false: ended by `signal`
    int code = -1;
    int signal = 0;
    std::chrono::microseconds cpuTime{0};  ///< user + system time of the whole run
    long peakResidentKilobytes = 0;        ///< maximum resident set size

    bool exitedWith(int status) const { return exited && code == status; }
    friend std::ostream& operator<<(std::ostream& out, const ExitStatus& status);
};

/// A position on the screen, counted from 1.
struct ScreenPosition {
    int column = 1;
    int line = 1;
    friend bool operator==(ScreenPosition, ScreenPosition) = default;
};

/// A program running in a pseudo-terminal of its own, its output read by a terminal emulator (libvterm,
/// with the alternate screen), so that a test sees the screen as a terminal shows it and sends keys as a
/// terminal sends them. Output is read only while the session waits or pumps; every wait ends as soon as
/// its condition holds, at the latest at its limit. Lines and columns are counted from 1.
class PtySession {
  public:
    /// Starts the program; throws std::runtime_error when the pseudo-terminal or the process cannot be
    /// made. A program that cannot be executed ends with status 127, its reason on the screen.
    explicit PtySession(const PtyProgram& program);
    /// Kills the program if it still runs.
    ~PtySession();
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    /// When the program was started (just before the fork).
    std::chrono::steady_clock::time_point startedAt() const { return startedAt_; }

    /// Sends bytes as the terminal's keyboard sends them ("\r" Enter, "\x1b[A" Up, "\x03" Ctrl-C).
    void send(std::string_view bytes);
    /// Waits until `condition` holds, reading the program's output meanwhile; false when the limit passes
    /// or the program has closed the terminal without the condition holding.
    bool waitFor(const std::function<bool(const PtySession&)>& condition,
                 std::chrono::milliseconds timeout = kDefaultTimeout);
    /// Waits until the text is on the screen, within one line.
    bool waitForText(std::string_view text, std::chrono::milliseconds timeout = kDefaultTimeout);
    /// Waits until the program, having run since the last send (or its start), blocks reading its input
    /// with no output left unread: it has done all it does for that key. Meant after sending one key or key
    /// sequence; false at the limit, when the program has ended, or where the system does not show a
    /// process's scheduling (/proc/<pid>/schedstat and /proc/<pid>/syscall).
    bool waitUntilIdle(std::chrono::milliseconds timeout = kDefaultTimeout);
    /// Waits for the program to end, reading its output to the end; nullopt when the limit passes first.
    std::optional<ExitStatus> waitForExit(std::chrono::milliseconds timeout = kDefaultTimeout);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    /// One line of the screen in UTF-8, trailing spaces cut.
    std::string lineText(int line) const;
    /// The whole screen, a line of text a line, for failure messages.
    std::string screenText() const;
    /// The characters of `length` cells from a cell on, in UTF-8, spaces included.
    std::string textAt(int column, int line, int length) const;
    /// True when the text is on one line of the screen.
    bool screenContains(std::string_view text) const;
    /// True when a character from `first` to `last` (code points, both included) is on the screen.
    bool showsCharacterIn(char32_t first, char32_t last) const;
    TerminalCell cellAt(int column, int line) const;
    ScreenPosition cursor() const;
    bool cursorVisible() const { return cursorVisible_; }
    /// True while the program shows the terminal's alternate screen.
    bool alternateScreen() const { return alternateScreen_; }

    /// Changes the terminal's size; the kernel sends the program SIGWINCH.
    void resize(int columns, int rows);
    /// The termios of the pseudo-terminal before the program started, and now.
    const TerminalSettings& settingsAtStart() const { return settingsAtStart_; }
    TerminalSettings settingsNow() const;
    /// Bytes the program has written to the terminal and the session has read.
    std::uint64_t bytesWritten() const { return bytesWritten_; }
    /// CPU time the program's main thread has used so far, to the nanosecond; zero once it has ended.
    std::chrono::nanoseconds cpuTime() const;

    void sendSignal(int signal);
    /// The bytes sent that wait in the terminal for the program to read them; -1 when that cannot be
    /// seen. A key sent is there once the terminal has taken it in, a moment after the send.
    long unreadInput() const;
    /// Closes the terminal's side of the pseudo-terminal, as when a terminal window is closed; nothing can
    /// be sent or read afterwards.
    void closeTerminal();

  private:
    struct Callbacks;
    friend struct Callbacks;
    struct Scheduling {
        std::chrono::nanoseconds cpu{0};
        std::uint64_t runs = 0;  // times the program was put on a processor
    };

    void startChild(const PtyProgram& program);
    void setUpTerminal();
    bool readAvailable();
    void waitReadable(std::chrono::steady_clock::time_point deadline, bool withProgramEnd);
    std::optional<Scheduling> scheduling() const;
    bool blockedReadingInput() const;
    bool reap(bool block);

    pid_t pid_ = -1;
    int master_ = -1;
    int pidDescriptor_ = -1;
    bool terminalClosed_ = false;  // the program's side has gone: nothing more to read
    std::optional<ExitStatus> ended_;
    VTerm* vterm_ = nullptr;
    VTermScreen* screen_ = nullptr;
    int columns_ = 0;
    int rows_ = 0;
    bool alternateScreen_ = false;
    bool cursorVisible_ = true;
    std::uint64_t bytesWritten_ = 0;
    std::uint64_t runsAtSend_ = 0;
    TerminalSettings settingsAtStart_;
    std::chrono::steady_clock::time_point startedAt_;
};

}  // namespace testing_support
