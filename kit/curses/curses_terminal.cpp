// The only file that includes curses.h: its macros (move, clear, scroll, ...) stay out of the rest.
#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include "kit/curses/curses_terminal.hpp"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <optional>
#include <stdexcept>
#include <vector>

#include "kit/colour.hpp"
#include "kit/cp437.hpp"
#include "kit/curses/alt_folding.hpp"
#include "kit/curses/byte_decoding.hpp"
#include "kit/curses/key_mapping.hpp"
#include "kit/curses/look_alike.hpp"
#include "kit/curses/palette.hpp"
#include "kit/curses/screen_damage.hpp"
#include "kit/curses/screen_left_behind.hpp"
#include "kit/curses/screen_view.hpp"
#include "kit/curses/stand_in_output.hpp"
#include "kit/curses/terminal_signals.hpp"
#include "kit/curses/too_small_notice.hpp"
#include "kit/graphics/braille.hpp"
#include "kit/stops.hpp"

// Last, for setupterm: its capability macros (lines, columns, ...) would clash with the names above.
#include <term.h>
#undef lines

namespace kit {
namespace {

// The terminal's string capability, or nothing when it has none.
std::optional<std::string> capability(const char* name) {
    const char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return std::nullopt;
    return std::string(value);
}

// A capability with one number filled in, or nothing.
std::optional<std::string> capability(const char* name, int number) {
    const auto value = capability(name);
    if (!value) return std::nullopt;
    const char* filled = tiparm(value->c_str(), number);
    if (filled == nullptr) return std::nullopt;
    return std::string(filled);
}

// The terminal's name as TERM gives it, quoted after a space, or nothing.
std::string terminalNamed() {
    const char* term = std::getenv("TERM");
    return term ? std::string(" '") + term + "'" : "";
}

// Throws std::runtime_error for a terminal that terminfo does not know or that cannot move its cursor.
// Asked before the library takes over the screen, which it would not give back whole to a terminal it
// cannot use.
void checkTerminal() {
    int error = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) {
        throw std::runtime_error("cannot use the terminal" + terminalNamed());
    }
    const bool addressable = capability("cup").has_value();
    del_curterm(cur_term);
    if (!addressable) throw std::runtime_error("the terminal" + terminalNamed() + " cannot move its cursor");
}

// For the fatal signals, which cannot call the library.
void captureResetSequence() {
    std::string reset;
    for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) reset += capability(name).value_or("");
    setTerminalReset(std::move(reset));
}

// The character that shows a look-alike: its own, or the line-drawing set's piece.
chtype lookAlikeCharacter(LookAlike lookAlike) {
    // clang-format off
    switch (lookAlike.piece) {
        case LinePiece::None: break;
        case LinePiece::VerticalLine: return ACS_VLINE;
        case LinePiece::HorizontalLine: return ACS_HLINE;
        case LinePiece::UpperLeftCorner: return ACS_ULCORNER;
        case LinePiece::UpperRightCorner: return ACS_URCORNER;
        case LinePiece::LowerLeftCorner: return ACS_LLCORNER;
        case LinePiece::LowerRightCorner: return ACS_LRCORNER;
        case LinePiece::LeftTee: return ACS_LTEE;
        case LinePiece::RightTee: return ACS_RTEE;
        case LinePiece::BottomTee: return ACS_BTEE;
        case LinePiece::TopTee: return ACS_TTEE;
        case LinePiece::Cross: return ACS_PLUS;
        case LinePiece::Checkerboard: return ACS_CKBOARD;
        case LinePiece::Block: return ACS_BLOCK;
    }
    // clang-format on
    return static_cast<unsigned char>(lookAlike.character);
}

// The library's attributes for a style.
attr_t cursesAttributes(CellStyle style) {
    attr_t attributes = style.blink ? A_BLINK : A_NORMAL;
    if (style.bold) attributes |= A_BOLD;
    if (style.reverse) attributes |= A_REVERSE;
    return attributes;
}

// The key codes that the library gives the modified cursor and editing keys of this terminal.
using ModifiedKeys = std::vector<std::pair<wint_t, TerminalKey>>;

ModifiedKeys findModifiedKeys() {
    ModifiedKeys found;
    for (const ModifiedKeyName& name : modifiedKeyNames()) {
        const auto sequence = capability(name.capability.c_str());
        const int code = sequence ? key_defined(sequence->c_str()) : 0;
        if (code > 0) found.emplace_back(static_cast<wint_t>(code), name.key);
    }
    return found;
}

std::optional<TerminalKey> terminalKey(int result, wint_t key, const ModifiedKeys& modified) {
    using Kind = TerminalKey::Kind;
    if (result == OK) return TerminalKey{.kind = Kind::Character, .character = static_cast<char32_t>(key)};
    for (const auto& [code, modifiedKey] : modified) {
        if (code == key) return modifiedKey;
    }
    if (key >= static_cast<wint_t>(KEY_F(1)) && key <= static_cast<wint_t>(KEY_F(63))) {
        return TerminalKey{.kind = Kind::Function, .number = static_cast<int>(key) - KEY_F0};
    }
    // clang-format off
    switch (key) {
        case KEY_UP: return TerminalKey{.kind = Kind::Up};
        case KEY_DOWN: return TerminalKey{.kind = Kind::Down};
        case KEY_LEFT: return TerminalKey{.kind = Kind::Left};
        case KEY_RIGHT: return TerminalKey{.kind = Kind::Right};
        case KEY_HOME: case KEY_A1: return TerminalKey{.kind = Kind::Home};
        case KEY_END: case KEY_C1: return TerminalKey{.kind = Kind::End};
        case KEY_PPAGE: case KEY_A3: return TerminalKey{.kind = Kind::PageUp};
        case KEY_NPAGE: case KEY_C3: return TerminalKey{.kind = Kind::PageDown};
        case KEY_IC: return TerminalKey{.kind = Kind::Insert};
        case KEY_DC: return TerminalKey{.kind = Kind::Delete};
        case KEY_B2: return TerminalKey{.kind = Kind::Centre};
        case KEY_BACKSPACE: return TerminalKey{.kind = Kind::Backspace};
        case KEY_ENTER: return TerminalKey{.kind = Kind::KeypadEnter};
        case KEY_BTAB: return TerminalKey{.kind = Kind::BackTab};
        default: return std::nullopt;
    }
    // clang-format on
}

constexpr int kWakeUpMilliseconds = 100;

// What a terminal in bracketed paste mode sends before and after a paste. The programs do not ask for the
// mode, but a terminal may have it on still from a program before; read as keys, the markers would be an
// Esc, which clears the line being typed, and a 2, which opens a directory tool. Each is taken as one key
// of a code that maps to none, so that a paste reads as the keys typed.
constexpr const char* kPasteMarkers[] = {"\x1b[200~", "\x1b[201~"};
constexpr int kPasteMarkerKey = KEY_MAX + 1;

// True when the terminal has hung up: a closed pseudo-terminal, a dropped line.
bool terminalGone() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
    return ::poll(&input, 1, 0) < 0 || (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// True when the terminal has sent something not yet read.
bool inputWaiting() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
    return ::poll(&input, 1, 0) > 0;
}

bool isResize(int result, wint_t key) {
    return result == KEY_CODE_YES && key == KEY_RESIZE;
}

// A typed byte above 127, which a locale without UTF-8 leaves to be decoded.
bool isHighByte(int result, wint_t key) {
    return result == OK && key >= 0x80 && key <= 0xFF;
}

// ncurses writes an update out in pieces, a write after every cursor movement, for as long as its screen
// has never been suspended (endwin) and resumed; from then on each update is one write, which makes a
// full redraw far cheaper. So once, right after an update (whose end has sent everything), the screen is
// suspended and resumed with a stand-in of the same size and modes in place of the output: the library
// repaints there what the terminal shows, and the terminal sees none of it. Without a stand-in, updates
// stay in pieces.
void sendUpdatesWhole() {
    withOutputToStandIn(::fileno(stdout), [] {
        endwin();
        doupdate();
        // The suspension took the keypad out of its application mode and the resumption left it out; put
        // back out of the terminal's sight, it is not sent to the terminal again.
        keypad(stdscr, TRUE);
    });
}

}  // namespace

struct CursesTerminal::State {
    SCREEN* screen = nullptr;
    bool ended = false;
    bool unicode = false;
    Palette palette = Palette::Monochrome;

    ScreenCells cells{};
    Position cursor{1, 1};
    ScreenCells drawn{};
    bool drawnValid = false;  // false: every cell is drawn again
    ScreenView view{};        // the lines the terminal shows
    bool graphics = false;
    bool updatesWhole = false;  // the library has been made to send each update in one write
    std::optional<Bitmap> bitmap;
    std::deque<KeyEvent> keys;
    ModifiedKeys modifiedKeys;
    LeftBehindTerminal leftBehind;

    void setUpColours();
    void setUpLeftBehind();
    attr_t attributesOf(Attribute a) const { return cursesAttributes(cellStyle(palette, a)); }
    short pairOf(Attribute a) const { return colourPair(palette, a.foreground, a.background); }
    std::array<wchar_t, 256> glyphs{};  // what a UTF-8 terminal shows for each code

    void setUpGlyphs();
    void drawRun(const CellRun& run);
    bool tooSmall() const { return tooSmallForTheScreen(COLS, LINES); }
    void drawNotice();
    void redraw();
    void chooseView();
    void drawGraphics();
    void update();
    int read(wint_t& key);
    void readInput(bool wait);
    void takeWaiting();
    void suspend();
    void take(int result, wint_t key);
    void push(const std::vector<TerminalKey>& folded);
};

void CursesTerminal::State::setUpColours() {
    if (!has_colors() || start_color() == ERR) return;
    palette = paletteFor(COLORS, COLOR_PAIRS);
    // 64 pairs hold every pair of eight colours only when pair 0, the default, is black on black.
    if (palette == Palette::Ansi8) assume_default_colors(COLOR_BLACK, COLOR_BLACK);
    for (const ColourPairColours& pair : colourPairs(palette)) {
        init_pair(pair.pair, pair.foreground, pair.background);
    }
}

// What the screen left behind at the end is written with: the colours of the palette in use through the
// terminal's own capabilities (none on a terminal without colours), and its way one line up.
void CursesTerminal::State::setUpLeftBehind() {
    leftBehind.unicode = unicode;
    leftBehind.up = capability("cuu1").value_or("");
    leftBehind.clearToEnd = capability("el").value_or("");
    leftBehind.wholeLines = tigetflag("xenl") > 0 || tigetflag("am") <= 0;
    const std::string plain = capability("sgr0").value_or("");
    leftBehind.reset = plain + capability("op").value_or("");
    if (palette == Palette::Monochrome) return;
    const std::string blink = capability("blink").value_or("");
    const std::string bold = capability("bold").value_or("");
    for (int byte = 0; byte < 256; ++byte) {
        const Attribute a = Attribute::fromByte(static_cast<std::uint8_t>(byte));
        const auto foreground = capability("setaf", terminalColour(palette, a.foreground));
        const auto background = capability("setab", terminalColour(palette, a.background));
        if (!foreground || !background) {
            leftBehind.attributes = {};
            return;
        }
        std::string& bytes = leftBehind.attributes[static_cast<std::size_t>(byte)];
        bytes = plain + *foreground + *background;
        const CellStyle style = cellStyle(palette, a);
        if (style.blink) bytes += blink;
        if (style.bold) bytes += bold;
    }
}

void CursesTerminal::State::setUpGlyphs() {
    for (int code = 0; code < 256; ++code) {
        const wchar_t glyph =
            code == 0 ? L' ' : static_cast<wchar_t>(unicodeOf(static_cast<std::uint8_t>(code)));
        glyphs[static_cast<std::size_t>(code)] = ::wcwidth(glyph) == 1 ? glyph : L'?';
    }
}

// Draws a run of cells: in one call where the terminal shows UTF-8, else a look-alike at a time.
void CursesTerminal::State::drawRun(const CellRun& run) {
    if (!view.shows(run.line)) return;
    const auto& row = cells[run.line - 1];
    const int terminalLine = run.line - view.firstLine;
    if (!unicode) {
        for (int column = run.column; column < run.column + run.length; ++column) {
            const Cell cell = row[column - 1];
            const Attribute a = Attribute::fromByte(cell.attribute);
            mvwaddch(stdscr, terminalLine, column - 1,
                     lookAlikeCharacter(lookAlike(cell.code)) | attributesOf(a) | COLOR_PAIR(pairOf(a)));
        }
        return;
    }
    std::array<cchar_t, kColumns> text{};
    for (int i = 0; i < run.length; ++i) {
        const Cell cell = row[run.column - 1 + i];
        const Attribute a = Attribute::fromByte(cell.attribute);
        const wchar_t glyph[2] = {glyphs[cell.code], L'\0'};
        setcchar(&text[static_cast<std::size_t>(i)], glyph, attributesOf(a), pairOf(a), nullptr);
    }
    mvwadd_wchnstr(stdscr, terminalLine, run.column - 1, text.data(), run.length);
}

void CursesTerminal::State::drawNotice() {
    werase(stdscr);
    for (const PlacedText& line : tooSmallNotice(COLS, LINES)) {
        mvwaddnstr(stdscr, line.line, line.column, line.text.c_str(), COLS);
    }
    drawnValid = false;
    update();
}

void CursesTerminal::State::redraw() {
    if (tooSmall()) {
        drawNotice();
        return;
    }
    chooseView();
    if (graphics && bitmap) {
        drawGraphics();
    } else if (!graphics) {
        if (!drawnValid) werase(stdscr);
        for (const CellRun& run : changedRuns(drawn, cells, drawnValid)) drawRun(run);
        drawn = cells;
        drawnValid = true;
        curs_set(1);
        wmove(stdscr, cursor.line - view.firstLine, cursor.column - 1);
    }
    update();
}

// The lines to show: those around the cursor, or the graphics screen's top ones. When they change, every
// cell is drawn again where it now belongs.
void CursesTerminal::State::chooseView() {
    const ScreenView now = screenView(LINES, graphics ? 1 : cursor.line);
    if (now == view) return;
    view = now;
    drawnValid = false;
}

void CursesTerminal::State::drawGraphics() {
    const BrailleScreen braille = brailleScreen(*bitmap);
    const Attribute white{15, 0, false};
    const short pair = pairOf(white);
    for (int line = view.firstLine; line <= view.lastLine(); ++line) {
        for (int column = 1; column <= kColumns; ++column) {
            wchar_t text[2] = {static_cast<wchar_t>(braille[line - 1][column - 1]), L'\0'};
            if (!unicode) text[0] = text[0] == 0x2800 ? L' ' : L'#';
            cchar_t cell;
            setcchar(&cell, text, attributesOf(white), pair, nullptr);
            mvwadd_wch(stdscr, line - view.firstLine, column - 1, &cell);
        }
    }
    drawnValid = false;
    curs_set(0);
}

// Sends the changes to the terminal.
void CursesTerminal::State::update() {
    wnoutrefresh(stdscr);
    doupdate();
    if (!updatesWhole) {
        updatesWhole = true;
        sendUpdatesWhole();
    }
}

// Takes everything the terminal has sent into the queue of keys; when `wait`, first waits until there is at
// least one key. The library's own buffer is left empty, so that a look at the input says all.
void CursesTerminal::State::readInput(bool wait) {
    for (;;) {
        if (takeSuspendRequest()) suspend();
        if (const int signal = takeStopSignal()) {
            if (signal == SIGINT) {
                keys.push_back(KeyEvent::ctrlBreak());
                return;
            }
            throw SignalStop{signal};
        }
        const bool waiting = wait && keys.empty();
        // A wait wakes up now and then: a signal or a resize that came just before the read began would
        // otherwise wait for the next key.
        wtimeout(stdscr, waiting ? kWakeUpMilliseconds : 0);
        wint_t key = 0;
        const int result = read(key);
        if (result == ERR) {
            if (!waiting) return;
            if (terminalGone()) throw SignalStop{SIGHUP};
            continue;
        }
        take(result, key);
    }
}

// Takes everything the terminal has sent into the queue of keys, without waiting.
void CursesTerminal::State::takeWaiting() {
    wtimeout(stdscr, 0);
    wint_t key = 0;
    for (int result = read(key); result != ERR; result = read(key)) take(result, key);
}

// Stops the program as the shell asked, the terminal given back to it meanwhile, and takes the terminal
// again when the program goes on, its screen drawn anew. What was typed before the stop is taken first:
// left in the terminal, the shell would read it, or a change of modes throw it away.
void CursesTerminal::State::suspend() {
    takeWaiting();
    endwin();
    stopAsAsked();
    // The modes the shell left the terminal in are the ones to give back at the end.
    def_shell_mode();
    drawnValid = false;
    redraw();
    // The resumption leaves the keypad out of its application mode.
    keypad(stdscr, TRUE);
}

// One read of the terminal: OK and a character, KEY_CODE_YES and a key code, or ERR when nothing came in
// time. Where the locale is not UTF-8 a character is one byte as typed, which take() decodes.
int CursesTerminal::State::read(wint_t& key) {
    if (unicode) return wget_wch(stdscr, &key);
    const int code = wgetch(stdscr);
    if (code == ERR) return ERR;
    key = static_cast<wint_t>(code);
    return code >= KEY_MIN ? KEY_CODE_YES : OK;
}

// Takes one read, and what has come at once after it where that decides what it stands for: behind an Esc,
// whether it is Alt with a key; behind the first bytes of a UTF-8 sequence, the rest of it. A resize draws
// the screen again.
void CursesTerminal::State::take(int result, wint_t key) {
    std::vector<TerminalRead> reads;
    std::string bytes;  // typed bytes above 127 not yet decoded
    auto decodeBytes = [&] {
        for (const char32_t c : charactersOfTypedBytes(bytes)) {
            reads.push_back(TerminalKey{.kind = TerminalKey::Kind::Character, .character = c});
        }
        bytes.clear();
    };
    for (;;) {
        if (isResize(result, key)) {
            decodeBytes();
            push(foldAlt(reads));
            drawnValid = false;
            redraw();
            return;
        }
        if (!unicode && isHighByte(result, key)) {
            bytes += static_cast<char>(key);
        } else {
            decodeBytes();
            reads.push_back(terminalKey(result, key, modifiedKeys));
        }
        const bool decided = bytes.empty() ? !mayStartAlt(reads.back()) : utf8BytesWanted(bytes) == 0;
        if (decided) break;
        wtimeout(stdscr, 0);
        result = read(key);
        if (result == ERR) break;
    }
    decodeBytes();
    push(foldAlt(reads));
}

void CursesTerminal::State::push(const std::vector<TerminalKey>& folded) {
    for (const TerminalKey& key : folded) {
        if (auto event = consoleKey(key)) keys.push_back(*event);
    }
}

CursesTerminal::CursesTerminal() : state_(std::make_unique<State>()) {
    state_->unicode = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    // The modified cursor keys are known by terminfo names of the terminal's own (kLFT5 ...).
    use_extended_names(TRUE);
    checkTerminal();
    state_->screen = newterm(nullptr, stdout, stdin);
    if (state_->screen == nullptr) throw std::runtime_error("cannot use the terminal" + terminalNamed());
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    for (const char* marker : kPasteMarkers) define_key(marker, kPasteMarkerKey);
    state_->modifiedKeys = findModifiedKeys();
    intrflush(stdscr, FALSE);
    set_escdelay(25);
    // Finish every update at once: looking for typeahead in the middle of one flushes the output in many
    // small writes.
    typeahead(-1);
    state_->setUpColours();
    state_->setUpGlyphs();
    state_->setUpLeftBehind();
    captureResetSequence();
}

CursesTerminal::~CursesTerminal() {
    restore();
    if (state_->screen != nullptr) delscreen(state_->screen);
}

void CursesTerminal::restore() {
    if (state_->ended) return;
    state_->ended = true;
    curs_set(1);
    endwin();
}

LeftBehindTerminal CursesTerminal::leftBehind() const {
    LeftBehindTerminal terminal = state_->leftBehind;
    terminal.lines = LINES;
    return terminal;
}

void CursesTerminal::show(const ScreenCells& cells, Position cursor) {
    state_->cells = cells;
    state_->cursor = cursor;
    if (!state_->graphics) state_->redraw();
}

KeyEvent CursesTerminal::readKey() {
    state_->readInput(true);
    const KeyEvent key = state_->keys.front();
    state_->keys.pop_front();
    return key;
}

bool CursesTerminal::breakPending() {
    // Asked before every write: a look at the input is far cheaper than a read through the library.
    if (signalPending() || inputWaiting()) state_->readInput(false);
    for (const KeyEvent& key : state_->keys) {
        if (key.kind == KeyEvent::Kind::Break) return true;
    }
    return false;
}

void CursesTerminal::delay(int milliseconds) {
    napms(milliseconds);
    if (takeSuspendRequest()) state_->suspend();
    if (const int signal = takeStopSignal()) {
        if (signal != SIGINT) throw SignalStop{signal};
        state_->keys.push_back(KeyEvent::ctrlBreak());
    }
}

std::int64_t CursesTerminal::milliseconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

void CursesTerminal::beep() {
    ::beep();
}

bool CursesTerminal::openGraphics() {
    state_->graphics = true;
    state_->bitmap = Bitmap{};
    state_->redraw();
    return true;
}

void CursesTerminal::showGraphics(const Bitmap& bitmap) {
    state_->bitmap = bitmap;
    state_->redraw();
}

void CursesTerminal::closeGraphics() {
    state_->graphics = false;
    state_->bitmap.reset();
    state_->drawnValid = false;
    state_->redraw();
}

}  // namespace kit
