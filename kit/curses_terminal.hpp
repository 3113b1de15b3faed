#pragma once

#include <memory>
#include <string>

#include "kit/terminal.hpp"

namespace kit {

/// The real terminal, through ncursesw: shows the console's cells (code page 437 as Unicode, the 16
/// colours, blink), reads keys in raw mode and maps them to console keys, shows the graphics screen in
/// braille, and asks for a larger terminal while it is smaller than 80 x 25.
class CursesTerminal final : public Terminal {
public:
    /// Takes over the terminal; throws std::runtime_error when it cannot.
    CursesTerminal();
    ~CursesTerminal() override;
    CursesTerminal(const CursesTerminal&) = delete;
    CursesTerminal& operator=(const CursesTerminal&) = delete;

    /// Gives the terminal back in its normal state; the program's output goes on below. Safe to call twice.
    void restore();
    /// True when the terminal shows UTF-8; otherwise look-alikes stand in for what it cannot show.
    bool unicode() const;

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

/// The bytes that put the terminal back in its normal modes (attributes, cursor, keypad, screen), as
/// captured when the last CursesTerminal was made; for signal handlers that cannot call the library.
const std::string& terminalResetSequence();

}  // namespace kit
