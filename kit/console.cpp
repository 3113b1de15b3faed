/*
 * Keeps a text screen as cells in memory, with a line editor on top, and hands the cells to the
 * terminal in present(). Text goes through put, which acts on control codes, or straight to
 * putGlyph, which stores any code as a cell; both wrap and scroll so that the cursor stays inside
 * the window. Reads present the cells before they wait for a key. readKey and the line editor
 * share one pending scan code, and a Ctrl-Break leaves either of them through breakStop as an
 * exception.
 */
#include "kit/console.hpp"

#include <chrono>

#include "kit/stops.hpp"

namespace kit {
namespace {

constexpr std::uint8_t kBell = 7;
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kLineFeed = 10;
constexpr std::uint8_t kCarriageReturn = 13;
constexpr std::uint8_t kCtrlA = 1;
constexpr std::uint8_t kCtrlD = 4;
constexpr std::uint8_t kCtrlF = 6;
constexpr std::uint8_t kCtrlK = 11;
constexpr std::uint8_t kCtrlS = 19;
constexpr std::uint8_t kEscape = 27;

// Edges count from 1 and are inclusive, so a window of a single cell is valid. The cell loops
// index the screen by the window without further checks and rely on this.
bool valid(Rect r) {
    return r.left >= 1 && r.top >= 1 && r.right <= kColumns && r.bottom <= kLines && r.left <= r.right &&
           r.top <= r.bottom;
}

}  // namespace

Console::Console(Terminal& terminal) : terminal_(terminal) {
    // The cells and the cursor already have their member initialisers here, so the cell can be
    // read.
    attribute_ = Attribute::fromByte(cell(cursor_).attribute);
    attribute_.blink = false;
}

void Console::setWindow(Rect window) {
    if (!valid(window)) return;
    window_ = window;
    cursor_ = {window.left, window.top};
}

void Console::setForeground(std::uint8_t n) {
    attribute_.foreground = n & 15;
    // For example, 20 gives foreground 4 with blink on.
    attribute_.blink = n > 15;
}

void Console::setBackground(std::uint8_t n) {
    attribute_.background = n & 7;
}

void Console::setAttribute(std::uint8_t byte) {
    attribute_ = Attribute::fromByte(byte);
}

void Console::clearWindow() {
    const Cell blank{' ', attribute_.byte()};
    for (int line = window_.top; line <= window_.bottom; ++line) {
        for (int column = window_.left; column <= window_.right; ++column) {
            cells_[line - 1][column - 1] = blank;
        }
    }
    cursor_ = {window_.left, window_.top};
}

void Console::gotoXY(int column, int line) {
    // Both counts start at 1, hence the minus one: in a window whose left edge is 11, column 5 is
    // screen column 15.
    const Position target{window_.left + column - 1, window_.top + line - 1};
    if (column < 1 || line < 1 || !window_.contains(target)) return;
    cursor_ = target;
}

void Console::write(std::string_view text) {
    // The check stands here and not in put, because breakStop writes its own text with put and
    // would otherwise be entered again.
    checkBreak();
    put(text);
}

void Console::writeGlyphs(std::string_view text) {
    checkBreak();
    for (const char c : text) putGlyph(static_cast<std::uint8_t>(c));
}

void Console::put(std::string_view text) {
    for (char byte : text) {
        const auto code = static_cast<std::uint8_t>(byte);
        switch (code) {
            case kBell:
                terminal_.beep();
                break;
            case kBackspace:
                // Stops at the window's left edge instead of going up a line, and erases nothing.
                if (cursor_.column > window_.left) --cursor_.column;
                break;
            case kCarriageReturn:
                cursor_.column = window_.left;
                break;
            case kLineFeed:
                // The column stays as it is, so a full line end needs "\r\n".
                lineFeed();
                break;
            default:
                putGlyph(code);
        }
    }
}

void Console::putGlyph(std::uint8_t code) {
    cells_[cursor_.line - 1][cursor_.column - 1] = {code, attribute_.byte()};
    // The wrap comes as soon as the last column is filled, not with the next character, so a glyph
    // in the window's bottom right cell scrolls it at once.
    if (++cursor_.column > window_.right) {
        cursor_.column = window_.left;
        lineFeed();
    }
}

void Console::lineFeed() {
    if (cursor_.line < window_.bottom) {
        ++cursor_.line;
    } else {
        scrollWindow();
    }
}

void Console::scrollWindow() {
    for (int line = window_.top; line < window_.bottom; ++line) {
        for (int column = window_.left; column <= window_.right; ++column) {
            // The array counts from 0, so cells_[line] is the screen line below `line`. Going from
            // top to bottom reads each line before it is overwritten.
            cells_[line - 1][column - 1] = cells_[line][column - 1];
        }
    }
    const Cell blank{' ', attribute_.byte()};
    for (int column = window_.left; column <= window_.right; ++column) {
        cells_[window_.bottom - 1][column - 1] = blank;
    }
}

std::uint8_t Console::readKey() {
    checkBreak();
    // A key without a character takes two calls: the first gives 0 and the second the scan code
    // kept here, without asking the terminal.
    if (pendingScanCode_) {
        const auto scan = *pendingScanCode_;
        pendingScanCode_.reset();
        return scan;
    }
    present();
    const KeyEvent key = terminal_.readKey();
    switch (key.kind) {
        case KeyEvent::Kind::Break:
            // Never returns, so control does not reach the next case.
            breakStop();
        case KeyEvent::Kind::Extended:
            pendingScanCode_ = key.code;
            return 0;
        case KeyEvent::Kind::Character:
            break;
    }
    return key.code;
}

std::string Console::readLine() {
    return readLineFrom({});
}

std::string Console::readLineFrom(std::string_view start) {
    return readLine(start, nullptr);
}

std::string Console::readLineFrom(std::string_view start, bool& keepRest) {
    return readLine(start, &keepRest);
}

std::string Console::acceptLine(std::string_view start) {
    checkBreak();
    for (const char c : start) putGlyph(static_cast<std::uint8_t>(c));
    put("\r\n");
    // Remembered as a typed line would be, so that Ctrl-D and Ctrl-F can recall it in the next
    // line.
    previousLine_ = start;
    return std::string(start);
}

std::string Console::readLine(std::string_view start, bool* keepRest) {
    checkBreak();
    std::string line(start);
    for (const char c : line) putGlyph(static_cast<std::uint8_t>(c));
    auto add = [&](std::uint8_t code) {
        // Checked before both the line and the screen change, so that the echo matches the line.
        if (line.size() >= kMaxLineLength) return;
        line += static_cast<char>(code);
        putGlyph(code);
    };
    auto removeLast = [&] {
        // The line must not be empty; the callers check that first.
        line.pop_back();
        // Steps back, overwrites the character with a space and steps back again.
        put("\b \b");
    };
    for (;;) {
        present();
        const KeyEvent key = nextLineKey();
        if (key.kind == KeyEvent::Kind::Break) breakStop();
        // Cursor and function keys do nothing while a line is typed.
        if (key.kind == KeyEvent::Kind::Extended) continue;
        switch (key.code) {
            case kCtrlK:
                // Without a keepRest to set, Ctrl-K is ignored.
                if (keepRest == nullptr) break;
                *keepRest = true;
                [[fallthrough]];
            case kCarriageReturn:
                put("\r\n");
                previousLine_ = line;
                return line;
            case kBackspace:
            case kCtrlS:
                if (!line.empty()) removeLast();
                break;
            case kEscape:
            case kCtrlA:
                while (!line.empty()) removeLast();
                break;
            case kCtrlD:
                // Copies the character of the previous line at the present length, whatever was
                // typed before it: after "LOOK", a typed "GO" becomes "GOO".
                if (line.size() < previousLine_.size()) {
                    add(static_cast<std::uint8_t>(previousLine_[line.size()]));
                }
                break;
            case kCtrlF:
                // The limit is needed here too: the previous line may be longer than it, and as
                // add then refuses, the length alone would never end the loop.
                while (line.size() < previousLine_.size() && line.size() < kMaxLineLength) {
                    add(static_cast<std::uint8_t>(previousLine_[line.size()]));
                }
                break;
            default:
                // Other control codes are dropped.
                if (key.code >= 32) add(key.code);
        }
    }
}

KeyEvent Console::nextLineKey() {
    // The scan code that a key question left is the next key read, here a typed code like any other.
    if (pendingScanCode_) {
        const auto scan = *pendingScanCode_;
        pendingScanCode_.reset();
        // Given as a character, since the editor skips extended keys.
        return KeyEvent::character(scan);
    }
    return terminal_.readKey();
}

void Console::delay(int milliseconds) {
    present();
    terminal_.delay(milliseconds);
}

std::uint32_t Console::random(std::uint32_t n) {
    // The generator of the DOS compilers of the time: a 32-bit linear congruence, scaled by its high bits.
    randSeed_ = randSeed_ * 134775813u + 1u;
    // The high half of the 64-bit product is always below n: a state of 2147483648, half the
    // range, gives 5 for n = 10.
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(randSeed_) * n) >> 32);
}

void Console::seedRandom() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, which come round again about every 72 minutes.
    randSeed_ =
        static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

void Console::present() {
    terminal_.show(cells_, cursor_);
}

void Console::checkBreak() {
    if (terminal_.breakPending()) breakStop();
}

void Console::breakStop() {
    put("^C\r\n");
    // Shown before the throw, so that the ^C is on the screen when the program ends.
    present();
    throw BreakStop{};
}

std::string Console::lineText(int line) const {
    std::string text;
    // The line must be from 1 to 25; it is not checked here.
    for (const Cell& c : cells_[line - 1]) text += static_cast<char>(c.code);
    return text;
}

std::string Console::dump() const {
    return screenDump(cells_);
}

}  // namespace kit
