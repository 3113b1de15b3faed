#pragma once

#include <cstdint>

#include "kit/bitmap.hpp"
#include "kit/screen_cells.hpp"

namespace kit {

/// One key as the keyboard of the console gives it.
struct KeyEvent {
    enum class Kind : std::uint8_t {
        Character,  ///< a key with a character: `code` is its code page 437 code (Enter 13, Esc 27, ...)
        Extended,   ///< a key without a character: `code` is its scan code (Up 72, F1 59, ...)
        Break,      ///< Ctrl-Break
    };
    Kind kind = Kind::Character;
    std::uint8_t code = 0;

    static constexpr KeyEvent character(std::uint8_t c) { return {Kind::Character, c}; }
    static constexpr KeyEvent extended(std::uint8_t scan) { return {Kind::Extended, scan}; }
    static constexpr KeyEvent ctrlBreak() { return {Kind::Break, 0}; }
    friend constexpr bool operator==(KeyEvent, KeyEvent) = default;
};

/// What the console needs of the device it runs on. The real terminal and the scripted terminal of the
/// tests implement it; nothing above the console sees either.
class Terminal {
  public:
    virtual ~Terminal() = default;

    /// Presents the cells, with the cursor at `cursor`.
    virtual void show(const ScreenCells& cells, Position cursor) = 0;
    /// Waits for the next key.
    virtual KeyEvent readKey() = 0;
    /// True when Ctrl-Break has been pressed and not yet read; never waits.
    virtual bool breakPending() = 0;
    /// Waits `milliseconds`.
    virtual void delay(int milliseconds) = 0;
    /// The time in milliseconds from a fixed start, never going back: what a pause between keys is
    /// measured with.
    virtual std::int64_t milliseconds() = 0;
    /// Sounds a short beep.
    virtual void beep() = 0;

    /// Switches to the graphics screen; false when there is none to switch to.
    virtual bool openGraphics() = 0;
    /// Presents the graphics screen.
    virtual void showGraphics(const Bitmap& bitmap) = 0;
    /// Back to the text screen.
    virtual void closeGraphics() = 0;
};

}  // namespace kit
