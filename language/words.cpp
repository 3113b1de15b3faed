/*
 * Splits, joins and compares words byte by byte, without regard to a locale. Both sameWord and
 * CaselessHash fold letters through lower, so texts that compare equal also hash equal; a change
 * to the folding of one alone would make table lookups miss. The views from trimmed, firstWord and
 * wordsOf point into the caller's text and must not outlive it.
 */
#include "language/words.hpp"

#include <algorithm>
#include <cstdint>

namespace language {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string lowerCase(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), lower);
    return result;
}

std::string upperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

bool sameWord(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return lower(x) == lower(y); });
}

std::string_view firstWord(std::string_view text) {
    text = trimmed(text);
    return text.substr(0, static_cast<std::size_t>(std::ranges::find_if(text, isBlank) - text.begin()));
}

std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    for (;;) {
        // Trimming on each pass drops the whole run of blanks before the next word, so no empty
        // word is stored and trailing blanks end the loop.
        text = trimmed(text);
        if (text.empty()) return words;
        const auto end = std::ranges::find_if(text, isBlank) - text.begin();
        words.push_back(text.substr(0, static_cast<std::size_t>(end)));
        text.remove_prefix(static_cast<std::size_t>(end));
    }
}

std::size_t CaselessHash::operator()(std::string_view text) const {
    std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a
    for (const char c : text) {
        // The cast keeps a byte above 127 from being sign-extended where char is signed, which
        // would change the upper bits of the hash too.
        hash ^= static_cast<unsigned char>(lower(c));
        hash *= 1099511628211ULL;
    }
    return static_cast<std::size_t>(hash);
}

std::string joinedWords(std::span<const std::string_view> words) {
    std::string text;
    for (const std::string_view word : words) text += (text.empty() ? "" : " ") + std::string(word);
    return text;
}

}  // namespace language
