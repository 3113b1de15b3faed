/*
 * Walks through typed bytes one UTF-8 sequence at a time, either to turn them into characters or
 * to tell how many more bytes to wait for before doing so.
 */
#include "kit/curses/byte_decoding.hpp"

#include <cstdint>

#include "kit/cp437.hpp"
#include "kit/utf8.hpp"

namespace kit {
namespace {

// A byte that is no UTF-8 stands for the code page 437 character of its code.
char32_t characterOf(std::string_view bytes, std::size_t at, const Utf8Sequence& sequence) {
    // The cast comes first because char may be signed, and a byte above 127 would be negative.
    return sequence.character.value_or(unicodeOf(static_cast<std::uint8_t>(bytes[at])));
}

}  // namespace

std::u32string charactersOfTypedBytes(std::string_view bytes) {
    std::u32string characters;
    for (std::size_t at = 0; at < bytes.size();) {
        const Utf8Sequence sequence = utf8SequenceAt(bytes, at);
        characters += characterOf(bytes, at, sequence);
        at += sequence.length;
    }
    return characters;
}

std::size_t utf8BytesWanted(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const Utf8Sequence sequence = utf8SequenceAt(bytes, at);
        // The first unfinished sequence settles the answer.
        if (sequence.missing > 0) return sequence.missing;
        at += sequence.length;
    }
    return 0;
}

}  // namespace kit
