/*
 * Turns the bytes of source files into lines, and the lines into top-level directives. appendLines
 * makes views of the bytes; directives then walks the lines and uses keywordLine to tell a
 * section's opening from a line alone. Lines and directives only refer to the caller's data, so
 * the bytes, `expanded` and the line vector must outlive them.
 */
#include "compiler/source.hpp"

#include <algorithm>
#include <array>

#include "language/source_reading.hpp"
#include "language/words.hpp"

namespace compiler {
namespace {

// Indexed by SourceFile's value, so the order must match the enum.
constexpr std::array<std::string_view, 4> kFileNames = {"GAME.DAT", "GAME.CMD", "GAME.MSG", "GAME.TTL"};

// The keywords that open a section, which runs to the next line beginning with END_.
constexpr std::string_view kSectionKeywords[] = {
    "VERB",       "ROOM",       "NOUN",       "CREATURE",   "MESSAGE",        "COMMAND",
    "ROOM_DESCR", "HELP",       "SPECIAL",    "NOUN_DESCR", "TEXT",           "PUSH_DESCR",
    "PULL_DESCR", "TURN_DESCR", "PLAY_DESCR", "TALK",       "CREATURE_DESCR", "ASK",
};

}  // namespace

std::string_view fileName(SourceFile file) {
    return kFileNames[static_cast<std::size_t>(file)];
}

void appendLines(std::vector<SourceLine>& lines, std::string_view bytes, SourceFile file,
                 std::deque<std::string>& expanded) {
    int number = 0;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view text = bytes.substr(0, end);
        // Without a further LF the rest is the last line, and emptying `bytes` ends the loop.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (text.ends_with('\r')) text.remove_suffix(1);
        if (text.find('\t') != std::string_view::npos)
            text = expanded.emplace_back(language::expandedTabs(text));
        lines.push_back({.text = text, .file = file, .number = ++number});
    }
}

KeywordLine keywordLine(std::string_view line) {
    const std::string_view text = language::trimmed(line);
    // A line of one word has no space: end is then the text's size, and the rest comes out empty.
    const std::size_t end = std::min(text.find(' '), text.size());
    std::string keyword(text.substr(0, end));
    std::ranges::transform(keyword, keyword.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return {.keyword = std::move(keyword), .rest = std::string(language::trimmed(text.substr(end)))};
}

std::vector<Directive> directives(const std::vector<SourceLine>& lines) {
    std::vector<Directive> found;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (language::isSilentLine(lines[i].text)) continue;
        Directive directive{
            .keyword = keywordLine(language::processedLine(lines[i].text)).keyword, .line = i, .end = i};
        directive.section =
            std::ranges::find(kSectionKeywords, directive.keyword) != std::end(kSectionKeywords);
        if (directive.section) {
            std::size_t end = i + 1;
            while (end < lines.size() && !language::endWord(lines[end].text)) ++end;
            directive.end = end;
            directive.closed = end < lines.size();
            // Moves to the END_ line, and the loop's own step goes past it, so lines inside a
            // section never become directives. An unclosed section ends the loop.
            i = end;
        }
        found.push_back(std::move(directive));
    }
    return found;
}

}  // namespace compiler
