/*
 * Checks how kit::consoleKey turns a key from the terminal into the key event a PC console would
 * give: a character code, an extended code, Ctrl-Break or nothing at all. The first test goes
 * through plain, function and modified keys directly. The second starts one step earlier, at the
 * capability names that kit::modifiedKeyNames pairs with keys, and sends the key it finds through
 * the same mapping. It also checks that no name is listed twice.
 */
#include "kit/curses/key_mapping.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using kit::KeyEvent;
using kit::TerminalKey;
using Kind = TerminalKey::Kind;

// The two flags part keys that share a character: an a gives character 97, but with alt it gives
// extended code 30.
TerminalKey character(char32_t c, bool alt = false) {
    return {.kind = Kind::Character, .character = c, .alt = alt};
}
TerminalKey named(Kind kind) {
    return {.kind = kind};
}
TerminalKey withCtrl(Kind kind) {
    return {.kind = kind, .ctrl = true};
}
TerminalKey withAlt(Kind kind) {
    return {.kind = kind, .alt = true};
}
// Modified function keys are told by their number, twelve to a group: 13 to 24 are with Shift and
// 25 begins those with Ctrl. Alt-F10 is 58, the tenth of the group that begins at 49.
TerminalKey function(int number) {
    return {.kind = Kind::Function, .number = number};
}

TEST(KeyMapping, TerminalKeysBecomeConsoleKeys) {
    struct Case {
        const char* what;
        TerminalKey key;
        // No value means that the key types nothing on the console, as with a character that code
        // page 437 lacks.
        std::optional<KeyEvent> expected;
    };
    // With Alt the code names the key on the keyboard and not the character, so characters on one
    // key share it: + and = both give 131, ! and 1 both give 120. DEL, Ctrl-H and the Backspace
    // key also agree, on character 8 alone and on extended code 14 with Alt. Alt wins where Ctrl
    // is held too, so Left with both gives 155 and not 115. Where a modifier has no code of its
    // own the plain code stays, as for Alt with the keypad centre, 76.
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
        {"Alt with an accented letter", character(U'é', true), std::nullopt},
        {"Alt with a space", character(' ', true), std::nullopt},
        {"Alt-minus", character('-', true), KeyEvent::extended(130)},
        {"Alt-equals", character('=', true), KeyEvent::extended(131)},
        {"Alt-comma", character(',', true), KeyEvent::extended(51)},
        {"Alt-full stop", character('.', true), KeyEvent::extended(52)},
        {"Alt-slash", character('/', true), KeyEvent::extended(53)},
        {"Alt-semicolon", character(';', true), KeyEvent::extended(39)},
        {"Alt-apostrophe", character('\'', true), KeyEvent::extended(40)},
        {"Alt-grave", character('`', true), KeyEvent::extended(41)},
        {"Alt-backslash", character('\\', true), KeyEvent::extended(43)},
        {"Alt-left bracket", character('[', true), KeyEvent::extended(26)},
        {"Alt-right bracket", character(']', true), KeyEvent::extended(27)},
        {"Alt-plus is Alt-equals with Shift", character('+', true), KeyEvent::extended(131)},
        {"Alt-question mark is Alt-slash with Shift", character('?', true), KeyEvent::extended(53)},
        {"Alt-brace is Alt-right bracket with Shift", character('}', true), KeyEvent::extended(27)},
        {"Alt-exclamation mark is Alt-1 with Shift", character('!', true), KeyEvent::extended(120)},
        {"Alt-closing parenthesis is Alt-0 with Shift", character(')', true), KeyEvent::extended(129)},
        {"Alt-Enter", character('\r', true), KeyEvent::extended(28)},
        {"Alt-Backspace as DEL", character(127, true), KeyEvent::extended(14)},
        {"Alt-Backspace as Ctrl-H", character(8, true), KeyEvent::extended(14)},
        {"Alt-Backspace key", withAlt(Kind::Backspace), KeyEvent::extended(14)},
        {"Ctrl-Left", withCtrl(Kind::Left), KeyEvent::extended(115)},
        {"Ctrl-Right", withCtrl(Kind::Right), KeyEvent::extended(116)},
        {"Ctrl-End", withCtrl(Kind::End), KeyEvent::extended(117)},
        {"Ctrl-Page Down", withCtrl(Kind::PageDown), KeyEvent::extended(118)},
        {"Ctrl-Home", withCtrl(Kind::Home), KeyEvent::extended(119)},
        {"Ctrl-Page Up", withCtrl(Kind::PageUp), KeyEvent::extended(132)},
        {"Ctrl-Up", withCtrl(Kind::Up), KeyEvent::extended(141)},
        {"Ctrl-Down", withCtrl(Kind::Down), KeyEvent::extended(145)},
        {"Ctrl-Insert", withCtrl(Kind::Insert), KeyEvent::extended(146)},
        {"Ctrl-Delete", withCtrl(Kind::Delete), KeyEvent::extended(147)},
        {"Ctrl-keypad centre", withCtrl(Kind::Centre), KeyEvent::extended(143)},
        {"Alt-Home", withAlt(Kind::Home), KeyEvent::extended(151)},
        {"Alt-Up", withAlt(Kind::Up), KeyEvent::extended(152)},
        {"Alt-Page Up", withAlt(Kind::PageUp), KeyEvent::extended(153)},
        {"Alt-Left", withAlt(Kind::Left), KeyEvent::extended(155)},
        {"Alt-Right", withAlt(Kind::Right), KeyEvent::extended(157)},
        {"Alt-End", withAlt(Kind::End), KeyEvent::extended(159)},
        {"Alt-Down", withAlt(Kind::Down), KeyEvent::extended(160)},
        {"Alt-Page Down", withAlt(Kind::PageDown), KeyEvent::extended(161)},
        {"Alt-Insert", withAlt(Kind::Insert), KeyEvent::extended(162)},
        {"Alt-Delete", withAlt(Kind::Delete), KeyEvent::extended(163)},
        {"Ctrl and Alt with Left is Alt-Left",
         {.kind = Kind::Left, .alt = true, .ctrl = true},
         KeyEvent::extended(155)},
        {"Alt-keypad centre has no code of its own", withAlt(Kind::Centre), KeyEvent::extended(76)},
        {"Ctrl-Shift-Tab is Shift-Tab", withCtrl(Kind::BackTab), KeyEvent::extended(15)},
        {"Ctrl with a character changes nothing",
         {.kind = Kind::Character, .character = 'a', .ctrl = true},
         KeyEvent::character('a')},
        {"Ctrl-F1 comes by its number, not the flag",
         {.kind = Kind::Function, .number = 1, .ctrl = true},
         KeyEvent::extended(59)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both sides are optional, so a key that should give nothing is compared in the same way
        // as one that gives an event.
        EXPECT_EQ(kit::consoleKey(c.key), c.expected);
    }
}

// The modified keys that xterm-like terminals name in terminfo, through the mapping to the console.
TEST(KeyMapping, ModifiedKeyNamesGiveThePCsCodes) {
    struct Case {
        const char* capability;
        KeyEvent expected;
    };
    // The digit at the end of a name is one more than the sum of its modifiers, with Shift as 1,
    // Alt as 2 and Ctrl as 4. So 5 is Ctrl alone, and 7 is Alt with Ctrl, which gives the Alt
    // code: kLFT5 leads to 115 and kLFT7 to 155. Names without a digit stand for Shift alone and
    // give the plain key's code, so kLFT is 75.
    const Case cases[] = {
        {"kLFT5", KeyEvent::extended(115)},
        {"kRIT5", KeyEvent::extended(116)},
        {"kEND5", KeyEvent::extended(117)},
        {"kNXT5", KeyEvent::extended(118)},
        {"kHOM5", KeyEvent::extended(119)},
        {"kPRV5", KeyEvent::extended(132)},
        {"kUP5", KeyEvent::extended(141)},
        {"kDN5", KeyEvent::extended(145)},
        {"kIC5", KeyEvent::extended(146)},
        {"kDC5", KeyEvent::extended(147)},
        {"kHOM3", KeyEvent::extended(151)},
        {"kUP3", KeyEvent::extended(152)},
        {"kPRV3", KeyEvent::extended(153)},
        {"kLFT3", KeyEvent::extended(155)},
        {"kRIT3", KeyEvent::extended(157)},
        {"kEND3", KeyEvent::extended(159)},
        {"kDN3", KeyEvent::extended(160)},
        {"kNXT3", KeyEvent::extended(161)},
        {"kIC3", KeyEvent::extended(162)},
        {"kDC3", KeyEvent::extended(163)},
        // Shift changes nothing; Ctrl and Alt together are Alt.
        {"kLFT", KeyEvent::extended(75)},
        {"kri", KeyEvent::extended(72)},
        {"kind", KeyEvent::extended(80)},
        {"kUP", KeyEvent::extended(72)},
        {"kDC", KeyEvent::extended(83)},
        {"kLFT4", KeyEvent::extended(155)},
        {"kLFT6", KeyEvent::extended(115)},
        {"kLFT7", KeyEvent::extended(155)},
        {"kNXT8", KeyEvent::extended(161)},
    };
    // The list is kept in a variable because the search below returns an iterator into it.
    const std::vector<kit::ModifiedKeyName> names = kit::modifiedKeyNames();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capability);
        // The search compares the capability member of each entry, and the key of the entry found
        // goes on to consoleKey. kUP5 thus has to lead to Up with Ctrl, and from there to 141.
        const auto named =
            std::ranges::find(names, std::string(c.capability), &kit::ModifiedKeyName::capability);
        // A missing name gives the end iterator, which must not be dereferenced, so the test stops
        // here.
        ASSERT_NE(named, names.end());
        EXPECT_EQ(kit::consoleKey(named->key), c.expected);
    }
    std::set<std::string> distinct;
    for (const kit::ModifiedKeyName& name : names) {
        SCOPED_TRACE(name.capability);
        // Inserting reports false when the name is already in the set. The search above takes the
        // first match, so a second entry of the same name would never be reached there.
        EXPECT_TRUE(distinct.insert(name.capability).second) << "named twice";
        // These names stand for cursor and editing keys, so none of them may lead to a character.
        EXPECT_NE(name.key.kind, Kind::Character);
    }
    // With Shift alone the digit would be 2, but these keys have names without a digit, so the
    // form with 2 must not be in the list.
    EXPECT_EQ(distinct.count("kLFT2"), 0u) << "Shift-Left is kLFT itself";
}

}  // namespace
