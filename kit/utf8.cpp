/*
 * Decodes one UTF-8 sequence at a time and encodes single characters. The decoder classifies the
 * first byte, then folds in six bits from each continuation byte. A fault costs one byte, so a
 * caller that advances by `length` moves on and can pick up again at the next byte.
 */
#include "kit/utf8.hpp"

#include <cstdint>

namespace kit {
namespace {

// A byte that starts a sequence of more than one byte: the sequence's length, the range its second byte
// must be in (which refuses overlong forms, surrogates and code points past U+10FFFF) and the bits it
// gives.
struct Lead {
    std::size_t length;
    std::uint8_t secondLow;
    std::uint8_t secondHigh;
    char32_t bits;
};

// E0 wants a second byte from A0 because E0 9F BF would be 7FF, which two bytes can hold. ED must
// be tested before the range E1 to EF that contains it, or surrogates would pass.
std::optional<Lead> leadOf(std::uint8_t byte) {
    if (byte >= 0xC2 && byte <= 0xDF) return Lead{2, 0x80, 0xBF, byte & 0x1Fu};
    if (byte == 0xE0) return Lead{3, 0xA0, 0xBF, 0};
    if (byte == 0xED) return Lead{3, 0x80, 0x9F, 0xD};
    if (byte >= 0xE1 && byte <= 0xEF) return Lead{3, 0x80, 0xBF, byte & 0x0Fu};
    if (byte == 0xF0) return Lead{4, 0x90, 0xBF, 0};
    if (byte >= 0xF1 && byte <= 0xF3) return Lead{4, 0x80, 0xBF, byte & 0x07u};
    if (byte == 0xF4) return Lead{4, 0x80, 0x8F, 4};
    return std::nullopt;
}

}  // namespace

Utf8Sequence utf8SequenceAt(std::string_view bytes, std::size_t at) {
    const auto first = static_cast<std::uint8_t>(bytes[at]);
    if (first < 0x80) return {.length = 1, .character = first, .missing = 0};
    const std::optional<Lead> lead = leadOf(first);
    if (!lead) return {};
    char32_t character = lead->bits;
    for (std::size_t i = 1; i < lead->length; ++i) {
        // Tested before the read. With E2 82 at the end of the bytes, i is 2 here and one byte is
        // missing.
        if (at + i == bytes.size())
            return {.length = 1, .character = std::nullopt, .missing = lead->length - i};
        const auto next = static_cast<std::uint8_t>(bytes[at + i]);
        const bool fits =
            i == 1 ? next >= lead->secondLow && next <= lead->secondHigh : next >= 0x80 && next <= 0xBF;
        if (!fits) return {};
        // E2 82 AC builds up as 2, 82, 20AC in hexadecimal.
        character = (character << 6) | (next & 0x3Fu);
    }
    return {.length = lead->length, .character = character, .missing = 0};
}

void appendUtf8(std::string& out, char32_t character) {
    // The limits are what 7, 11 and 16 payload bits hold, so the shortest form is chosen: 20AC
    // gives E2 82 AC.
    const auto c = static_cast<std::uint32_t>(character);
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace kit
