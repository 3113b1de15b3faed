/*
 * Splits source lines into keyword, value and END_ word by scanning characters from left to right.
 * Results are mostly views into the caller's text, so that text must outlive them. Each value also
 * carries the position where it ends, from which a caller can go on reading.
 */
#include "compiler/line_reading.hpp"

#include "language/source_reading.hpp"
#include "language/words.hpp"

namespace compiler {
namespace {

// Digits are left out, so "ROOM12" splits into keyword "ROOM" and rest "12".
bool isKeywordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

KeywordSplit splitKeyword(std::string_view line) {
    std::size_t at = 0;
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    std::size_t end = at;
    while (end < line.size() && isKeywordCharacter(line[end])) ++end;
    return {.keyword = line.substr(at, end - at),
            .rest = language::trimmed(line.substr(end)),
            .after = line.substr(end)};
}

Value readValue(std::string_view text, std::size_t from) {
    std::size_t at = from;
    while (at < text.size() && !isDigit(text[at]) && text[at] != '[' && text[at] != '"') ++at;
    if (at >= text.size()) return {.end = text.size()};
    if (text[at] == '"') {
        // Searching from the back keeps inner quotes: "a "b" c" is one text.
        const std::size_t last = text.rfind('"');
        // Covers a lone quote (last == at) and an empty pair (last == at + 1).
        if (last <= at + 1)
            return {.kind = Value::Kind::OpenText, .text = text.substr(at + 1), .end = text.size()};
        return {.kind = Value::Kind::Text, .text = text.substr(at + 1, last - at - 1), .end = last + 1};
    }
    if (text[at] == '[') {
        const std::size_t close = text.find(']', at + 1);
        if (close == std::string_view::npos) {
            return {.kind = Value::Kind::OpenLabel, .text = text.substr(at + 1), .end = text.size()};
        }
        return {.kind = Value::Kind::Label, .text = text.substr(at + 1, close - at - 1), .end = close + 1};
    }
    const auto run = language::readNumberRun(text, at);
    return {.kind = Value::Kind::Number, .number = run->value, .large = run->large, .end = run->end};
}

Value readNumberOrLabel(std::string_view text, std::size_t from) {
    std::size_t at = from;
    while (at < text.size() && !isDigit(text[at]) && text[at] != '[') ++at;
    // The scan stopped at a digit, a [ or the end, so the text branch can't be taken.
    return readValue(text, at);
}

std::optional<std::string_view> endOfBlock(std::string_view line) {
    const auto word = language::endWord(line);
    if (!word) return std::nullopt;
    return word->substr(4);
}

bool endsBlock(std::string_view word, std::string_view block) {
    // The size check rejects "ROO" for "room", while "ROOMS" passes on its first four letters.
    return word.size() >= block.size() && language::sameWord(word.substr(0, block.size()), block);
}

}  // namespace compiler
