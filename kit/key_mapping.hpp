#pragma once

#include <optional>

#include "kit/terminal.hpp"

namespace kit {

/// A key as the terminal library decodes it, before it becomes the console's codes.
struct TerminalKey {
    enum class Kind {
        Character,  ///< a typed character (`character`), Alt held when `alt`
        Up,
        Down,
        Left,
        Right,
        Home,
        End,
        PageUp,
        PageDown,
        Insert,
        Delete,
        Centre,     ///< the middle key of the keypad
        Backspace,
        KeypadEnter,
        BackTab,    ///< Shift-Tab
        Function,   ///< F`number`: 1-12 plain, 13-24 with Shift, 25-36 with Ctrl, 49-60 with Alt
    };
    Kind kind = Kind::Character;
    char32_t character = 0;
    int number = 0;
    bool alt = false;
};

/// The console key for a terminal key, or nothing for a key the console does not know (a character
/// that code page 437 lacks). Ctrl-C is Ctrl-Break; Backspace is 8 however the terminal sends it; keys
/// without a character and Alt with a letter or digit give their scan codes.
std::optional<KeyEvent> consoleKey(const TerminalKey& key);

}  // namespace kit
