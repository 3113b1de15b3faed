/*
 * Checks how keys reported by a terminal turn into the key events of a PC console. Small builders
 * make the terminal keys, and one table pairs each of them with the event that kit::consoleKey
 * must return. An event carries a character code of code page 437, an extended code for a key that
 * types no character, or Ctrl-Break. The rows share no state, so their order does not matter.
 */
#include "kit/key_mapping.hpp"

#include <gtest/gtest.h>

namespace {

using kit::KeyEvent;
using kit::TerminalKey;
using Kind = TerminalKey::Kind;

TerminalKey character(char32_t c, bool alt = false) { return {.kind = Kind::Character, .character = c, .alt = alt}; }
TerminalKey named(Kind kind) { return {.kind = kind}; }
// Numbers run on through the modifiers in blocks of twelve: 1 to 12 are the plain keys, 13 to 24
// the shifted ones, and Ctrl starts at 25. Alt-F10 is 58, which puts Alt-F1 at 49.
TerminalKey function(int number) { return {.kind = Kind::Function, .number = number}; }

TEST(KeyMapping, TerminalKeysBecomeConsoleKeys) {
    struct Case {
        const char* what;
        TerminalKey key;
        // Empty when the key must yield no event at all. The smiley is the glyph of code 1 in code
        // page 437, yet it must not arrive as the control character 1.
        std::optional<KeyEvent> expected;
    };
    // The extended codes are not one run: F1 to F10 give 58 + n, so F10 is 68, but F11 jumps to
    // 133. Alt with a letter follows the key's place on the keyboard, so Q gives 16 and a gives
    // 30.
    const Case cases[] = {
        {"letter", character('a'), KeyEvent::character('a')},
        {"upper case", character('Y'), KeyEvent::character('Y')},
        {"Enter", character('\r'), KeyEvent::character(13)},
        {"keypad Enter", named(Kind::KeypadEnter), KeyEvent::character(13)},
        {"Tab", character('\t'), KeyEvent::character(9)},
        {"Esc", character(27), KeyEvent::character(27)},
        {"Backspace as DEL", character(127), KeyEvent::character(8)},
        {"Backspace as Ctrl-H", character(8), KeyEvent::character(8)},
        {"Backspace key", named(Kind::Backspace), KeyEvent::character(8)},
        {"Ctrl-S", character(19), KeyEvent::character(19)},
        {"Ctrl-Z", character(26), KeyEvent::character(26)},
        {"Ctrl-A", character(1), KeyEvent::character(1)},
        {"Ctrl-C is Ctrl-Break", character(3), KeyEvent::ctrlBreak()},
        {"e acute", character(U'é'), KeyEvent::character(130)},
        {"full block", character(U'█'), KeyEvent::character(219)},
        {"euro sign is not in code page 437", character(U'€'), std::nullopt},
        {"smiley glyph does not type Ctrl-A", character(U'☺'), std::nullopt},
        {"Up", named(Kind::Up), KeyEvent::extended(72)},
        {"Down", named(Kind::Down), KeyEvent::extended(80)},
        {"Left", named(Kind::Left), KeyEvent::extended(75)},
        {"Right", named(Kind::Right), KeyEvent::extended(77)},
        {"Home", named(Kind::Home), KeyEvent::extended(71)},
        {"End", named(Kind::End), KeyEvent::extended(79)},
        {"Page Up", named(Kind::PageUp), KeyEvent::extended(73)},
        {"Page Down", named(Kind::PageDown), KeyEvent::extended(81)},
        {"Insert", named(Kind::Insert), KeyEvent::extended(82)},
        {"Delete", named(Kind::Delete), KeyEvent::extended(83)},
        {"keypad centre", named(Kind::Centre), KeyEvent::extended(76)},
        {"Shift-Tab", named(Kind::BackTab), KeyEvent::extended(15)},
        {"F1", function(1), KeyEvent::extended(59)},
        {"F10", function(10), KeyEvent::extended(68)},
        {"F11", function(11), KeyEvent::extended(133)},
        {"F12", function(12), KeyEvent::extended(134)},
        {"Shift-F1", function(13), KeyEvent::extended(84)},
        {"Shift-F12", function(24), KeyEvent::extended(136)},
        {"Ctrl-F1", function(25), KeyEvent::extended(94)},
        {"Alt-F10", function(58), KeyEvent::extended(113)},
        {"F63 is unknown", function(63), std::nullopt},
        {"Alt-a", character('a', true), KeyEvent::extended(30)},
        {"Alt-Q", character('Q', true), KeyEvent::extended(16)},
        {"Alt-z", character('z', true), KeyEvent::extended(44)},
        {"Alt-1", character('1', true), KeyEvent::extended(120)},
        {"Alt-0", character('0', true), KeyEvent::extended(129)},
        {"Alt with a sign", character('+', true), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(kit::consoleKey(c.key), c.expected);
    }
}

}  // namespace
