#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/words.hpp"

namespace gather {

/// One line of an object file without its line end, numbered from 1.
struct SourceLine {
    int number = 0;
    std::string_view text = {};
};

/// The lines of a file's bytes. A line ends with LF, a CR before it being part of the line end; a last
/// line without a line end is a line too, so empty bytes have no lines.
std::vector<SourceLine> splitLines(std::string_view bytes);

// gather reads words as the command language does.
using language::joinedWords;
using language::lowerCase;
using language::sameWord;
using language::trimmed;
using language::wordsOf;

/// The text between double quotes, as findings show what a file holds: "box".
std::string quoted(std::string_view text);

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
