// How the compiler passes over and reads the lines of a block, in either pass.
#include "compiler/compiling.hpp"
#include "language/source_reading.hpp"
#include "language/words.hpp"

namespace compiler {
namespace {

void warnNonstandard(SourceStream& stream, const Line& line) {
    stream.diagnostics().warning(line.place, "Nonstandard section end directive '" +
                                                 std::string(language::firstWord(line.text)) + "'.");
}

}  // namespace

bool isSilent(std::string_view line) {
    return language::isSilentLine(line);
}

bool closesBlock(SourceStream& stream, const Line& line, std::string_view block) {
    const auto end = endOfBlock(line.text);
    if (!end) return false;
    if (stream.pass() == Pass::First && !endsBlock(*end, block)) warnNonstandard(stream, line);
    return true;
}

bool closesText(SourceStream& stream, const Line& line) {
    if (!endOfBlock(line.text)) return false;
    if (stream.pass() == Pass::First && language::sameWord(language::firstWord(line.text), "END_DESCR"))
        warnNonstandard(stream, line);
    return true;
}

TextLines readTextLines(SourceStream& stream, std::string_view block) {
    TextLines lines;
    stream.open(block);
    while (auto line = stream.next()) {
        if (closesText(stream, *line)) break;
        if (stream.pass() == Pass::Second) lines.add(line->text, line->inSource);
    }
    stream.close();
    return lines;
}

void skipBlock(SourceStream& stream, std::string_view block) {
    stream.open(block);
    while (auto line = stream.next()) {
        if (closesBlock(stream, *line, block)) break;
    }
    stream.close();
}

}  // namespace compiler
