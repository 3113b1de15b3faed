#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kit {

/// The characters that bytes typed under a locale other than UTF-8 stand for: a well-formed UTF-8
/// sequence is the character it encodes, any other byte above 127 the code page 437 character of that
/// code, and a byte below 128 its ASCII character.
std::u32string charactersOfTypedBytes(std::string_view bytes);

/// How many bytes the well-formed UTF-8 sequence begun at the end of `bytes` still lacks (1-3), or 0
/// when the bytes end with no such sequence unfinished.
std::size_t utf8BytesWanted(std::string_view bytes);

}  // namespace kit
