#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kit/colour.hpp"
#include "kit/screen_cells.hpp"
#include "kit/terminal.hpp"

namespace kit {

/// The 80 x 25 text console: the cells, the window, the cursor and the attribute in force, the key
/// reads and the line editor. A pure model: it reaches the device only through `Terminal`.
class Console {
  public:
    static constexpr std::size_t kMaxLineLength = 126;

    explicit Console(Terminal& terminal);

    /// Makes the rectangle the window, the cursor at its top-left cell. A rectangle that is not valid
    /// (left past right, top past bottom, off the screen) is ignored: window and cursor stay.
    void setWindow(Rect window);
    /// 0-15: that foreground, blink off; above 15: foreground n mod 16, blink on. Background stays.
    void setForeground(std::uint8_t n);
    /// Background n mod 8; foreground and blink stay.
    void setBackground(std::uint8_t n);
    /// All three from one byte: bits 0-3 foreground, 4-6 background, 7 blink.
    void setAttribute(std::uint8_t byte);
    /// Every cell of the window becomes a space in the attribute in force; cursor to the top-left cell.
    void clearWindow();
    /// Moves the cursor, counted from the window's top-left cell; a position outside it is ignored.
    void gotoXY(int column, int line);
    /// Writes text at the cursor: 7 beeps, 8 back, 13 to the first column, 10 down; the rest is put in
    /// the attribute in force, wrapping at the window's edge and scrolling the window. Ends the program
    /// with the Ctrl-Break stop when Ctrl-Break is pending.
    void write(std::string_view text);
    /// Writes text as `write` does, each code shown as its glyph: none of them moves the cursor or beeps.
    void writeGlyphs(std::string_view text);

    /// Waits for a key and returns its code, no echo. A key without a character gives 0, and its scan
    /// code on the next read. Ctrl-Break ends the program.
    std::uint8_t readKey();
    /// The line editor: at most 126 characters, echoed at the cursor; returns the line on Enter, which
    /// writes a line end. A scan code left by a key read is its first typed code (72, an H, after the up
    /// cursor key); keys without a character typed meanwhile are ignored. Ctrl-Break ends the program.
    std::string readLine();
    /// The line editor on a line that starts as `start`, echoed first: each character shown as its glyph,
    /// a control code too. A start of more than 126 characters is taken whole, and then nothing can be
    /// added until it is shortened.
    std::string readLineFrom(std::string_view start);
    /// readLineFrom, where Ctrl-K ends the line too, as Enter does, and sets `keepRest`.
    std::string readLineFrom(std::string_view start, bool& keepRest);
    /// The line as readLineFrom gives it when Enter is pressed at once: echoed, a line end written.
    std::string acceptLine(std::string_view start);

    void delay(int milliseconds);
    /// The terminal's clock in milliseconds, which never goes back.
    std::int64_t milliseconds() { return terminal_.milliseconds(); }
    /// A pseudo-random whole number from 0 to n - 1 (0 when n is 0).
    std::uint32_t random(std::uint32_t n);
    /// Seeds the generator from the clock; unseeded it starts from the same state in every run.
    void seedRandom();
    void seedRandom(std::uint32_t seed) { randSeed_ = seed; }

    /// Shows the cells on the terminal; reads do it themselves before they wait.
    void present();
    /// Ends the program with the Ctrl-Break stop when Ctrl-Break is pending.
    void checkBreak();

    /// Switches the terminal to its graphics screen; false when it has none.
    bool openGraphics() { return terminal_.openGraphics(); }
    /// Presents the bitmap on the graphics screen.
    void showGraphics(const Bitmap& bitmap) { terminal_.showGraphics(bitmap); }
    /// Back to the text screen, which shows the cells again.
    void closeGraphics() { terminal_.closeGraphics(); }

    const ScreenCells& cells() const { return cells_; }
    const Cell& cell(Position p) const { return cells_[p.line - 1][p.column - 1]; }
    Rect window() const { return window_; }
    /// The cursor in screen positions.
    Position cursor() const { return cursor_; }
    Attribute attribute() const { return attribute_; }

    /// The text of one screen line (1-25), every cell's code as a byte.
    std::string lineText(int line) const;
    /// The whole screen as text, one line each, for failure messages.
    std::string dump() const;

  private:
    /// The line editor from `start`; with `keepRest`, Ctrl-K ends the line and sets it.
    std::string readLine(std::string_view start, bool* keepRest);
    void put(std::string_view text);
    /// Puts the code's glyph at the cursor and moves it on, wrapping and scrolling as a written character.
    void putGlyph(std::uint8_t code);
    KeyEvent nextLineKey();
    void lineFeed();
    void scrollWindow();
    [[noreturn]] void breakStop();

    Terminal& terminal_;
    ScreenCells cells_{};
    Rect window_ = kWholeScreen;
    Position cursor_{1, 1};
    Attribute attribute_{};
    std::optional<std::uint8_t> pendingScanCode_;
    std::string previousLine_;
    std::uint32_t randSeed_ = 0;
};

}  // namespace kit
