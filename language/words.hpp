#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Words as AGT compares them: split at spaces and tabs, the letters A-Z the same in either case.
namespace language {

/// The text without the spaces and tabs at either end.
std::string_view trimmed(std::string_view text);
/// The text with the letters A-Z made lower case; every other byte (code page 437 above 127) unchanged.
std::string lowerCase(std::string_view text);
std::string upperCase(std::string_view text);
/// True when the two texts differ at most in the case of the letters A-Z.
bool sameWord(std::string_view a, std::string_view b);
/// The first word of the text: after its leading spaces and tabs, up to the next.
std::string_view firstWord(std::string_view text);
/// The words of the text, split at runs of spaces and tabs.
std::vector<std::string_view> wordsOf(std::string_view text);
/// The words with a space between each two.
std::string joinedWords(std::span<const std::string_view> words);

/// A hash and an equality of texts that take A-Z as a-z, for tables of words looked up in any case and
/// with any kind of string, so that a look up copies nothing.
struct CaselessHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const;
};
struct CaselessEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return sameWord(a, b); }
};

}  // namespace language
