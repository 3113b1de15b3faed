#pragma once

#include <memory>
#include <string>

#include "kit/curses/screen_left_behind.hpp"
#include "kit/terminal.hpp"

namespace kit {

/// The real terminal, set up, read and given back through ncursesw: shows the console's cells (code page
/// 437 as Unicode, the 16 colours, blink), on a terminal of 24 lines the 24 around the cursor, each change
/// painted in one write with the terminal's own capabilities; reads keys in raw mode and maps them to
/// console keys; shows the graphics screen in braille; and asks for a larger terminal while it is
/// smaller than 80 x 24.
class CursesTerminal final : public Terminal {
  public:
    /// Takes over the terminal; throws std::runtime_error when it cannot: TERM names no terminal that
    /// terminfo knows, or one that cannot move its cursor.
    CursesTerminal();
    ~CursesTerminal() override;
    CursesTerminal(const CursesTerminal&) = delete;
    CursesTerminal& operator=(const CursesTerminal&) = delete;

    /// Gives the terminal back in its normal state; the program's output goes on below. Safe to call twice.
    void restore();
    /// What the screen left behind at the end is written with on this terminal: UTF-8 or look-alikes,
    /// its colours, its way up and its height.
    LeftBehindTerminal leftBehind() const;

    void show(const ScreenCells& cells, Position cursor) override;
    KeyEvent readKey() override;
    bool breakPending() override;
    void delay(int milliseconds) override;
    std::int64_t milliseconds() override;
    void beep() override;
    bool openGraphics() override;
    void showGraphics(const Bitmap& bitmap) override;
    void closeGraphics() override;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace kit
