#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kit {

/// What UTF-8 bytes begin with at a place: `length` bytes that encode `character`, or one byte that is
/// no UTF-8 (no character: a stray continuation byte, an overlong form, a surrogate, a code point past
/// U+10FFFF, or a sequence broken off). `missing` counts the bytes that a well-formed sequence cut off by
/// the end of the bytes still lacks; its first byte then stands alone.
struct Utf8Sequence {
    std::size_t length = 1;
    std::optional<char32_t> character;
    std::size_t missing = 0;
};

/// The sequence that begins at `at`, which is inside `bytes`.
Utf8Sequence utf8SequenceAt(std::string_view bytes, std::size_t at);

/// Appends the UTF-8 bytes of the character (up to U+10FFFF).
void appendUtf8(std::string& out, char32_t character);

}  // namespace kit
