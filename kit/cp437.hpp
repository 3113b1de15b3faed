#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kit {

/// The Unicode character that code page 437 shows for `code`, the glyphs of codes 0-31 and 127 included.
char32_t unicodeOf(std::uint8_t code);

/// The code page 437 code of a typed character, or nothing when code page 437 lacks it. Only printable
/// codes (32-126 and 128-255) are given: a glyph of a control code is not a way to type that code.
std::optional<std::uint8_t> cp437Of(char32_t character);

/// Code page 437 bytes for UTF-8 text written in the program's source (box drawing, shades);
/// a character that code page 437 lacks becomes "?".
std::string cp437FromUtf8(std::string_view utf8);

/// UTF-8 text for code page 437 bytes, every code shown as its glyph but NUL, which stays NUL.
std::string utf8FromCp437(std::string_view cp437);

/// UTF-8 text for code page 437 bytes as typed text: codes below 32 and 127 are kept as they are.
std::string utf8FromTypedCp437(std::string_view cp437);

}  // namespace kit
