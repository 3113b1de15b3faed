/*
 * Joins the three source files into one stream of lines, runs two passes over it and has the game
 * file written, giving either its bytes or the problems found. The steps share one Compiling,
 * whose problem list decides whether the second pass and the writing run at all. Its constructor
 * comes first, since the first pass walks the directives found there.
 */
#include "compiler/compiler.hpp"

#include <algorithm>

#include "compiler/game.hpp"
#include "language/source_reading.hpp"
#include "language/words.hpp"

namespace compiler {

Compiling::Compiling(const GameSource& source) : title(source.title) {
    // One more than the newlines, for a last line that has none: "a\nb" counts as 2.
    const auto lineCount = [](std::string_view bytes) { return std::ranges::count(bytes, '\n') + 1; };
    lines_.reserve(static_cast<std::size_t>(lineCount(source.data) + lineCount(source.commands) +
                                            lineCount(source.messages)));
    appendLines(lines_, source.data, SourceFile::Data, expanded_);
    appendLines(lines_, source.commands, SourceFile::Commands, expanded_);
    appendLines(lines_, source.messages, SourceFile::Messages, expanded_);
    directives_ = compiler::directives(lines_);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (language::trimmed(lines_[i].text).starts_with('#')) {
            problem(
                i,
                "a line beginning with # is a directive to the compiler, which this compiler does not know");
        }
    }
}

// `line` is an index into the joined stream; the source line standing there gives the file and the
// number within it.
void Compiling::problem(std::size_t line, std::string message) {
    const SourceLine& source = lines_[line];
    problems_.push_back(
        {.file = std::string(fileName(source.file)), .line = source.number, .message = std::move(message)});
}

void Compiling::problem(SourceFile file, std::string message) {
    problems_.push_back({.file = std::string(fileName(file)), .line = 0, .message = std::move(message)});
}

std::vector<std::pair<std::size_t, std::string>> keywordLines(const Compiling& compiling,
                                                              const Directive& section, std::size_t from) {
    std::vector<std::pair<std::size_t, std::string>> read;
    for (std::size_t i = from; i < section.end; ++i) {
        // The index stays with the text, so that a problem found later can still point to its
        // line.
        if (language::isSilentLine(compiling.text(i))) continue;
        std::string line = language::processedLine(compiling.text(i));
        if (!language::trimmed(line).empty()) read.emplace_back(i, std::move(line));
    }
    return read;
}

Compilation compileGame(const GameSource& source) {
    Compiling compiling(source);
    readFirstPass(compiling);
    if (compiling.problems().empty()) readSecondPass(compiling);
    Compilation compilation{.problems = compiling.problems()};
    if (compilation.problems.empty()) {
        // Writing can note problems too, so the list is copied again and the bytes are kept only
        // when it is still empty.
        std::string agx = writeGameFile(compiling);
        compilation.problems = compiling.problems();
        if (compilation.problems.empty()) compilation.agx = std::move(agx);
    }
    return compilation;
}

}  // namespace compiler
