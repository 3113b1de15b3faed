#pragma once

#include <cstdint>

namespace kit {

/// The 16 colours of the text console, in their console numbering (1 is blue, 4 red, 6 brown).
/// Backgrounds use only the first eight.
enum class Colour : std::uint8_t {
    Black = 0,
    Blue = 1,
    Green = 2,
    Cyan = 3,
    Red = 4,
    Magenta = 5,
    Brown = 6,
    LightGrey = 7,
    DarkGrey = 8,
    LightBlue = 9,
    LightGreen = 10,
    LightCyan = 11,
    LightRed = 12,
    LightMagenta = 13,
    Yellow = 14,
    White = 15,
};

constexpr std::uint8_t number(Colour colour) {
    return static_cast<std::uint8_t>(colour);
}

/// One attribute byte as the console keeps it: bits 0-3 foreground, bits 4-6 background, bit 7 blink.
struct Attribute {
    std::uint8_t foreground = 7;
    std::uint8_t background = 0;
    bool blink = false;

    constexpr std::uint8_t byte() const {
        return static_cast<std::uint8_t>((foreground & 15) | ((background & 7) << 4) | (blink ? 0x80 : 0));
    }
    static constexpr Attribute fromByte(std::uint8_t byte) {
        return {static_cast<std::uint8_t>(byte & 15), static_cast<std::uint8_t>((byte >> 4) & 7),
                (byte & 0x80) != 0};
    }
    friend constexpr bool operator==(Attribute, Attribute) = default;
};

}  // namespace kit
