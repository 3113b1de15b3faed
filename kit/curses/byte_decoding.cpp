#include "kit/curses/byte_decoding.hpp"

#include <cstdint>
#include <optional>

#include "kit/cp437.hpp"

namespace kit {
namespace {

// A byte that starts a UTF-8 sequence: the sequence's length, the range its second byte must be in (which
// refuses overlong forms, surrogates and code points past U+10FFFF) and the bits it gives.
struct Lead {
    std::size_t length;
    std::uint8_t secondLow;
    std::uint8_t secondHigh;
    char32_t bits;
};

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

// What the bytes from `at` on begin with: `length` bytes that stand for `character`; `missing` counts the
// bytes that a well-formed sequence cut off by the end lacks, whose first byte then stands for itself.
struct Sequence {
    std::size_t length;
    char32_t character;
    std::size_t missing;
};

Sequence sequenceAt(std::string_view bytes, std::size_t at) {
    const auto first = static_cast<std::uint8_t>(bytes[at]);
    const Sequence itself{.length = 1, .character = first < 0x80 ? first : unicodeOf(first), .missing = 0};
    const std::optional<Lead> lead = leadOf(first);
    if (!lead) return itself;
    char32_t character = lead->bits;
    for (std::size_t i = 1; i < lead->length; ++i) {
        if (at + i == bytes.size()) {
            return {.length = 1, .character = itself.character, .missing = lead->length - i};
        }
        const auto next = static_cast<std::uint8_t>(bytes[at + i]);
        const bool fits =
            i == 1 ? next >= lead->secondLow && next <= lead->secondHigh : next >= 0x80 && next <= 0xBF;
        if (!fits) return itself;
        character = (character << 6) | (next & 0x3Fu);
    }
    return {.length = lead->length, .character = character, .missing = 0};
}

}  // namespace

std::u32string charactersOfTypedBytes(std::string_view bytes) {
    std::u32string characters;
    for (std::size_t at = 0; at < bytes.size();) {
        const Sequence sequence = sequenceAt(bytes, at);
        characters += sequence.character;
        at += sequence.length;
    }
    return characters;
}

std::size_t utf8BytesWanted(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const Sequence sequence = sequenceAt(bytes, at);
        if (sequence.missing > 0) return sequence.missing;
        at += sequence.length;
    }
    return 0;
}

}  // namespace kit
