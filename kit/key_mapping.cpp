/*
 * Turns a decoded terminal key into the console's key event. Cursor and editing keys map straight
 * to fixed codes, while typed characters go through characterKey and function keys through
 * functionScanCode. Both helpers give nothing for a key without a console equivalent, and
 * consoleKey passes that on, so its caller must test the result.
 */
#include "kit/key_mapping.hpp"

#include <array>

#include "kit/cp437.hpp"

namespace kit {
namespace {

constexpr char32_t kCtrlC = 3;
constexpr char32_t kDelete = 127;

// Scan codes of the letters a-z, for Alt with a letter.
constexpr std::array<std::uint8_t, 26> kLetterScanCodes = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                                           49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

std::optional<std::uint8_t> altScanCode(char32_t c) {
    if (c >= 'a' && c <= 'z') return kLetterScanCodes[c - 'a'];
    if (c >= 'A' && c <= 'Z') return kLetterScanCodes[c - 'A'];
    // Scan codes follow the digit row from 1 to 9 and then 0: '1' gives 120, '9' gives 128 and '0'
    // gives 129, hence its own test.
    if (c >= '1' && c <= '9') return static_cast<std::uint8_t>(120 + (c - '1'));
    if (c == '0') return 129;
    return std::nullopt;
}

// F1-F10 start at 59, Shift-F1 at 84, Ctrl-F1 at 94, Alt-F1 at 104; F11 and F12 come after, at 133.
std::optional<std::uint8_t> functionScanCode(int number) {
    struct Range {
        int first;      // the terminal's number of F1 in this group
        int scanF1;     // scan code of F1
        int scanF11;    // scan code of F11
    };
    constexpr Range kGroups[] = {{1, 59, 133}, {13, 84, 135}, {25, 94, 137}, {49, 104, 139}};
    for (const Range& group : kGroups) {
        // The index counts from the group's F1: number 14 is index 1 of the second group and gives
        // 85, number 24 is index 11 and gives 135 + 11 - 10 = 136. Numbers 37 to 48 fit no group
        // and give nothing.
        const int index = number - group.first;
        if (index >= 0 && index < 10) return static_cast<std::uint8_t>(group.scanF1 + index);
        if (index >= 10 && index < 12) return static_cast<std::uint8_t>(group.scanF11 + index - 10);
    }
    return std::nullopt;
}

std::optional<KeyEvent> characterKey(const TerminalKey& key) {
    const char32_t c = key.character;
    if (key.alt) {
        // Alt is settled before anything else, so Alt with a character that is no ASCII letter or
        // digit gives nothing, not the bare character.
        if (auto scan = altScanCode(c)) return KeyEvent::extended(*scan);
        return std::nullopt;
    }
    if (c == kCtrlC) return KeyEvent::ctrlBreak();
    if (c == kDelete) return KeyEvent::character(8);
    // Other control codes pass unchanged, such as Enter as 13; Ctrl-C has to be caught above, or
    // it would arrive as character 3.
    if (c < 32) return KeyEvent::character(static_cast<std::uint8_t>(c));
    if (auto code = cp437Of(c)) return KeyEvent::character(*code);
    return std::nullopt;
}

}  // namespace

std::optional<KeyEvent> consoleKey(const TerminalKey& key) {
    using Kind = TerminalKey::Kind;
    switch (key.kind) {
        case Kind::Character:
            return characterKey(key);
        case Kind::Up:
            return KeyEvent::extended(72);
        case Kind::Down:
            return KeyEvent::extended(80);
        case Kind::Left:
            return KeyEvent::extended(75);
        case Kind::Right:
            return KeyEvent::extended(77);
        case Kind::Home:
            return KeyEvent::extended(71);
        case Kind::End:
            return KeyEvent::extended(79);
        case Kind::PageUp:
            return KeyEvent::extended(73);
        case Kind::PageDown:
            return KeyEvent::extended(81);
        case Kind::Insert:
            return KeyEvent::extended(82);
        case Kind::Delete:
            return KeyEvent::extended(83);
        case Kind::Centre:
            return KeyEvent::extended(76);
        case Kind::BackTab:
            return KeyEvent::extended(15);
        case Kind::Backspace:
            return KeyEvent::character(8);
        case Kind::KeypadEnter:
            return KeyEvent::character(13);
        case Kind::Function:
            if (auto scan = functionScanCode(key.number)) return KeyEvent::extended(*scan);
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace kit
