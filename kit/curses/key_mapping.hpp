#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/terminal.hpp"

namespace kit {

/// A key as the terminal library decodes it, before it becomes the console's codes.
struct TerminalKey {
    enum class Kind {
        Character,  ///< a typed character (`character`)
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
        Centre,  ///< the middle key of the keypad
        Backspace,
        KeypadEnter,
        BackTab,   ///< Shift-Tab
        Function,  ///< F`number`: 1-12 plain, 13-24 with Shift, 25-36 with Ctrl, 49-60 with Alt
    };
    Kind kind = Kind::Character;
    char32_t character = 0;
    int number = 0;
    bool alt = false;   ///< Alt held with a character, a cursor or editing key, or Backspace
    bool ctrl = false;  ///< Ctrl held with a cursor or editing key
};

/// The console key for a terminal key, or nothing for a key the console does not know (a character
/// that code page 437 lacks). Ctrl-C is Ctrl-Break; Backspace is 8 however the terminal sends it; keys
/// without a character, Ctrl or Alt with a cursor or editing key (Alt when both are held), and Alt with
/// a letter, digit, punctuation key, Backspace or Enter give the scan codes of the PC's keyboard.
std::optional<KeyEvent> consoleKey(const TerminalKey& key);

/// A cursor or editing key with modifiers held, by the name of its terminfo capability.
struct ModifiedKeyName {
    std::string capability;
    TerminalKey key;
};

/// The terminfo names of the cursor and editing keys with Shift, Alt and Ctrl held, as xterm-like
/// terminals define them: kLFT, kRIT, kHOM, kEND, kPRV, kNXT, kIC, kDC, kUP, kDN and kri, kind with Shift,
/// and the first ten with the suffixes 3-8 of xterm's modifiers (3 Alt, 5 Ctrl, 7 Ctrl and Alt; 4, 6 and 8
/// the same with Shift). Shift changes nothing: Shift-Left is Left, as on the PC.
std::vector<ModifiedKeyName> modifiedKeyNames();

}  // namespace kit
