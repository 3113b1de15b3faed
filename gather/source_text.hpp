#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gather {

/// One line of an object file without its line end, numbered from 1.
struct SourceLine {
    int number = 0;
    std::string_view text = {};
};

/// The lines of a file's bytes. A line ends with LF, a CR before it being part of the line end; a last
/// line without a line end is a line too, so empty bytes have no lines.
std::vector<SourceLine> splitLines(std::string_view bytes);

/// The text without the spaces and tabs at either end.
std::string_view trimmed(std::string_view text);
/// The text with the letters A-Z made lower case; every other byte (code page 437 above 127) unchanged.
std::string lowerCase(std::string_view text);
/// True when the two texts differ at most in the case of the letters A-Z.
bool sameWord(std::string_view a, std::string_view b);
/// The words of the text, split at runs of spaces and tabs.
std::vector<std::string_view> wordsOf(std::string_view text);

/// A line read as a keyword and its value: the first word, and the rest without the spaces around it.
struct KeywordLine {
    std::string_view keyword = {};
    std::string_view value = {};
};
KeywordLine keywordLine(std::string_view text);

/// A number made of digits only (no sign, no space), held at a billion when it is longer; nothing for
/// any other text, the empty one included.
std::optional<long> digitsNumber(std::string_view text);

}  // namespace gather
