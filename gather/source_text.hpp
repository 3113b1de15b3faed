#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/source_reading.hpp"
#include "language/words.hpp"

namespace gather {

/// One line of an object file without its line end, numbered from 1.
struct SourceLine {
    int number = 0;
    std::string_view text = {};
};

/// The lines of a file's bytes. A line ends with LF, a CR before it being part of the line end; a last
/// line without a line end is a line too (a CR at its end is its line end), so empty bytes have no lines.
/// Bytes with no LF at all end their lines with CR alone (see endsLinesWithCrAlone).
std::vector<SourceLine> splitLines(std::string_view bytes);

/// True when the bytes hold a CR and no LF: their lines end with CR alone, as splitLines reads them.
bool endsLinesWithCrAlone(std::string_view bytes);

// gather reads words as the command language does.
using language::joinedWords;
using language::lowerCase;
using language::sameWord;
using language::trimmed;
using language::wordsOf;

/// A file's text as a finding shows it: code page 437 in UTF-8, each control character escaped (\t, \r,
/// \x1b ...) so that none reaches the terminal, and the text cut after 60 characters with a mark (…).
std::string shown(std::string_view text);

/// shown(text) between double quotes: "box".
std::string quoted(std::string_view text);

/// UTF-8 text as it may go to a terminal: each control character, C1 control and byte that is not part
/// of a UTF-8 character escaped as shown() escapes it; everything else as it is.
std::string printable(std::string_view text);

/// A line read as a keyword and its value: the first word, and the rest without the spaces around it.
struct KeywordLine {
    std::string_view keyword = {};
    std::string_view value = {};
};
KeywordLine keywordLine(std::string_view text);

// gather reads lines as the compiler does.
using language::endWord;
using language::isCommentLine;
using language::processedLine;

/// A number made of digits only (no sign, no space), held at a billion when it is longer; nothing for
/// any other text, the empty one included.
std::optional<long> digitsNumber(std::string_view text);

/// A number as the compiler reads it after a keyword or as an argument: it skips every character up to
/// the first digit and reads the run of digits, never a sign ("-5" is 5, "1.5" is 1).
struct ReadNumber {
    std::string_view digits = {};  ///< the run of digits as written
    long value = 0;                ///< held at a billion when longer
    int stored = 0;                ///< the low 16 bits, as AGT keeps the number: 40000 is -25536
    bool asWritten = false;        ///< the text is the run of digits alone
};

/// The number that the compiler reads from the text; nothing when the text holds no digit.
std::optional<ReadNumber> compilerNumber(std::string_view text);

}  // namespace gather
