// The only file that includes curses.h: its macros (move, clear, scroll, ...) stay out of the rest.
#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include "kit/curses/curses_terminal.hpp"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "kit/colour.hpp"
#include "kit/cp437.hpp"
#include "kit/curses/alt_folding.hpp"
#include "kit/curses/byte_decoding.hpp"
#include "kit/curses/frame_painting.hpp"
#include "kit/curses/key_mapping.hpp"
#include "kit/curses/look_alike.hpp"
#include "kit/curses/palette.hpp"
#include "kit/curses/screen_frames.hpp"
#include "kit/curses/screen_left_behind.hpp"
#include "kit/curses/terminal_signals.hpp"
#include "kit/curses/too_small_notice.hpp"
#include "kit/graphics/braille.hpp"
#include "kit/stops.hpp"
#include "kit/write_all.hpp"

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

// The bytes that the terminal is sent for a capability filled in: its padding dealt with as the library
// deals with it.
std::string sent(const char* filled) {
    static std::string* bytes = nullptr;
    std::string result;
    bytes = &result;
    tputs(filled, 1, [](int byte) {
        bytes->push_back(static_cast<char>(byte));
        return byte;
    });
    return result;
}

// A capability as sent, or nothing where the terminal lacks it.
std::string sentCapability(const char* name) {
    const auto value = capability(name);
    return value ? sent(value->c_str()) : std::string();
}

// A capability with one or two numbers filled in, as sent; each kept once made, as the painter asks for the
// same ones again and again. Nothing where the terminal lacks it.
class FilledCapability {
  public:
    explicit FilledCapability(const char* name) : format_(capability(name)) {}
    bool present() const { return format_.has_value(); }
    std::string operator()(int first, int second = 0) {
        const std::pair key{first, second};
        auto made = made_.find(key);
        if (made == made_.end()) {
            const char* filled = tiparm(format_->c_str(), first, second);
            made = made_.emplace(key, filled ? sent(filled) : std::string()).first;
        }
        return made->second;
    }

  private:
    std::optional<std::string> format_;
    std::map<std::pair<int, int>, std::string> made_;
};

// The capability filled in with one number, through `number` (the colour numbers of setf and setb are not
// those of setaf and setab); empty where the terminal lacks it.
std::function<std::string(int)> filledWithOne(const char* name, int (*number)(int) = nullptr) {
    auto capability = std::make_shared<FilledCapability>(name);
    if (!capability->present()) return {};
    return [capability, number](int value) { return (*capability)(number ? number(value) : value); };
}

// setf and setb number the colours blue-green-red.
int blueGreenRed(int colour) {
    return colour < 8 ? ((colour & 1) << 2) | (colour & 2) | ((colour & 4) >> 2) : colour;
}

// What the painter tells this terminal things with; without `colours`, no colour at all.
TerminalCodes terminalCodes(bool colours) {
    TerminalCodes codes;
    auto cup = std::make_shared<FilledCapability>("cup");
    codes.moveTo = [cup](Spot spot) { return (*cup)(spot.line, spot.column); };
    codes.moveToColumn = filledWithOne("hpa");
    codes.moveToLine = filledWithOne("vpa");
    codes.moveRight = filledWithOne("cuf");
    codes.eraseCharacters = filledWithOne("ech");
    if (auto csr = std::make_shared<FilledCapability>("csr"); csr->present()) {
        codes.scrollRegion = [csr](int top, int bottom) { return (*csr)(top, bottom); };
    }
    if (auto rep = std::make_shared<FilledCapability>("rep"); rep->present()) {
        codes.repeat = [rep](char character, int count) {
            return (*rep)(static_cast<unsigned char>(character), count);
        };
    }
    if (colours) {
        const bool ansi = capability("setaf").has_value();
        codes.foreground = filledWithOne(ansi ? "setaf" : "setf", ansi ? nullptr : blueGreenRed);
        codes.background = filledWithOne(ansi ? "setab" : "setb", ansi ? nullptr : blueGreenRed);
    }
    codes.toLineStart = sentCapability("cr");
    codes.eraseToLineEnd = sentCapability("el");
    codes.insertCharacter = sentCapability("ich1");
    if (codes.insertCharacter.empty()) {
        if (const auto insert = filledWithOne("ich")) codes.insertCharacter = insert(1);
    }
    codes.clear = sentCapability("clear");
    codes.scrollForward = sentCapability("ind");
    codes.scrollReverse = sentCapability("ri");
    codes.plain = sentCapability("sgr0");
    codes.defaultColours = sentCapability("op");
    codes.bold = sentCapability("bold");
    codes.blink = sentCapability("blink");
    codes.reverse = sentCapability("rev");
    codes.lineDrawingOn = sentCapability("smacs");
    codes.lineDrawingOff = sentCapability("rmacs");
    codes.wrapOff = sentCapability("rmam");
    codes.wrapOn = sentCapability("smam");
    codes.erasesInColour = tigetflag("bce") > 0;
    codes.wrapsAtRightMargin = tigetflag("am") > 0;
    codes.wrapsLate = tigetflag("xenl") > 0;
    codes.movesWithAttributes = tigetflag("msgr") > 0;
    return codes;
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

}  // namespace

struct CursesTerminal::State {
    SCREEN* screen = nullptr;
    bool ended = false;
    bool unicode = false;
    bool coloured = false;  // the library's colours are started
    Palette palette = Palette::Monochrome;

    ScreenCells cells{};
    Position cursor{1, 1};
    bool graphics = false;
    std::optional<Bitmap> bitmap;
    FrameStyle style;
    std::optional<FramePainter> painter;
    std::deque<KeyEvent> keys;
    ModifiedKeys modifiedKeys;
    LeftBehindTerminal leftBehind;

    void setUpColours();
    void setUpStyle();
    void setUpLeftBehind();
    void redraw();
    void show(const Frame& frame);
    void retake();
    void handBack();
    int read(wint_t& key);
    void readInput(bool wait);
    void takeWaiting();
    void suspend();
    void take(int result, wint_t key);
    void push(const std::vector<TerminalKey>& folded);
};

void CursesTerminal::State::setUpColours() {
    coloured = has_colors() && start_color() != ERR;
    if (coloured) palette = paletteFor(COLORS, COLOR_PAIRS);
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
        const CellStyle shown = cellStyle(palette, a);
        if (shown.blink) bytes += blink;
        if (shown.bold) bytes += bold;
    }
}

// Each code's character: where the terminal shows UTF-8 the code page's own (a ? where it has no glyph of
// one cell), else its look-alike, drawn with the terminal's line-drawing set; each attribute's pen in the
// palette; and the library's blank, the colours its first pair has: white on black, black on black in Ansi8,
// none without colours.
void CursesTerminal::State::setUpStyle() {
    style.unicode = unicode;
    const std::string lineDrawingSet = capability("acsc").value_or("");
    for (int code = 0; code < 256; ++code) {
        FrameCell& glyph = style.glyphs[static_cast<std::size_t>(code)];
        if (unicode) {
            const auto character =
                code == 0 ? L' ' : static_cast<wchar_t>(unicodeOf(static_cast<std::uint8_t>(code)));
            glyph.character = ::wcwidth(character) == 1 ? static_cast<char32_t>(character) : U'?';
            continue;
        }
        const LookAlike alike = lookAlike(static_cast<std::uint8_t>(code));
        const DrawnPiece drawn = alike.piece == LinePiece::None ? DrawnPiece{alike.character, false}
                                                                : drawnPiece(alike.piece, lineDrawingSet);
        glyph.character = static_cast<unsigned char>(drawn.character);
        glyph.pen.lineDrawing = drawn.lineDrawing;
    }
    Pen& blank = style.blank.pen;
    if (coloured) {
        blank.foreground = palette == Palette::Ansi8 ? COLOR_BLACK : COLOR_WHITE;
        blank.background = COLOR_BLACK;
    }
    for (int byte = 0; byte < 256; ++byte) {
        style.pens[static_cast<std::size_t>(byte)] =
            penFor(palette, Attribute::fromByte(static_cast<std::uint8_t>(byte)), blank);
    }
}

void CursesTerminal::State::redraw() {
    if (tooSmallForTheScreen(COLS, LINES)) {
        show(tooSmallFrame(LINES, COLS, style));
        return;
    }
    // The lines to show: those around the cursor, or the graphics screen's top ones.
    const ScreenView view = screenView(LINES, graphics ? 1 : cursor.line);
    if (!graphics) {
        curs_set(1);
        show(textFrame(cells, cursor, view, LINES, COLS, style));
    } else if (bitmap) {
        curs_set(0);
        show(graphicsFrame(brailleScreen(*bitmap), view, LINES, COLS, style));
    }
}

// Sends the terminal what changes, in one write.
void CursesTerminal::State::show(const Frame& frame) {
    const std::string bytes = painter->paint(frame);
    if (!bytes.empty()) writeAll(STDOUT_FILENO, bytes);
}

// Lets the library write what it has to, its screen set up or resumed or resized (it clears the screen),
// and has the frames painted anew from there on. The library's own window is never written to, so that it
// has nothing of its own to draw later.
void CursesTerminal::State::retake() {
    wnoutrefresh(stdscr);
    doupdate();
    painter->forget();
}

// Leaves the terminal as the library believes it to be before it takes it over.
void CursesTerminal::State::handBack() {
    writeAll(STDOUT_FILENO, painter->handBack());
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
    handBack();
    endwin();
    stopAsAsked();
    // The modes the shell left the terminal in are the ones to give back at the end.
    def_shell_mode();
    retake();
    // The resumption leaves the keypad out of its application mode.
    keypad(stdscr, TRUE);
    redraw();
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
            retake();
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
    state_->setUpColours();
    state_->setUpStyle();
    state_->setUpLeftBehind();
    state_->painter.emplace(terminalCodes(state_->coloured), state_->style.blank.pen);
    captureResetSequence();
    state_->retake();
}

CursesTerminal::~CursesTerminal() {
    restore();
    if (state_->screen != nullptr) delscreen(state_->screen);
}

void CursesTerminal::restore() {
    if (state_->ended) return;
    state_->ended = true;
    state_->handBack();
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
    state_->redraw();
}

}  // namespace kit
