#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

// The game's source as the AGT compiler reads it: GAME.DAT, GAME.CMD and GAME.MSG as one stream of
// lines, and the top-level directives and sections they make.
namespace compiler {

/// The source files, in the order the compiler reads them.
enum class SourceFile : std::uint8_t { Data, Commands, Messages, Title };

/// The file's name: "GAME.DAT" ...
std::string_view fileName(SourceFile file);

/// One line of a source file, without its line end, tabs expanded.
struct SourceLine {
    std::string_view text = {};  ///< into the source's bytes, or into the expansion of its tabs
    SourceFile file = SourceFile::Data;
    int number = 0;  ///< from 1 in its file
};

/// Appends the lines of a file's bytes: split at LF (a CR before it is part of the line end; a last line
/// without one is a line too), each tab expanded with spaces to the next column that is a multiple of 8.
/// The lines stay in the bytes; a line with tabs goes expanded into `expanded`, whose strings then must
/// stay where they are.
void appendLines(std::vector<SourceLine>& lines, std::string_view bytes, SourceFile file,
                 std::deque<std::string>& expanded);

/// A keyword line: its first word in upper case, and the rest without the blanks around it.
struct KeywordLine {
    std::string keyword = {};
    std::string rest = {};
};
KeywordLine keywordLine(std::string_view line);

/// One top-level directive: a section from its opening line to the line that ends it, or a line alone.
struct Directive {
    std::string keyword = {};  ///< the opening line's first word, in upper case
    std::size_t line = 0;      ///< the opening line, an index into the stream
    std::size_t end = 0;       ///< the END_ line of a section, or `line` for a line alone
    bool section = false;
    bool closed = true;  ///< a section found its END_ line before the stream ended
};

/// The top-level directives of the stream, silent lines left out.
std::vector<Directive> directives(const std::vector<SourceLine>& lines);

}  // namespace compiler
