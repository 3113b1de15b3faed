#include "kit/curses/key_mapping.hpp"

#include <array>
#include <string_view>

#include "kit/cp437.hpp"

namespace kit {
namespace {

using Kind = TerminalKey::Kind;

constexpr char32_t kCtrlC = 3;
constexpr char32_t kDelete = 127;

// Scan codes of the letters a-z, for Alt with a letter.
constexpr std::array<std::uint8_t, 26> kLetterScanCodes = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, 49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// Alt with the other keys that have a scan code of their own with Alt: the digits and the punctuation keys
// of the US keyboard, shifted or not (the PC's Alt ignores Shift), Enter and Backspace.
struct AltKey {
    std::u32string_view characters;
    std::uint8_t scan;
};
constexpr AltKey kAltKeys[] = {
    {.characters = U"1!", .scan = 120},    {.characters = U"2@", .scan = 121},
    {.characters = U"3#", .scan = 122},    {.characters = U"4$", .scan = 123},
    {.characters = U"5%", .scan = 124},    {.characters = U"6^", .scan = 125},
    {.characters = U"7&", .scan = 126},    {.characters = U"8*", .scan = 127},
    {.characters = U"9(", .scan = 128},    {.characters = U"0)", .scan = 129},
    {.characters = U"-_", .scan = 130},    {.characters = U"=+", .scan = 131},
    {.characters = U"[{", .scan = 26},     {.characters = U"]}", .scan = 27},
    {.characters = U";:", .scan = 39},     {.characters = U"'\"", .scan = 40},
    {.characters = U"`~", .scan = 41},     {.characters = U"\\|", .scan = 43},
    {.characters = U",<", .scan = 51},     {.characters = U".>", .scan = 52},
    {.characters = U"/?", .scan = 53},     {.characters = U"\r", .scan = 28},
    {.characters = U"\b\x7f", .scan = 14},
};

// The keys without a character: their scan code alone, with Ctrl and with Alt. A modifier without a code
// of its own leaves the plain key.
struct NamedKey {
    Kind kind;
    std::uint8_t plain;
    std::uint8_t ctrl;
    std::uint8_t alt;
};
constexpr NamedKey kNamedKeys[] = {
    {.kind = Kind::Up, .plain = 72, .ctrl = 141, .alt = 152},
    {.kind = Kind::Down, .plain = 80, .ctrl = 145, .alt = 160},
    {.kind = Kind::Left, .plain = 75, .ctrl = 115, .alt = 155},
    {.kind = Kind::Right, .plain = 77, .ctrl = 116, .alt = 157},
    {.kind = Kind::Home, .plain = 71, .ctrl = 119, .alt = 151},
    {.kind = Kind::End, .plain = 79, .ctrl = 117, .alt = 159},
    {.kind = Kind::PageUp, .plain = 73, .ctrl = 132, .alt = 153},
    {.kind = Kind::PageDown, .plain = 81, .ctrl = 118, .alt = 161},
    {.kind = Kind::Insert, .plain = 82, .ctrl = 146, .alt = 162},
    {.kind = Kind::Delete, .plain = 83, .ctrl = 147, .alt = 163},
    {.kind = Kind::Centre, .plain = 76, .ctrl = 143, .alt = 76},
    {.kind = Kind::BackTab, .plain = 15, .ctrl = 15, .alt = 15},
};

// The terminfo names of the cursor and editing keys with Shift; xterm adds a digit for the other modifiers.
struct ModifiableKey {
    const char* capability;
    Kind kind;
};
constexpr ModifiableKey kModifiableKeys[] = {
    {.capability = "kUP", .kind = Kind::Up},      {.capability = "kDN", .kind = Kind::Down},
    {.capability = "kLFT", .kind = Kind::Left},   {.capability = "kRIT", .kind = Kind::Right},
    {.capability = "kHOM", .kind = Kind::Home},   {.capability = "kEND", .kind = Kind::End},
    {.capability = "kPRV", .kind = Kind::PageUp}, {.capability = "kNXT", .kind = Kind::PageDown},
    {.capability = "kIC", .kind = Kind::Insert},  {.capability = "kDC", .kind = Kind::Delete},
};

std::optional<std::uint8_t> altScanCode(char32_t c) {
    if (c >= 'a' && c <= 'z') return kLetterScanCodes[c - 'a'];
    if (c >= 'A' && c <= 'Z') return kLetterScanCodes[c - 'A'];
    for (const AltKey& key : kAltKeys) {
        if (key.characters.find(c) != std::u32string_view::npos) return key.scan;
    }
    return std::nullopt;
}

// F1-F10 start at 59, Shift-F1 at 84, Ctrl-F1 at 94, Alt-F1 at 104; F11 and F12 come after, at 133.
std::optional<std::uint8_t> functionScanCode(int number) {
    struct Range {
        int first;    // the terminal's number of F1 in this group
        int scanF1;   // scan code of F1
        int scanF11;  // scan code of F11
    };
    constexpr Range kGroups[] = {{1, 59, 133}, {13, 84, 135}, {25, 94, 137}, {49, 104, 139}};
    for (const Range& group : kGroups) {
        const int index = number - group.first;
        if (index >= 0 && index < 10) return static_cast<std::uint8_t>(group.scanF1 + index);
        if (index >= 10 && index < 12) return static_cast<std::uint8_t>(group.scanF11 + index - 10);
    }
    return std::nullopt;
}

std::optional<KeyEvent> characterKey(const TerminalKey& key) {
    const char32_t c = key.character;
    if (key.alt) {
        if (auto scan = altScanCode(c)) return KeyEvent::extended(*scan);
        return std::nullopt;
    }
    if (c == kCtrlC) return KeyEvent::ctrlBreak();
    if (c == kDelete) return KeyEvent::character(8);
    if (c < 32) return KeyEvent::character(static_cast<std::uint8_t>(c));
    if (auto code = cp437Of(c)) return KeyEvent::character(*code);
    return std::nullopt;
}

std::optional<KeyEvent> namedKey(const TerminalKey& key) {
    for (const NamedKey& named : kNamedKeys) {
        if (named.kind != key.kind) continue;
        return KeyEvent::extended(key.alt ? named.alt : key.ctrl ? named.ctrl : named.plain);
    }
    return std::nullopt;
}

}  // namespace

std::optional<KeyEvent> consoleKey(const TerminalKey& key) {
    switch (key.kind) {
        case Kind::Character:
            return characterKey(key);
        case Kind::Backspace:
            return key.alt ? KeyEvent::extended(14) : KeyEvent::character(8);
        case Kind::KeypadEnter:
            return KeyEvent::character(13);
        case Kind::Function:
            if (auto scan = functionScanCode(key.number)) return KeyEvent::extended(*scan);
            return std::nullopt;
        default:
            return namedKey(key);
    }
}

std::vector<ModifiedKeyName> modifiedKeyNames() {
    std::vector<ModifiedKeyName> names{
        {.capability = "kri", .key = {.kind = Kind::Up}},
        {.capability = "kind", .key = {.kind = Kind::Down}},
    };
    for (const ModifiableKey& base : kModifiableKeys) {
        names.push_back({.capability = base.capability, .key = {.kind = base.kind}});
        // xterm's suffix is 1 + the modifiers held: 1 Shift, 2 Alt, 4 Ctrl.
        for (int suffix = 3; suffix <= 8; ++suffix) {
            const int modifiers = suffix - 1;
            names.push_back(
                {.capability = base.capability + std::to_string(suffix),
                 .key = {.kind = base.kind, .alt = (modifiers & 2) != 0, .ctrl = (modifiers & 4) != 0}});
        }
    }
    return names;
}

}  // namespace kit
