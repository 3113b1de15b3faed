// Fuzz target: the mapping from the terminal's keys to the console's (kit::consoleKey), on random keys of
// every kind, any character (valid Unicode or not), any function key number, with Alt and Ctrl or without.
// Only Ctrl-C is Ctrl-Break; a typed character becomes the code page 437 code that shows as that character,
// a control character its own code (Delete the Backspace's 8), or nothing; Backspace and the keypad's Enter
// are 8 and 13 (Alt-Backspace the scan code 14); every other key has no character and a scan code of a DOS
// keyboard, or is nothing; Alt never gives a character.
#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "fuzz/fuzz_input.hpp"
#include "kit/cp437.hpp"
#include "kit/curses/key_mapping.hpp"

namespace {

using fuzzing::require;
using Kind = kit::TerminalKey::Kind;

constexpr int kKinds = static_cast<int>(Kind::Function) + 1;
// The highest scan code of a DOS keyboard: Alt-Delete.
constexpr int kHighestScanCode = 163;

// Characters typed as a code that shows another: code page 437 draws one glyph for both.
constexpr std::pair<char32_t, std::uint8_t> kSharedCodes[] = {{U'\u03B2', 0xE1}};  // beta, shown as sharp s

bool showsAs(std::uint8_t code, char32_t typed) {
    if (kit::unicodeOf(code) == typed) return true;
    return std::ranges::find(kSharedCodes, std::pair{typed, code}) != std::end(kSharedCodes);
}

kit::TerminalKey terminalKey(fuzzing::FuzzInput& input) {
    kit::TerminalKey key;
    key.kind = static_cast<Kind>(input.byte() % kKinds);
    char32_t character = 0;
    for (int i = 0; i < 4; ++i) character = (character << 8) | input.byte();
    // Mostly characters of the first planes, now and then any 32-bit value.
    key.character = (input.byte() & 7) != 0 ? character % 0x3000 : character;
    key.number = input.number(-8, 247);
    const std::uint8_t modifiers = input.byte();
    key.alt = (modifiers & 1) != 0;
    key.ctrl = (modifiers & 2) != 0;
    return key;
}

void checkCharacter(const kit::TerminalKey& key, std::optional<kit::KeyEvent> event) {
    const char32_t c = key.character;
    if (key.alt) {
        require(!event || event->kind == kit::KeyEvent::Kind::Extended, "Alt gives a scan code or nothing");
        return;
    }
    if (c == 3) {
        require(event == kit::KeyEvent::ctrlBreak(), "Ctrl-C is Ctrl-Break");
        return;
    }
    if (c == 127) {
        require(event == kit::KeyEvent::character(8), "Delete as a character is Backspace");
        return;
    }
    if (c < 32) {
        require(event == kit::KeyEvent::character(static_cast<std::uint8_t>(c)), "a control code is itself");
        return;
    }
    if (!event) {
        require(!kit::cp437Of(c), "only a character that code page 437 lacks is nothing");
        return;
    }
    require(event->kind == kit::KeyEvent::Kind::Character, "a typed character gives a character");
    require(showsAs(event->code, c), "the code shows as the character typed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input({data, size});
    while (!input.empty()) {
        const kit::TerminalKey key = terminalKey(input);
        const std::optional<kit::KeyEvent> event = kit::consoleKey(key);
        require(kit::consoleKey(key) == event, "the same key maps the same way every time");
        if (event && event->kind == kit::KeyEvent::Kind::Break) {
            require(key.kind == Kind::Character && key.character == 3 && !key.alt,
                    "only Ctrl-C is Ctrl-Break");
        }
        switch (key.kind) {
            case Kind::Character:
                checkCharacter(key, event);
                break;
            case Kind::Backspace:
                require(event == (key.alt ? kit::KeyEvent::extended(14) : kit::KeyEvent::character(8)),
                        "Backspace is 8, Alt-Backspace 14");
                break;
            case Kind::KeypadEnter:
                require(event == kit::KeyEvent::character(13), "the keypad's Enter is 13");
                break;
            default:
                require(!event || (event->kind == kit::KeyEvent::Kind::Extended && event->code > 0 &&
                                   event->code <= kHighestScanCode),
                        "a key without a character gives a scan code of the keyboard, or nothing");
        }
    }
    return 0;
}
