/*
 * Makes text fit to print, in two ways that share escaped() and isControl(). shown() takes a game
 * file's bytes, one character to a byte, and turns them into UTF-8 of limited length; quoted()
 * wraps its result. printable() takes text that is already UTF-8, steps through it a character at
 * a time by utf8Length(), and does not shorten it.
 */
#include "gather/shown_text.hpp"

#include <algorithm>
#include <cstdint>

#include "kit/cp437.hpp"

namespace gather {
namespace {

constexpr std::size_t kShownCharacters = 60;
constexpr std::string_view kCutMark = "…";

bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

// A control character as a finding writes it: \t, \r, \n, or \x and two hexadecimal digits.
std::string escaped(unsigned char c) {
    if (c == '\t') return "\\t";
    if (c == '\r') return "\\r";
    if (c == '\n') return "\\n";
    constexpr std::string_view kHex = "0123456789abcdef";
    // The high four bits, then the low four: 0x1b gives \x1b.
    return std::string("\\x") + kHex[c >> 4] + kHex[c & 0xf];
}

// The length of the UTF-8 character that begins the text, 0 when it begins none or a C1 control.
std::size_t utf8Length(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead >= 0xf0 && lead < 0xf5 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
    // A character cut off by the end of the text counts as none, which also keeps the reads below
    // within the text.
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xc0) != 0x80) return 0;
    }
    // U+0080 to U+009F are written as C2 80 to C2 9F: C2 9B gives 0, C2 A9 gives 2.
    const bool c1 = lead == 0xc2 && static_cast<unsigned char>(text[1]) < 0xa0;
    return c1 ? 0 : length;
}

}  // namespace

std::string shown(std::string_view text) {
    std::string result;
    std::size_t characters = 0;
    for (const char c : text) {
        // Tested before a character is added, so text of exactly 60 gets no mark and the 61st
        // brings it. An escape counts as one character, so the result can be longer than 60.
        if (characters == kShownCharacters) return result + std::string(kCutMark);
        const auto code = static_cast<unsigned char>(c);
        if (isControl(code)) {
            result += escaped(code);
        } else if (code >= 0x80) {
            result += kit::utf8FromTypedCp437(std::string_view(&c, 1));
        } else {
            result += c;
        }
        ++characters;
    }
    return result;
}

std::string quoted(std::string_view text) {
    return "\"" + shown(text) + "\"";
}

std::string printable(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const auto code = static_cast<unsigned char>(text.front());
        const std::size_t length = code < 0x80 ? 1 : utf8Length(text);
        // Escapes a single byte and tries again from the next, so a bad lead byte does not swallow
        // what follows: C2 9B becomes \xc2\x9b, and C2 followed by A keeps its A.
        if (length == 0 || isControl(code)) {
            result += escaped(code);
            text.remove_prefix(1);
        } else {
            result += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    return result;
}

}  // namespace gather
