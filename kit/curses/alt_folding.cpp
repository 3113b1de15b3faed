#include "kit/curses/alt_folding.hpp"

namespace kit {
namespace {

constexpr char32_t kBackspace = 8;
constexpr char32_t kCarriageReturn = 13;
constexpr char32_t kEscape = 27;
constexpr char32_t kDelete = 127;

bool isCharacter(const TerminalRead& read) {
    return read && read->kind == TerminalKey::Kind::Character && !read->alt;
}

// The keys that a terminal sends behind an Esc for Alt: the printable ASCII characters but the space,
// Enter and Backspace however it comes.
bool isAltable(const TerminalRead& read) {
    if (read && read->kind == TerminalKey::Kind::Backspace) return !read->alt;
    if (!isCharacter(read)) return false;
    const char32_t c = read->character;
    return (c > ' ' && c < kDelete) || c == kCarriageReturn || c == kBackspace || c == kDelete;
}

}  // namespace

bool mayStartAlt(const TerminalRead& read) {
    return isCharacter(read) && read->character == kEscape;
}

std::vector<TerminalKey> foldAlt(std::span<const TerminalRead> reads) {
    std::vector<TerminalKey> keys;
    for (std::size_t i = 0; i < reads.size(); ++i) {
        if (mayStartAlt(reads[i]) && i + 1 < reads.size() && isAltable(reads[i + 1])) {
            TerminalKey alt = *reads[++i];
            alt.alt = true;
            keys.push_back(alt);
        } else if (reads[i]) {
            keys.push_back(*reads[i]);
        }
    }
    return keys;
}

}  // namespace kit
