// How the compiler passes over and reads the lines of a block, in either pass.
#include <utility>

#include "compiler/compiling.hpp"
#include "compiler/line_reading.hpp"
#include "compiler/top_level.hpp"
#include "language/objects.hpp"
#include "language/source_reading.hpp"
#include "language/words.hpp"

namespace compiler {
namespace {

void warnNonstandard(SourceStream& stream, const Line& line) {
    stream.diagnostics().warning(line.place, "Nonstandard section end directive '" +
                                                 std::string(language::firstWord(line.text)) + "'.");
}

/// A line that opens an object, a text or a command at the top level: its keyword, and whether it is an
/// object's keyword too (SPECIAL, a room's), which a block's line may be as well.
struct BlockOpening {
    std::string_view keyword;
    bool objectKeyword = false;
};

// The opening of a line that opens an object, a text or a command at the top level, or nothing: an
// object's or a text's keyword with its number or label and nothing after them, so that a text line that
// only begins like one ("ROOM 12 is no room here.") is none.
std::optional<BlockOpening> blockOpening(std::string_view line) {
    const KeywordSplit split = splitKeyword(line);
    if (split.keyword.size() < 4) return std::nullopt;
    const TopLevelKeyword* keyword = findTopLevel(split.keyword);
    if (keyword == nullptr || (keyword->kind != TopLevel::Object && keyword->kind != TopLevel::Text &&
                               keyword->kind != TopLevel::Command))
        return std::nullopt;
    const BlockOpening opening{.keyword = keyword->name,
                               .objectKeyword = language::isObjectKeyword(split.keyword)};
    if (keyword->kind == TopLevel::Command) return opening;
    const Value value = readNumberOrLabel(split.rest);
    if (value.kind == Value::Kind::None || !language::trimmed(split.rest.substr(value.end)).empty())
        return std::nullopt;
    return opening;
}

// True for a line that opens a block at the top level and is no keyword of an object's.
bool opensBlock(std::string_view line) {
    const auto opening = blockOpening(line);
    return opening && !opening->objectKeyword;
}

// An object's keyword that opens a text of its own (INITIAL with nothing after it), which the next END_
// line closes.
bool opensObjectText(std::string_view line) {
    const KeywordSplit split = splitKeyword(line);
    const language::ObjectKeyword* keyword = language::findObjectKeyword(split.keyword, language::body::All);
    return keyword != nullptr && keyword->value == language::KeywordValue::Message &&
           readValue(split.rest).kind == Value::Kind::None;
}

// Whether the block's own END_ line follows in `rest` before another END_ line or a block's opening (the
// END_ line of an object's text passed over); nothing when `rest` ends first.
std::optional<bool> ownEndIn(std::string_view rest, std::string_view block, bool& inText) {
    while (!rest.empty()) {
        // Lines end with CR LF, LF or CR alone, as the compiler reads them.
        const std::size_t end = rest.find_first_of("\r\n");
        const std::string_view line = rest.substr(0, end);
        const std::size_t next = end == std::string_view::npos          ? rest.size()
                                 : rest.substr(end).starts_with("\r\n") ? end + 2
                                                                        : end + 1;
        rest.remove_prefix(next);
        if (const auto word = endOfBlock(line)) {
            if (!std::exchange(inText, false)) return endsBlock(*word, block);
        } else if (inText) {
            continue;
        } else if (opensObjectText(line)) {
            inText = true;
        } else if (opensBlock(line)) {
            return false;
        }
    }
    return std::nullopt;
}

// Whether the block's own END_ line follows in its file (and after the #include line in each file that
// includes it) before another END_ line or a block's opening: then a block was written inside it, which
// closed it early, and it was not left open.
bool ownEndFollows(const SourceStream& stream) {
    bool inText = false;
    for (const std::string_view rest : stream.restOfFiles()) {
        if (const auto own = ownEndIn(rest, stream.blockName(), inText)) return *own;
    }
    return false;
}

// A block left open, and the next block's lines read into it: in the first pass, the first line inside
// a block that would open an object, a text or a command at the top level, and then an END_ line of that
// line's keyword closing the block, which is no END_ line of its own, and none of its own after it.
void watchForUnclosed(SourceStream& stream, const Line& line, std::optional<std::string_view> end) {
    if (stream.pass() != Pass::First) return;
    if (!end) {
        if (const auto opening = blockOpening(line.text))
            stream.noteInnerOpening(opening->keyword, line.place, opening->objectKeyword);
        return;
    }
    // A bare END_ closes any block, the one opened inside among them; a line that may be the block's own
    // keyword (a room's SPECIAL) opened one only where its own END_ line closes it.
    const SourceStream::InnerOpening* inner = stream.innerOpening(*end);
    if (inner == nullptr || ownEndFollows(stream)) return;
    stream.diagnostics().misread(stream.blockOpened(),
                                 "this " + language::upperCase(stream.blockName()) +
                                     " block has no END_ line of its own: an AGT compiler reads "
                                     "the " +
                                     inner->keyword + " block of line " + std::to_string(inner->place.line) +
                                     " into it, up to " + std::string(language::firstWord(line.text)));
}

}  // namespace

bool isSilent(std::string_view line) {
    return language::isSilentLine(line);
}

bool closesBlock(SourceStream& stream, const Line& line, std::string_view block) {
    const auto end = endOfBlock(line.text);
    watchForUnclosed(stream, line, end);
    if (!end) return false;
    if (stream.pass() == Pass::First && !endsBlock(*end, block)) warnNonstandard(stream, line);
    return true;
}

bool closesText(SourceStream& stream, const Line& line) {
    const auto end = endOfBlock(line.text);
    watchForUnclosed(stream, line, end);
    if (!end) return false;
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
