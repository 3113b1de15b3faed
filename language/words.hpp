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
/// True when the two texts differ at most in the case of the letters A-Z.
bool sameWord(std::string_view a, std::string_view b);
/// The words of the text, split at runs of spaces and tabs.
std::vector<std::string_view> wordsOf(std::string_view text);
/// The words with a space between each two.
std::string joinedWords(std::span<const std::string_view> words);

}  // namespace language
